/*
 * Filters a list supplied by the owner as the user types and reports the index of the row picked.
 * Each change of the search text runs refresh(), which replaces all row widgets and shows either
 * the list or the no-match line. Keys arrive through an event filter on the search field, clicks
 * and pointer entry through signals of the rows, and both meet in highlight() and choose(). A row
 * number is a position in the latest result, so the owner has to look it up in that same result.
 * present() sets colours and rows before showing, and hiding empties the search again.
 */
#include "ui/kit/SearchListPopover.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SearchListRowView.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/kit/SymbolImage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr int searchIconSize = 12;

} // namespace

SearchListPopover::SearchListPopover(
    QSize size, Text placeholder, Rows rows, NoMatchText noMatch, std::function<void(int)> onChoose, QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , placeholder_(std::move(placeholder))
    , rowsFor_(std::move(rows))
    , noMatchText_(std::move(noMatch))
    , onChoose_(std::move(onChoose))
{
    setFixedSize(size);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    searchRow_ = new QWidget(this);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(12, 9, 12, 9);
    searchLine->setSpacing(6);
    searchSymbol_ = new QLabel(searchRow_);
    searchSymbol_->setFixedSize(searchIconSize, searchIconSize);
    searchLine->addWidget(searchSymbol_, 0, Qt::AlignVCenter);
    search_ = new QLineEdit(searchRow_);
    search_->setFrame(false);
    search_->setFont(kitFont(12));
    search_->installEventFilter(this);
    searchLine->addWidget(search_, 1, Qt::AlignVCenter);
    column_->addWidget(searchRow_);
    // addAccessory() pushes this one-pixel gap down, and paintEvent() finds it again from the top
    // of whatever lies under it.
    column_->addSpacing(1); // the divider, painted

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    makeSlimScrollBar(scroll_->verticalScrollBar());
    auto* rowsHolder = new QWidget;
    rowsLayout_ = new QVBoxLayout(rowsHolder);
    rowsLayout_->setContentsMargins(0, 4, 0, 4);
    rowsLayout_->setSpacing(0);
    // The stretch stays last: refresh() inserts each row at its index, before it, so a short list
    // keeps to the top.
    rowsLayout_->addStretch(1);
    scroll_->setWidget(rowsHolder);
    // The rows lie on the pop-up's own fill (setWidget turns the holder's on).
    rowsHolder->setAutoFillBackground(false);
    column_->addWidget(scroll_, 1);

    noMatch_
        = makeLabel(QString(), { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    noMatch_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noMatch_->setContentsMargins(12, 12, 12, 12);
    noMatch_->hide();
    // Takes the same stretch as the list; refresh() shows one of the two at a time, so each fills
    // the whole space under the divider.
    column_->addWidget(noMatch_, 1);

    search_->setPlaceholderText(placeholder_());
    search_->setAccessibleName(placeholder_());
    connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
}

QPoint SearchListPopover::placement(const QRect& anchor, const QRect& available, QSize size)
{
    // QRect::center() rounds down for an even width, which the + 1 makes up for: a button at 400,
    // 80 wide, has its centre at 439, so a pop-up 300 wide starts at 290 and spans 290 to 589.
    int x = anchor.center().x() - size.width() / 2 + 1;
    // The left limit is applied last, so a pop-up wider than the free area starts at its left edge
    // and runs over on the right.
    x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    // QRect::bottom() is the last row inside, hence the + 1. A button at top 700, 30 high, gives
    // 734 below and, for a pop-up 320 high, 376 above. In an area ending at 1040 the first would
    // reach 1054, so 376 is taken.
    const int below = anchor.bottom() + 1 + gap;
    const int above = anchor.top() - gap - size.height();
    const bool roomBelow = below + size.height() <= available.bottom() + 1;
    // With room on neither side it goes below, which keeps the search field next to the button.
    const int y = roomBelow || above < available.top() ? below : above;
    return { x, y };
}

// Accessories keep the order they were added in: the search row is item 0, so the first goes in at
// 1 and the second at 2.
void SearchListPopover::addAccessory(QWidget* accessory)
{
    // Under the search row, above the divider.
    column_->insertWidget(1 + accessories_++, accessory);
}

void SearchListPopover::present(const QPoint& topLeft)
{
    applyScheme();
    refresh();
    move(topLeft);
    show();
    raise();
    search_->setFocus(Qt::PopupFocusReason);
    // Scrolling needs the rows' final positions, so both layouts run now instead of at the next
    // event: the pop-up's first, as it sizes the viewport, then the list's.
    layout()->activate();
    scroll_->widget()->layout()->activate();
    // The current choice opens in the middle of the list, with its neighbours around it.
    if (highlighted_ >= 0) {
        SearchListRowView* row = rows_[size_t(highlighted_)];
        // The margin is what remains on each side of a centred row: a viewport 280 high and a row
        // of 40 give 120. The minimum of 4 covers a row nearly as tall as the viewport.
        scroll_->ensureWidgetVisible(row, 0, std::max(4, (scroll_->viewport()->height() - row->height()) / 2));
    }
}

void SearchListPopover::refresh()
{
    // Rows go later: a row's own click can empty the search and land here.
    for (SearchListRowView* row : rows_) {
        // Leaves the layout at once, although deletion waits, so that the indexes used for
        // inserting below count new rows only.
        rowsLayout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    const std::vector<SearchListRow> rows = rowsFor_(search_->text());
    int ticked = -1;
    for (const SearchListRow& data : rows) {
        auto* row = new SearchListRowView(data, scroll_->widget());
        const int index = int(rows_.size());
        // If several rows are ticked, the first one counts.
        if (data.ticked && ticked < 0)
            ticked = index;
        // The captured index stays right for the row's whole life, because rows are never moved,
        // only replaced together.
        connect(row, &QAbstractButton::clicked, this, [this, index] { choose(index); });
        connect(row, &SearchListRowView::pointed, this, [this, index] { highlight(index); });
        rowsLayout_->insertWidget(index, row);
        // A layout gives no space to a hidden widget, and highlight() may scroll to this row next.
        row->show();
        rows_.push_back(row);
    }
    scroll_->setVisible(!rows.empty());
    noMatch_->setVisible(rows.empty());
    noMatch_->setText(noMatchText_(search_->text()));

    highlighted_ = -1;
    if (rows.empty())
        return;
    scroll_->verticalScrollBar()->setValue(0);
    // A search of spaces only counts as empty. With real text the first match is highlighted, even
    // if another row is ticked, so Enter takes the top result.
    highlight(search_->text().trimmed().isEmpty() && ticked >= 0 ? ticked : 0);
}

// Numbers out of range are ignored, so Down on the last row and Up on the first stay put, and an
// empty list keeps -1.
void SearchListPopover::highlight(int row)
{
    if (row < 0 || row >= int(rows_.size()))
        return;
    if (highlighted_ >= 0 && highlighted_ < int(rows_.size()))
        rows_[size_t(highlighted_)]->setHighlighted(false);
    highlighted_ = row;
    rows_[size_t(row)]->setHighlighted(true);
    // Before the pop-up is shown the rows have no final place; present() does the scrolling then.
    if (isVisible())
        scroll_->ensureWidgetVisible(rows_[size_t(row)], 0, 4);
}

// Enter with no match passes -1 and is dropped here. Choosing does not close the pop-up; that is
// left to onChoose_.
void SearchListPopover::choose(int row)
{
    if (row >= 0 && row < int(rows_.size()))
        onChoose_(row);
}

bool SearchListPopover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            highlight(highlighted_ + 1);
            // Returning true keeps the key from the line edit; keys not handled here go on to edit
            // the text.
            return true;
        case Qt::Key_Up:
            highlight(highlighted_ - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(highlighted_);
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SearchListPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // If there was text, this also rebuilds the rows through textChanged, so listeners to closed()
    // already see the full list.
    search_->clear();
    emit closed();
}

void SearchListPopover::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        search_->setPlaceholderText(placeholder_());
        search_->setAccessibleName(placeholder_());
        // Before the first present() there are neither rows nor a visible no-match line, so the
        // owner is not asked for rows yet.
        if (!rows_.empty() || noMatch_->isVisible())
            refresh();
    }
}

void SearchListPopover::applyScheme()
{
    search_->setPlaceholderText(placeholder_());
    QPalette palette = search_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, MivatoTheme::textPrimary().in(this));
    palette.setColor(QPalette::PlaceholderText, MivatoTheme::textTertiary().in(this));
    palette.setColor(QPalette::Highlight, MivatoTheme::blue().in(this));
    search_->setPalette(palette);
    searchSymbol_->setPixmap(
        SymbolImage::icon(QStringLiteral("magnifyingglass"), MivatoTheme::textSecondary().in(this), searchIconSize)
            .pixmap(searchIconSize, searchIconSize));
}

void SearchListPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MivatoTheme::raised().in(this));
    painter.setPen(MivatoTheme::stroke().in(this));
    // The hidden one of the two may have an old geometry, so the visible one gives the position.
    const int dividerY = scroll_->isVisible() ? scroll_->geometry().top() - 1 : noMatch_->geometry().top() - 1;
    painter.drawLine(0, dividerY, width() - 1, dividerY);
    // The half-pixel inset puts the right and bottom lines on the last pixels inside; on the plain
    // rectangle they would fall just outside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
} // namespace mivato
