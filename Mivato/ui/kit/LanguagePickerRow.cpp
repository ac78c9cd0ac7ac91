/*
 * Lays out a row from right to left: first the checkmark's place, then the code if there is one,
 * and last the title, which gets the width that is left and is cut with an ellipsis when it is too
 * long. The option and the tick are fixed by the constructor, so only the highlight and the
 * pressed state change the look later. Entering with the pointer merely emits `pointed`; the row
 * waits for a call to `setHighlighted` before it looks different.
 */
#include "ui/kit/LanguagePickerRow.h"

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

LanguagePickerRow::LanguagePickerRow(LanguagePickerLogic::Option option, bool ticked, QWidget* parent)
    : QAbstractButton(parent)
    , option_(std::move(option))
    , ticked_(ticked)
{
    // The search field keeps the focus; the keys move through the rows from there.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(option_.title);
    // With the title "German" and the code "de" this reads "German DE", the same two texts that
    // are painted.
    setAccessibleName(
        option_.code ? QStringLiteral("%1 %2").arg(option_.title, option_.code->toUpper()) : option_.title);
}

void LanguagePickerRow::setHighlighted(bool highlighted)
{
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    update();
}

QSize LanguagePickerRow::sizeHint() const
{
    // The row must fit whichever is tallest: title, code or checkmark. With font heights of 15 and
    // 13 the row becomes 15 + 2 * 5 = 25 high.
    const int lineHeight
        = std::max({ QFontMetrics(titleFont()).height(), QFontMetrics(codeFont()).height(), int(checkmarkSize) });
    return { 200, lineHeight + 2 * verticalPadding };
}

void LanguagePickerRow::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    emit pointed();
}

void LanguagePickerRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (highlighted_ || isDown()) {
        const QRectF area = QRectF(rect()).adjusted(highlightInset, 0, -highlightInset, 0);
        painter.fillPath(ContinuousShape::roundedRect(area, highlightRadius),
            MivatoTheme::controlFill().in(colorSchemeOf(this), isDown() ? 1.0 : 0.7));
    }

    const QRectF content = QRectF(rect()).adjusted(horizontalPadding, 0, -horizontalPadding, 0);
    const QRectF checkmark(
        QPointF(content.right() - checkmarkSize, (height() - checkmarkSize) / 2), QSizeF(checkmarkSize, checkmarkSize));
    if (ticked_)
        SymbolImage::paint(painter, checkmark, QStringLiteral("checkmark"), MivatoTheme::blue().in(this));

    // In a row 240 wide the checkmark starts at 240 - 12 - 10 = 218, so a title without a code
    // ends at 212. A code 14 wide takes 198 to 212 and moves that end to 192.
    qreal titleRight = checkmark.left() - spacing;
    if (option_.code) {
        const QString code = option_.code->toUpper();
        painter.setFont(codeFont());
        const qreal codeWidth = QFontMetricsF(painter.font()).horizontalAdvance(code);
        const QRectF codeRect(checkmark.left() - spacing - codeWidth, 0, codeWidth, height());
        painter.setPen(MivatoTheme::textTertiary().in(this));
        painter.drawText(codeRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, code);
        titleRight = codeRect.left() - spacing;
    }

    painter.setFont(titleFont());
    // The lower limit keeps a very narrow row from yielding a negative width.
    const QRectF titleRect(content.left(), 0, std::max<qreal>(0, titleRight - content.left()), height());
    const QString title = QFontMetricsF(painter.font()).elidedText(option_.title, Qt::ElideRight, titleRect.width());
    painter.setPen(MivatoTheme::textPrimary().in(this));
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, title);
}
} // namespace mivato
