#include "ui/kit/ColorScheme.h"

#include <QVariant>
#include <QWidget>

namespace mivato {
ColorScheme colorSchemeOf(const QWidget* widget)
{
    if (!widget)
        return ColorScheme::light;
    const QVariant stored = widget->window()->property(colorSchemeProperty);
    return stored.toString() == QLatin1String("dark") ? ColorScheme::dark : ColorScheme::light;
}

void setColorScheme(QWidget* widget, ColorScheme scheme)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    window->setProperty(colorSchemeProperty, toString(scheme));
    // Kit widgets read the scheme while painting; a repaint of the window's
    // whole tree is all a change needs.
    window->update();
    for (QWidget* child : window->findChildren<QWidget*>())
        child->update();
}

QString toString(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
}
} // namespace mivato
