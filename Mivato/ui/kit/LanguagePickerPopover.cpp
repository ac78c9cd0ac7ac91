/*
 * A search field sits above a list of rows that is built anew whenever the content, the search
 * text or the interface language changes. `options_` and `rows_` run in parallel, and
 * `highlighted_` is an index into both, or -1 when the list is empty. Keyboard focus stays in the
 * search field; its key presses are filtered to move the highlight or to choose, while the pointer
 * reaches the same methods through the rows' signals. The owner supplies the languages with
 * `setContent()` and then calls `present()`; hiding clears the search and emits `closed()`.
 */
#include "ui/kit/LanguagePickerPopover.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/LanguagePickerRow.h"
#include "ui/kit/MivatoTheme.h"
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

QString noMatchText(const QString& query)
{
    return Localized::string("No language matches “%@”", { query });
}
QString cssColor(const QColor& color)
{
    // Alpha is written on the same 0 to 255 scale as the colours: QColor(0, 0, 0, 40) becomes
    // "rgba(0, 0, 0, 40)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}
} // namespace

LanguagePickerPopover::LanguagePickerPopover(Choose onChoose, QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , onChoose_(std::move(onChoose))
{
    setFixedSize(fixedSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    searchRow_ = new QWidget(this);
    auto* searchLine = new QHBoxLayout(searchRow_);
    searchLine->setContentsMargins(12, 9, 12, 9);
    searchLine->setSpacing(6);
    auto* glass = new QLabel(searchRow_);
    glass->setObjectName(QStringLiteral("searchSymbol"));
    glass->setFixedSize(searchIconSize, searchIconSize);
    searchLine->addWidget(glass, 0, Qt::AlignVCenter);
    search_ = new QLineEdit(searchRow_);
    search_->setFrame(false);
    search_->setFont(kitFont(12));
    search_->setPlaceholderText(Localized::string("Search languages"));
    search_->setAccessibleName(Localized::string("Search languages"));
    // Lets `eventFilter()` see the arrow, Return and Escape keys before the line edit handles
    // them.
    search_->installEventFilter(this);
    searchLine->addWidget(search_, 1, Qt::AlignVCenter);
    column->addWidget(searchRow_);
    column->addSpacing(1); // the divider, painted

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    // Made without a parent because `setWidget()` below hands it over to the scroll area.
    auto* rowsHolder = new QWidget;
    rowsLayout_ = new QVBoxLayout(rowsHolder);
    rowsLayout_->setContentsMargins(0, 4, 0, 4);
    rowsLayout_->setSpacing(0);
    // The stretch stays last and takes up spare height, so a short list keeps to the top instead
    // of spreading out.
    rowsLayout_->addStretch(1);
    scroll_->setWidget(rowsHolder);
    // The rows lie on the pop-up's own fill (setWidget turns the holder's on).
    rowsHolder->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);

    noMatch_
        = makeLabel(QString(), { .size = 11, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    noMatch_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noMatch_->setContentsMargins(12, 12, 12, 12);
    noMatch_->hide();
    column->addWidget(noMatch_, 1);

    connect(search_, &QLineEdit::textChanged, this, [this] { rebuild(); });
}

QPoint LanguagePickerPopover::placement(const QRect& anchor, const QRect& available)
{
    const int width = fixedSize.width();
    const int height = fixedSize.height();
    // QRect's right and bottom are the last pixels inside, which is why 1 is added here and below.
    // An anchor at 100 with width 80 ends at 179 and has its centre at 139; adding 1 gives the
    // true middle, 140.
    int x = anchor.center().x() - width / 2 + 1;
    // The left limit is applied last, so a pop-up wider than the available area keeps its left
    // edge visible.
    x = std::max(available.left(), std::min(x, available.right() + 1 - width));
    const int below = anchor.bottom() + 1 + gap;
    const int above = anchor.top() - gap - height;
    const bool roomBelow = below + height <= available.bottom() + 1;
    // Below the anchor is preferred. Above is used when below lacks room and above has it; if
    // neither fits, it stays below.
    const int y = roomBelow || above < available.top() ? below : above;
    return { x, y };
}

void LanguagePickerPopover::setContent(
    std::vector<ASRLanguage> languages, bool includesAuto, std::optional<ASRLanguage> language)
{
    languages_ = std::move(languages);
    includesAuto_ = includesAuto;
    language_ = std::move(language);
    rebuild();
}

void LanguagePickerPopover::present(const QPoint& topLeft)
{
    applyScheme();
    search_->setPlaceholderText(Localized::string("Search languages"));
    // Rows are made again on each opening, which picks up the current language names and resets
    // the highlight to the current choice.
    rebuild();
    move(topLeft);
    show();
    raise();
    search_->setFocus(Qt::PopupFocusReason);
    // Layouts normally settle later, through posted events. They are forced here, outer one first,
    // because the scrolling below needs the final sizes of the viewport and rows.
    layout()->activate();
    scroll_->widget()->layout()->activate();
    // The current choice opens in the middle of the list, with its neighbours around it.
    if (highlighted_ >= 0) {
        LanguagePickerRow* row = rows_[size_t(highlighted_)];
        // The margin is half the height left over: a viewport of 200 and a row of 24 give 88 above
        // and below, which centres the row. At the ends of the list the scroll range limits this.
        scroll_->ensureWidgetVisible(row, 0, std::max(4, (scroll_->viewport()->height() - row->height()) / 2));
    }
}

void LanguagePickerPopover::rebuild()
{
    // Rows go later: a row's own click can empty the search and land here.
    for (LanguagePickerRow* row : rows_) {
        // Hiding takes the old row off the screen at once, although the object lives on until
        // control returns to the event loop.
        rowsLayout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    options_ = LanguagePickerLogic::options(languages_, search_->text(), includesAuto_);
    for (const auto& option : options_) {
        auto* row = new LanguagePickerRow(option, option.language == language_, scroll_->widget());
        // The index is captured by value and stays right for the row's lifetime in the list, since
        // a new search makes new rows rather than moving these.
        const int index = int(rows_.size());
        connect(row, &QAbstractButton::clicked, this, [this, index] { choose(index); });
        connect(row, &LanguagePickerRow::pointed, this, [this, index] { highlight(index); });
        // Inserting at the index keeps the rows ahead of the trailing stretch.
        rowsLayout_->insertWidget(index, row);
        rows_.push_back(row);
    }
    // One of the two is shown at a time, and as both have a stretch of 1 it fills the space under
    // the search row.
    scroll_->setVisible(!options_.empty());
    noMatch_->setVisible(options_.empty());
    noMatch_->setText(noMatchText(search_->text()));

    // With no rows the index stays at -1, which makes Return do nothing and `present()` skip its
    // scrolling.
    highlighted_ = -1;
    if (options_.empty())
        return;
    int start = 0;
    // While searching, the first row is highlighted, so Return takes the best match. Otherwise the
    // current choice is; an empty `language_` finds the "Auto" row, and a choice that is not
    // listed falls back to row 0.
    if (search_->text().trimmed().isEmpty()) {
        const auto ticked = std::find_if(
            options_.begin(), options_.end(), [&](const auto& option) { return option.language == language_; });
        if (ticked != options_.end())
            start = int(ticked - options_.begin());
    }
    scroll_->verticalScrollBar()->setValue(0);
    highlight(start);
}

void LanguagePickerPopover::highlight(int row)
{
    // Steps past either end are ignored, so the arrow keys stop at the first and last row instead
    // of wrapping round.
    if (row < 0 || row >= int(rows_.size()))
        return;
    if (highlighted_ >= 0 && highlighted_ < int(rows_.size()))
        rows_[size_t(highlighted_)]->setHighlighted(false);
    highlighted_ = row;
    rows_[size_t(row)]->setHighlighted(true);
    // Before the pop-up is shown the rows have no settled geometry; `present()` does that first
    // scroll itself.
    if (isVisible())
        scroll_->ensureWidgetVisible(rows_[size_t(row)], 0, 4);
}

void LanguagePickerPopover::choose(int row)
{
    if (row < 0 || row >= int(options_.size()))
        return;
    // The closure may replace the content; it gets its own copy of the option.
    const LanguagePickerLogic::Option option = options_[size_t(row)];
    // The pop-up does not close itself here; that is left to the callback.
    onChoose_(option);
}

bool LanguagePickerPopover::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the key, so the line edit does not act on it too. Other keys go on
    // to the field, where a changed text rebuilds the list.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
            highlight(highlighted_ + 1);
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

void LanguagePickerPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Clearing a non-empty search rebuilds the full list through `textChanged`, and this happens
    // before `closed()`, so listeners find the pop-up already reset.
    search_->clear();
    emit closed();
}

void LanguagePickerPopover::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        search_->setPlaceholderText(Localized::string("Search languages"));
        search_->setAccessibleName(Localized::string("Search languages"));
        rebuild();
    }
}

void LanguagePickerPopover::applyScheme()
{
    // The colours set here are stored in the palette, the style sheet and the pixmap, so they are
    // those of the moment of opening; the fill and lines in `paintEvent()` are resolved at each
    // paint.
    QPalette palette = search_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, MivatoTheme::textPrimary().in(this));
    palette.setColor(QPalette::PlaceholderText, MivatoTheme::textTertiary().in(this));
    palette.setColor(QPalette::Highlight, MivatoTheme::blue().in(this));
    search_->setPalette(palette);
    // A slim indicator instead of the platform's scroll bar with arrows.
    scroll_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 8px; margin: 4px 2px 4px 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }"
                       "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
            .arg(cssColor(MivatoTheme::textTertiary().in(this))));
    // The label is found by the object name given in the constructor, so the two strings must stay
    // the same.
    auto* glass = searchRow_->findChild<QLabel*>(QStringLiteral("searchSymbol"));
    glass->setPixmap(
        SymbolImage::icon(QStringLiteral("magnifyingglass"), MivatoTheme::textSecondary().in(this), searchIconSize)
            .pixmap(searchIconSize, searchIconSize));
}

void LanguagePickerPopover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), MivatoTheme::raised().in(this));
    painter.setPen(MivatoTheme::stroke().in(this));
    // This is the one-pixel gap the constructor left under the search row: a row covering 0 to 35
    // puts the divider at 36.
    const int dividerY = searchRow_->geometry().bottom() + 1;
    painter.drawLine(0, dividerY, width() - 1, dividerY);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
} // namespace mivato
