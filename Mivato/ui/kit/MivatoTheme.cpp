/*
 * Builds the palette on demand: a colour function reads its entry from `ThemeCatalogue` on the
 * first call, and a gradient function makes its gradient from those colour functions. Because
 * dependencies are reached through calls, no particular order of first use is needed, and a
 * gradient may be asked for before its colours. The dependencies run one way, from gradients to
 * colours to the table, and must stay so: a static whose initialisation comes back to itself is
 * undefined behaviour.
 */
#include "ui/kit/MivatoTheme.h"

#include "ui/kit/ThemeCatalogue.h"

#include <QtGlobal>

namespace mivato {
namespace {
// A debug build stops at an unknown name. A build with assertions off returns a default
// `ThemeColor`, which the calling function's static then keeps until the process ends.
ThemeColor fromCatalogue(const char* assetName)
{
    auto found = ThemeCatalogue::lookup(QLatin1String(assetName));
    // The table is compiled in; a missing name is a programming error.
    Q_ASSERT_X(found.has_value(), "MivatoTheme", assetName);
    return found.value_or(ThemeColor());
}
} // namespace

// Function-local statics: C++ guarantees each is built exactly once, also when
// the first reads race on several threads.
const ThemeColor& MivatoTheme::violet()
{
    // The string is the key into the table, so the compiler can't notice a misspelling; it shows
    // when the colour is first read. The same holds for the colour functions below.
    static const ThemeColor c = fromCatalogue("MivatoViolet");
    return c;
}

const ThemeColor& MivatoTheme::blue()
{
    static const ThemeColor c = fromCatalogue("MivatoBlue");
    return c;
}

const ThemeColor& MivatoTheme::periwinkle()
{
    static const ThemeColor c = fromCatalogue("MivatoPeriwinkle");
    return c;
}

const ThemeColor& MivatoTheme::ink()
{
    static const ThemeColor c = fromCatalogue("MivatoInk");
    return c;
}

const ThemeColor& MivatoTheme::surface()
{
    static const ThemeColor c = fromCatalogue("MivatoSurface");
    return c;
}

const ThemeColor& MivatoTheme::raised()
{
    static const ThemeColor c = fromCatalogue("MivatoRaised");
    return c;
}

const ThemeColor& MivatoTheme::stroke()
{
    static const ThemeColor c = fromCatalogue("MivatoStroke");
    return c;
}

const ThemeColor& MivatoTheme::textPrimary()
{
    static const ThemeColor c = fromCatalogue("MivatoTextPrimary");
    return c;
}

const ThemeColor& MivatoTheme::textSecondary()
{
    static const ThemeColor c = fromCatalogue("MivatoTextSecondary");
    return c;
}

const ThemeColor& MivatoTheme::textTertiary()
{
    static const ThemeColor c = fromCatalogue("MivatoTextTertiary");
    return c;
}

const ThemeColor& MivatoTheme::onAccent()
{
    static const ThemeColor c = fromCatalogue("MivatoOnAccent");
    return c;
}

const ThemeColor& MivatoTheme::controlFill()
{
    static const ThemeColor c = fromCatalogue("MivatoControlFill");
    return c;
}

const ThemeColor& MivatoTheme::warning()
{
    static const ThemeColor c = fromCatalogue("MivatoWarning");
    return c;
}

const ThemeColor& MivatoTheme::success()
{
    static const ThemeColor c = fromCatalogue("MivatoSuccess");
    return c;
}

const ThemeColor& MivatoTheme::danger()
{
    static const ThemeColor c = fromCatalogue("MivatoDanger");
    return c;
}

const ThemeColor& MivatoTheme::badge()
{
    static const ThemeColor c = fromCatalogue("MivatoBadge");
    return c;
}

const ThemeColor& MivatoTheme::recordDot()
{
    static const ThemeColor c = fromCatalogue("MivatoRecordDot");
    return c;
}

const ThemeColor& MivatoTheme::recordPulse()
{
    static const ThemeColor c = fromCatalogue("MivatoRecordPulse");
    return c;
}

const ThemeColor& MivatoTheme::chartGrid()
{
    static const ThemeColor c = fromCatalogue("MivatoChartGrid");
    return c;
}

const ThemeColor& MivatoTheme::glow()
{
    static const ThemeColor c = fromCatalogue("MivatoGlow");
    return c;
}

const ThemeColor& MivatoTheme::inkDeep()
{
    static const ThemeColor c = fromCatalogue("MivatoInkDeep");
    return c;
}

const ThemeGradient& MivatoTheme::accentGradient()
{
    // The first call also creates the three colours if nothing has read them yet.
    static const ThemeGradient g(ThemeGradient::Geometry::leadingToTrailing, { violet(), periwinkle(), blue() });
    return g;
}

const ThemeGradient& MivatoTheme::accentGradientVertical()
{
    static const ThemeGradient g(ThemeGradient::Geometry::topToBottom, { blue(), periwinkle(), violet() });
    return g;
}

const ThemeGradient& MivatoTheme::accentAngularGradient()
{
    // First and last stop are the same colour, so the seam at angle 0 does not show.
    static const ThemeGradient g(
        ThemeGradient::Geometry::angular, { violet(), periwinkle(), blue(), periwinkle(), violet() });
    return g;
}

const ThemeGradient& MivatoTheme::inkGradient()
{
    static const ThemeGradient g(ThemeGradient::Geometry::topLeadingToBottomTrailing, { glow(), ink(), inkDeep() });
    return g;
}

const ThemeColor& MivatoTheme::color(SemanticTone tone)
{
    // There is no default case, so a compiler with switch warnings on can report a tone that was
    // added without a colour here.
    switch (tone) {
    case SemanticTone::normal:
        return textPrimary();
    case SemanticTone::secondary:
        return textSecondary();
    case SemanticTone::tertiary:
        return textTertiary();
    case SemanticTone::warning:
        return warning();
    case SemanticTone::danger:
        return danger();
    case SemanticTone::success:
        return success();
    // A tone is a single colour, so the accent is blue alone, not the three-colour gradient.
    case SemanticTone::accent:
        return blue();
    }
    // Reached only by a value outside the enumeration, such as one made by a cast; it then gets
    // the same colour as `normal`.
    return textPrimary();
}
} // namespace mivato
