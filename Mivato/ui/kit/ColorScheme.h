#pragma once
// Light or dark, chosen per window. The window carries its scheme as the
// dynamic property `colorSchemeProperty` ("light" or "dark"); every kit colour
// is resolved against the scheme of the widget's top-level window when it is
// painted, so switching a window's scheme needs a repaint, not a rebuild.
// A window that carries no scheme is light.
//
//     setColorScheme(window, ColorScheme::dark);   // property set, whole window repainted
//     QColor c = MivatoTheme::textPrimary().in(widget);
//
// GUI thread only.
#include <QString>

class QWidget;

namespace mivato {
enum class ColorScheme { light, dark };

inline constexpr const char* colorSchemeProperty = "mivatoColorScheme";

// The scheme of `widget`'s top-level window; light without a widget or without the property.
ColorScheme colorSchemeOf(const QWidget* widget);

// Stores the scheme on `widget`'s top-level window and repaints that window and everything in it.
void setColorScheme(QWidget* widget, ColorScheme scheme);

QString toString(ColorScheme scheme);
} // namespace mivato
