/*
 * Paints one row of a search list and tells its owner when the pointer enters it. The layout is
 * worked out from the right edge inwards: the checkmark's place, then the code, and what is left
 * goes to the title and detail, which are cut with an ellipsis. sizeHint() and paintEvent() use
 * the same fonts and gaps, so the height asked for fits what is drawn. Entering the row only emits
 * a signal; the highlight is set from outside.
 */
#include "ui/kit/SearchListRowView.h"

#include "ui/kit/ContinuousShape.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
constexpr int horizontalPadding = 12;
constexpr int verticalPadding = 5;
constexpr int detailGap = 1;
constexpr int spacing = 6;
constexpr qreal checkmarkSize = 10;
constexpr qreal highlightInset = 4;
constexpr qreal highlightRadius = 6;

QFont titleFont()
{
    return kitFont(12);
}

QFont codeFont()
{
    return kitMonospacedFont(10);
}
} // namespace

SearchListRowView::SearchListRowView(SearchListRow row, QWidget* parent)
    : QAbstractButton(parent)
    , row_(std::move(row))
{
    // The search field keeps the focus; the keys move through the rows from there.
    setFocusPolicy(Qt::NoFocus);
    // The fixed vertical policy holds each row at the height of sizeHint(), so spare space goes to
    // the list's stretch.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(row_.title);
    // Without a name of its own the button would be announced by its title alone; the code is
    // joined in upper case, as painted.
    QString name = row_.title;
    if (row_.detail)
        name += QLatin1Char(' ') + *row_.detail;
    if (row_.code)
        name += QLatin1Char(' ') + row_.code->toUpper();
    setAccessibleName(name);
}

void SearchListRowView::setHighlighted(bool highlighted)
{
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    update();
}

QSize SearchListRowView::sizeHint() const
{
    // With a title font 15 high and a code font 12 high, a plain row is 15 + 2 * 5 = 25 high, and
    // one with a detail is 15 + 1 + 12 + 2 * 6 = 40.
    int lineHeight
        = std::max({ QFontMetrics(titleFont()).height(), QFontMetrics(codeFont()).height(), int(checkmarkSize) });
    if (row_.detail)
        lineHeight += detailGap + QFontMetrics(codeFont()).height();
    return { 200, lineHeight + 2 * (row_.detail ? verticalPadding + 1 : verticalPadding) };
}

void SearchListRowView::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit pointed();
}

void SearchListRowView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A pressed row is filled even when not highlighted, and at full strength instead of 0.7.
    if (highlighted_ || isDown()) {
        const QRectF area = QRectF(rect()).adjusted(highlightInset, 0, -highlightInset, 0);
        painter.fillPath(ContinuousShape::roundedRect(area, highlightRadius),
            MivatoTheme::controlFill().in(colorSchemeOf(this), isDown() ? 1.0 : 0.7));
    }

    const QRectF content = QRectF(rect()).adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    // The place is reserved whether or not the row is ticked. In a row 300 wide the content ends
    // at 288, the checkmark takes 278 to 288 and a code ends at 272.
    const QRectF checkmark(
        QPointF(content.right() - checkmarkSize, (height() - checkmarkSize) / 2), QSizeF(checkmarkSize, checkmarkSize));
    if (row_.ticked)
        SymbolImage::paint(painter, checkmark, QStringLiteral("checkmark"), MivatoTheme::blue().in(this));

    qreal textRight = checkmark.left() - spacing;
    if (row_.code) {
        const QString code = row_.code->toUpper();
        painter.setFont(codeFont());
        const qreal codeWidth = QFontMetricsF(painter.font()).horizontalAdvance(code);
        // The code is never shortened; a long one takes its width from the title. At 20 wide it
        // starts at 252, and the title ends at 246.
        const QRectF codeRect(checkmark.left() - spacing - codeWidth, 0, codeWidth, height());
        painter.setPen(MivatoTheme::textTertiary().in(this));
        painter.drawText(codeRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, code);
        textRight = codeRect.left() - spacing;
    }

    // A narrow row with a long code could make this negative, hence the floor of zero.
    const qreal textWidth = std::max<qreal>(0, textRight - content.left());
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF detailMetrics(codeFont());
    const qreal blockHeight = titleMetrics.height() + (row_.detail ? detailGap + detailMetrics.height() : 0);
    // Title and detail are centred as one block, so a title without a detail sits in the middle of
    // the row.
    const qreal top = (height() - blockHeight) / 2;
    painter.setFont(titleFont());
    painter.setPen(MivatoTheme::textPrimary().in(this));
    painter.drawText(QRectF(content.left(), top, textWidth, titleMetrics.height()),
        Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
        titleMetrics.elidedText(row_.title, Qt::ElideRight, textWidth));
    if (row_.detail) {
        painter.setFont(codeFont());
        painter.setPen(MivatoTheme::textTertiary().in(this));
        painter.drawText(
            QRectF(content.left(), top + titleMetrics.height() + detailGap, textWidth, detailMetrics.height()),
            Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
            detailMetrics.elidedText(*row_.detail, Qt::ElideRight, textWidth));
    }
}
} // namespace mivato
