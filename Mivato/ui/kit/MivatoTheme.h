#pragma once
// The application's single source of colour: twenty-one named colours, four
// gradients built from them and two tone enumerations. Screens take every
// colour from here (at most with an opacity) and never write a colour value.
//
//     painter.setPen(MivatoTheme::textSecondary().in(this));
//     painter.fillPath(path, MivatoTheme::accentGradient().brush(rect, colorSchemeOf(this), layoutDirection()));
//     label colour for a status row: MivatoTheme::color(MivatoTheme::SemanticTone::warning)
//
// Each member is created on first use from the colour table and kept for the
// life of the process; creation runs under a one-time guard, so a first read
// from any thread is safe. Later reads return the very same object.
#include "ui/kit/ThemeColor.h"
#include "ui/kit/ThemeGradient.h"

namespace mivato {
class MivatoTheme {
public:
    MivatoTheme() = delete;

    static const ThemeColor& violet();
    static const ThemeColor& blue();
    static const ThemeColor& periwinkle();
    static const ThemeColor& ink();
    static const ThemeColor& surface();
    static const ThemeColor& raised();
    static const ThemeColor& stroke();
    static const ThemeColor& textPrimary();
    static const ThemeColor& textSecondary();
    static const ThemeColor& textTertiary();
    static const ThemeColor& onAccent();
    static const ThemeColor& controlFill();
    static const ThemeColor& warning();
    static const ThemeColor& success();
    static const ThemeColor& danger();
    static const ThemeColor& badge();
    static const ThemeColor& recordDot();
    static const ThemeColor& recordPulse();
    static const ThemeColor& chartGrid();
    static const ThemeColor& glow();
    static const ThemeColor& inkDeep();

    // violet, periwinkle, blue; leading edge to trailing edge.
    static const ThemeGradient& accentGradient();
    // blue, periwinkle, violet; top to bottom.
    static const ThemeGradient& accentGradientVertical();
    // violet, periwinkle, blue, periwinkle, violet; around the centre from angle 0.
    static const ThemeGradient& accentAngularGradient();
    // glow, ink, inkDeep; top-leading corner to bottom-trailing corner.
    static const ThemeGradient& inkGradient();

    enum class SemanticTone { normal, secondary, tertiary, warning, danger, success, accent };
    enum class BadgeTone { neutral, active };

    static const ThemeColor& color(SemanticTone tone);
};
} // namespace mivato
