/*
 * Lays out a title and a chevron as one group, with the same insets and spacing used for the size
 * hints and for painting, so a change to one constant carries through to both. When space runs
 * short the title gives way and the chevron keeps its size.
 */
#include "ui/kit/LanguagePickerButton.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
namespace {
// The small control size: tighter insets than the regular ghost button.
constexpr int horizontalInset = 8;
constexpr int verticalInset = 4;
constexpr int spacing = 4;
constexpr QSizeF chevronSize { 7, 10 };
const QString chevronSymbol = QStringLiteral("chevron.up.chevron.down");
} // namespace

LanguagePickerButton::LanguagePickerButton(const QString& title, QWidget* parent)
    : GhostButton(title, Emphasis::quiet, parent)
{
    setFont(kitFont(11));
}

QSize LanguagePickerButton::sizeFor(int titleWidth) const
{
    // A title 50 wide asks for 50 + 4 + 7 + 16 = 77; the height follows the taller of font and
    // chevron.
    const QFontMetrics fm(font());
    return { titleWidth + spacing + int(chevronSize.width()) + 2 * horizontalInset,
        std::max(fm.height(), int(chevronSize.height())) + 2 * verticalInset };
}

QSize LanguagePickerButton::sizeHint() const
{
    return sizeFor(textWidth(text()));
}

QSize LanguagePickerButton::minimumSizeHint() const
{
    // The button may shrink until there is room for just an ellipsis beside the chevron.
    return sizeFor(textWidth(QStringLiteral("…")));
}

void LanguagePickerButton::paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme)
{
    painter.fillPath(shape(), MivatoTheme::controlFill().in(scheme, look.fillOpacity));
    const QRectF content = QRectF(rect()).adjusted(horizontalInset, 0, -horizontalInset, 0);
    const qreal titleSpace = std::max<qreal>(0, content.width() - spacing - chevronSize.width());
    // At a width of 97, a title of 50 has 70 to lie in and starts at 8 + 10 = 18; at 57 it is held
    // to 30 and starts at 8.
    const qreal titleWidth = std::min<qreal>(textWidth(text()), titleSpace);
    // Title and chevron stay together, centred, when the button is wider than they are.
    const qreal left = content.left() + (titleSpace - titleWidth) / 2;
    paintLabel(painter, QRectF(left, 0, titleWidth, height()), text(), look.label);
    const QRectF chevron(QPointF(left + titleWidth + spacing, (height() - chevronSize.height()) / 2), chevronSize);
    SymbolImage::paint(painter, chevron, chevronSymbol, MivatoTheme::textSecondary().in(scheme));
}
} // namespace mivato
