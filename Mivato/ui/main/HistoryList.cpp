#include "ui/main/HistoryList.h"

#include "base/Localized.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/SlimScrollBar.h"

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
    makeSlimScrollBar(verticalScrollBar());
    title_ = makeLabel(Localized::string("History"), { .size = 26, .weight = QFont::Bold }, viewport());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepInView(now); });
}

void HistoryList::setRecords(std::vector<TranscriptRecord> records)
{
    dropAllCards();
    records_ = std::move(records);
    states_.clear();
    measuredWidth_ = cardWidth();
    estimateAll();
    recomputeTops();
    updateScrollRange();
    arrange();
}

void HistoryList::removeRecords(const QUuid& id)
{
    dropAllCards();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].id == id)
            continue;
        if (kept != i) {
            records_[kept] = std::move(records_[i]);
            heights_[kept] = heights_[i];
        }
        ++kept;
    }
    records_.resize(kept);
    heights_.resize(kept);
    states_.erase(id);
    recomputeTops();
    updateScrollRange();
    arrange();
}

void HistoryList::setState(const QUuid& id, const HistoryCardState& state)
{
    states_[id] = state;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].id != id)
            continue;
        if (const auto found = cards_.find(i); found != cards_.end())
            found->second->setState(state);
        heights_[i] = estimatedHeight(i);
    }
    recomputeTops();
    updateScrollRange();
    arrange();
}

HistoryCardState HistoryList::state(const QUuid& id) const
{
    const auto found = states_.find(id);
    return found == states_.end() ? HistoryCardState {} : found->second;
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
    if (row >= records_.size())
        return nullptr;
    verticalScrollBar()->setValue(tops_[row] - spacing);
    arrange();
    const auto found = cards_.find(row);
    return found == cards_.end() ? nullptr : found->second;
}

int HistoryList::cardWidth() const
{
    return std::max(120, viewport()->width() - 2 * padding);
}

int HistoryList::estimatedHeight(std::size_t index) const
{
    const TranscriptRecord& record = records_[index];
    const HistoryCardState state = states_.empty() ? HistoryCardState {} : this->state(record.id);
    // Close enough to keep the scroll bar steady until the card is measured.
    const Estimator& e = estimator_;
    // Line breaks are left out: looking for them would read every text.
    const auto lines = [&](const QString& text, int charWidth, int lineHeight) {
        const qint64 width = qint64(text.size()) * charWidth;
        return std::max<int>(1, int(width / e.inner) + 1) * lineHeight;
    };
    int height = 32 + e.smallHeight + 8 + lines(record.text, e.bodyCharWidth, e.bodyLine) + 8 + 28;
    if (record.outcome.kind == TranscriptDeliveryOutcome::Kind::notDelivered)
        height += lines(record.outcome.reason, e.smallCharWidth, e.smallLine) + 8;
    if (record.translation)
        height += e.smallLine + 8;
    if (record.originalText) {
        height += 24 + 8;
        if (state.originalOpen)
            height += lines(*record.originalText, e.bodyCharWidth, e.bodyLine) + 12;
    }
    if (state.deleteFailed)
        height += e.smallLine + 8;
    return height;
}

void HistoryList::estimateAll()
{
    const QFontMetrics body(kitFont(13));
    const QFontMetrics small(kitFont(11));
    estimator_ = { std::max(1, cardWidth() - 32), std::max(1, body.averageCharWidth()), body.lineSpacing(),
        std::max(1, small.averageCharWidth()), small.lineSpacing(), small.height() };
    heights_.resize(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i)
        heights_[i] = estimatedHeight(i);
}

void HistoryList::recomputeTops(std::size_t from)
{
    tops_.resize(records_.size());
    int y = padding + title_->sizeHint().height() + titleExtraSpace + spacing;
    if (from > 0 && from <= records_.size())
        y = tops_[from - 1] + heights_[from - 1] + spacing;
    else
        from = 0;
    for (std::size_t i = from; i < records_.size(); ++i) {
        tops_[i] = y;
        y += heights_[i] + spacing;
    }
    contentHeight_ = (records_.empty() ? y : y - spacing) + padding;
}

void HistoryList::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, contentHeight_ - viewport()->height()));
}

void HistoryList::drop(HistoryCard* card)
{
    // A card may go while its own button is still handling a click.
    card->hide();
    card->deleteLater();
}

void HistoryList::dropAllCards()
{
    for (auto& [row, card] : cards_)
        drop(card);
    cards_.clear();
}

HistoryCard* HistoryList::make(std::size_t row)
{
    auto* card = new HistoryCard(records_[row], state(records_[row].id), timestamps_, viewport());
    const QUuid id = records_[row].id;
    const QString text = records_[row].text;
    connect(card, &HistoryCard::copyRequested, this, [this, text] { emit copyRequested(text); });
    connect(card, &HistoryCard::deleteRequested, this, [this, id] { emit deleteRequested(id); });
    connect(card, &HistoryCard::originalToggled, this, [this, id](bool open) {
        HistoryCardState changed = state(id);
        changed.originalOpen = open;
        setState(id, changed);
    });
    return card;
}

void HistoryList::arrange()
{
    if (arranging_)
        return;
    arranging_ = true;
    const int width = cardWidth();
    if (width != measuredWidth_) {
        measuredWidth_ = width;
        estimateAll();
        recomputeTops();
        updateScrollRange();
    }
    const int viewHeight = viewport()->height();
    // A screen's worth beyond each edge stays made, so a page step finds its cards ready.
    std::size_t first = 0;
    std::size_t last = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const int scroll = verticalScrollBar()->value();
        const int from = scroll - viewHeight;
        const int to = scroll + 2 * viewHeight;
        first = std::size_t(std::upper_bound(tops_.begin(), tops_.end(), from) - tops_.begin());
        first = first > 0 ? first - 1 : 0;
        last = first;
        std::size_t firstChanged = records_.size();
        while (last < records_.size() && tops_[last] < to) {
            auto found = cards_.find(last);
            HistoryCard* card = found != cards_.end() ? found->second : cards_[last] = make(last);
            const int height
                = card->heightForWidth(width) > 0 ? card->heightForWidth(width) : card->sizeHint().height();
            if (heights_[last] != height) {
                heights_[last] = height;
                firstChanged = std::min(firstChanged, last);
            }
            ++last;
        }
        if (firstChanged == records_.size())
            break;
        recomputeTops(firstChanged);
        updateScrollRange();
    }
    for (auto it = cards_.begin(); it != cards_.end();) {
        const bool keep
            = (it->first >= first && it->first < last) || it->second->isAncestorOf(QApplication::focusWidget());
        if (keep) {
            ++it;
            continue;
        }
        drop(it->second);
        it = cards_.erase(it);
    }
    const int scroll = verticalScrollBar()->value();
    title_->setGeometry(padding, padding - scroll, width, title_->sizeHint().height());
    for (auto& [row, card] : cards_) {
        card->setGeometry(padding, tops_[row] - scroll, width, heights_[row]);
        card->show();
    }
    arranging_ = false;
}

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
        return;
    }
}

void HistoryList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    arrange();
}

void HistoryList::scrollContentsBy(int, int)
{
    arrange();
}

bool HistoryList::viewportEvent(QEvent* event)
{
    // A card whose content changed size (a long text wrapped anew) asks for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QAbstractScrollArea::viewportEvent(event);
}
} // namespace mivato
