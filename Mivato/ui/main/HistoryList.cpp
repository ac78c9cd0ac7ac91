/*
 * Shows a long list of records while keeping card widgets only for rows near the viewport. Each
 * row stores its record, its state and a height, which is estimated until a card has been
 * measured. Changes run through recomputeTops(), updateScrollRange() and arrange() in that order,
 * since each relies on the result of the one before. arrange() makes, measures, places and deletes
 * cards, and scrolling and resizing end there too. Cards are keyed by row index, so they cannot
 * outlive a change of the rows.
 */
#include "ui/main/HistoryList.h"

#include "base/Localized.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
constexpr int titleExtraSpace = 4;
} // namespace

HistoryList::HistoryList(const TimestampFormatter& timestamps, QWidget* parent)
    : QAbstractScrollArea(parent)
    , timestamps_(timestamps)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    title_ = makeLabel(Localized::string("History"), { .size = 26, .weight = QFont::Bold }, viewport());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });
}

// Deletes the current cards at once, so pointers obtained from cards() or revealCard() become
// invalid. The scroll position is not reset, only limited to the new range.
void HistoryList::setRecords(std::vector<TranscriptRecord> records)
{
    for (auto& [row, card] : cards_)
        delete card;
    cards_.clear();
    rows_.clear();
    rows_.reserve(records.size());
    for (TranscriptRecord& record : records)
        rows_.push_back(Row { std::move(record), {}, -1 });
    recomputeTops();
    updateScrollRange();
    arrange();
}

void HistoryList::removeRecords(const QUuid& id)
{
    for (auto& [row, card] : cards_)
        delete card;
    // After a removal the later rows move up, and a card kept under its old index would stand for
    // the wrong record. The remaining rows keep their state and measured height.
    cards_.clear();
    rows_.erase(
        std::remove_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.record.id == id; }), rows_.end());
    recomputeTops();
    updateScrollRange();
    arrange();
}

// Applies to each row with this id, not just the first. The state is stored even when the row has
// no card, and make() hands it to the next one.
void HistoryList::setState(const QUuid& id, const HistoryCardState& state)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].record.id != id)
            continue;
        rows_[i].state = state;
        if (const auto found = cards_.find(i); found != cards_.end())
            found->second->setState(state);
        // Marks the height as unknown: the estimate, which depends on the new state, is used until
        // arrange() measures the card.
        rows_[i].height = -1;
    }
    recomputeTops();
    updateScrollRange();
    arrange();
}

HistoryCardState HistoryList::state(const QUuid& id) const
{
    for (const Row& row : rows_)
        if (row.record.id == id)
            return row.state;
    return {};
}

std::vector<HistoryCard*> HistoryList::cards() const
{
    std::vector<HistoryCard*> result;
    for (const auto& [row, card] : cards_)
        result.push_back(card);
    return result;
}

HistoryCard* HistoryList::revealCard(std::size_t row)
{
    if (row >= rows_.size())
        return nullptr;
    verticalScrollBar()->setValue(tops_[row] - spacing);
    // setValue() triggers no scrolling when the value is already the same, so the card might not
    // have been made yet.
    arrange();
    const auto found = cards_.find(row);
    return found == cards_.end() ? nullptr : found->second;
}

int HistoryList::cardWidth() const
{
    return std::max(120, viewport()->width() - 2 * padding);
}

int HistoryList::estimatedHeight(const Row& row) const
{
    // Close enough to keep the scroll bar steady until the card is measured.
    const QFontMetrics body(kitFont(13));
    const QFontMetrics small(kitFont(11));
    const int inner = std::max(1, cardWidth() - 32);
    // Counts wrapped lines from the average character width and adds the explicit breaks: 1400
    // pixels of text in an inner width of 500 with 2 breaks gives 2 + 1 + 2 = 5 lines. The product
    // is 64-bit because a very long text could overflow an int.
    const auto lines = [&](const QString& text, const QFontMetrics& metrics) {
        const int newlines = int(text.count(u'\n'));
        const qint64 width = qint64(text.size()) * metrics.averageCharWidth();
        return std::max<int>(1, int(width / inner) + 1 + newlines) * metrics.lineSpacing();
    };
    int height = 32 + small.height() + 8 + lines(row.record.text, body) + 8 + 28;
    if (row.record.outcome.kind == TranscriptDeliveryOutcome::Kind::notDelivered)
        height += lines(row.record.outcome.reason, small) + 8;
    if (row.record.translation)
        height += small.lineSpacing() + 8;
    if (row.record.originalText) {
        height += 24 + 8;
        if (row.state.originalOpen)
            height += lines(*row.record.originalText, body) + 12;
    }
    if (row.state.deleteFailed)
        height += small.lineSpacing() + 8;
    return height;
}

int HistoryList::heightOf(std::size_t row) const
{
    return rows_[row].height >= 0 ? rows_[row].height : estimatedHeight(rows_[row]);
}

// Tops are in content coordinates, from the top of the scrolled area, and come out in ascending
// order, which the binary search in arrange() needs. The gap added after the last row is taken off
// again before the bottom padding.
void HistoryList::recomputeTops()
{
    tops_.resize(rows_.size());
    int y = padding + title_->sizeHint().height() + titleExtraSpace + spacing;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        tops_[i] = y;
        y += heightOf(i) + spacing;
    }
    contentHeight_ = (rows_.empty() ? y : y - spacing) + padding;
}

void HistoryList::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    // Narrowing the range can move the scroll value and so call arrange() through
    // scrollContentsBy().
    bar->setRange(0, std::max(0, contentHeight_ - viewport()->height()));
}

HistoryCard* HistoryList::make(std::size_t row)
{
    auto* card = new HistoryCard(rows_[row].record, rows_[row].state, timestamps_, viewport());
    // The handlers capture the id and text instead of the row, because an index may mean another
    // record after a removal.
    const QUuid id = rows_[row].record.id;
    const QString text = rows_[row].record.text;
    connect(card, &HistoryCard::copyRequested, this, [this, text] { emit copyRequested(text); });
    connect(card, &HistoryCard::deleteRequested, this, [this, id] { emit deleteRequested(id); });
    connect(card, &HistoryCard::originalToggled, this, [this, id](bool open) {
        // Starts from the stored state so that a running or failed deletion is kept when only the
        // original text is opened or closed.
        HistoryCardState changed = state(id);
        changed.originalOpen = open;
        setState(id, changed);
    });
    return card;
}

void HistoryList::arrange()
{
    // Changing the scroll range below can re-enter this method through scrollContentsBy(); the
    // nested call must not alter the cards while they are being walked.
    if (arranging_)
        return;
    arranging_ = true;
    const int width = cardWidth();
    // Text wraps differently at another width, so all measured heights are dropped, including
    // those of rows without a card.
    if (width != measuredWidth_) {
        measuredWidth_ = width;
        for (Row& row : rows_)
            row.height = -1;
        recomputeTops();
        updateScrollRange();
    }
    const int viewHeight = viewport()->height();
    // A screen's worth beyond each edge stays made, so a page step finds its cards ready.
    std::size_t first = 0;
    std::size_t last = 0;
    // Replacing estimates with measured heights moves the rows below and can bring others into
    // range, so the window is worked out again. Three passes bound the work, and positions are
    // recomputed after each pass that changed a height.
    for (int pass = 0; pass < 3; ++pass) {
        const int scroll = verticalScrollBar()->value();
        const int from = scroll - viewHeight;
        const int to = scroll + 2 * viewHeight;
        // Finds the last row starting at or above `from`, as it may reach into the window. With
        // tops 100, 300, 500 and `from` 350 the search stops at index 2, and stepping back gives
        // row 1.
        first = std::size_t(std::upper_bound(tops_.begin(), tops_.end(), from) - tops_.begin());
        first = first > 0 ? first - 1 : 0;
        last = first;
        bool changed = false;
        while (last < rows_.size() && tops_[last] < to) {
            auto found = cards_.find(last);
            HistoryCard* card = found != cards_.end() ? found->second : cards_[last] = make(last);
            const int height
                = card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height();
            if (rows_[last].height != height) {
                rows_[last].height = height;
                changed = true;
            }
            ++last;
        }
        if (!changed)
            break;
        recomputeTops();
        updateScrollRange();
    }
    for (auto it = cards_.begin(); it != cards_.end();) {
        // The card holding the keyboard focus is kept however far it is scrolled away, since
        // deleting it would lose the focus.
        const bool keep
            = (it->first >= first && it->first < last) || it->second->isAncestorOf(QApplication::focusWidget());
        if (keep) {
            ++it;
            continue;
        }
        delete it->second;
        it = cards_.erase(it);
    }
    const int scroll = verticalScrollBar()->value();
    title_->setGeometry(padding, padding - scroll, width, title_->sizeHint().height());
    for (auto& [row, card] : cards_) {
        card->setGeometry(padding, tops_[row] - scroll, width, heightOf(row));
        card->show();
    }
    arranging_ = false;
}

// Runs for focus changes anywhere in the application, and does nothing unless the widget lies
// inside one of the cards. The widget's position is converted to content coordinates, then the
// view scrolls just far enough to show it with a gap.
void HistoryList::keepInView(QWidget* focused)
{
    if (!focused)
        return;
    for (const auto& [row, card] : cards_) {
        if (!card->isAncestorOf(focused))
            continue;
        const int scroll = verticalScrollBar()->value();
        const QRect inCard(focused->mapTo(card, QPoint(0, 0)), focused->size());
        const int top = tops_[row] + inCard.top() - spacing;
        const int bottom = tops_[row] + inCard.bottom() + spacing;
        if (top < scroll)
            verticalScrollBar()->setValue(top);
        else if (bottom > scroll + viewport()->height())
            verticalScrollBar()->setValue(bottom - viewport()->height());
        // Leaving here matters: setValue() may have run arrange(), which can erase entries from
        // the map this loop walks.
        return;
    }
}

void HistoryList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A change of height alone alters the page step and range, which arrange() refreshes only when
    // a width or a measured height changes.
    updateScrollRange();
    arrange();
}

// The distances are not needed, because arrange() places the cards from the scroll bar's current
// value.
void HistoryList::scrollContentsBy(int, int)
{
    arrange();
}

// arrange() measures the cards in its window on each call, even those with a known height, so the
// row needs no reset first.
bool HistoryList::viewportEvent(QEvent* event)
{
    // A card whose content changed size (a long text wrapped anew) asks for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QAbstractScrollArea::viewportEvent(event);
}
} // namespace mivato
