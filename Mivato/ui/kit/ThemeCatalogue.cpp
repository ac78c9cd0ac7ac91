/*
 * Holds the theme's colour table and answers lookups by name. The position found in the table also
 * selects the name's counter, so a lookup and its count always refer to the same entry. The table
 * is constant and the counters are atomic, which lets threads look up at the same time without a
 * lock.
 */
#include "ui/kit/ThemeCatalogue.h"

#include <array>
#include <atomic>

namespace mivato::ThemeCatalogue {
namespace {
// One row of the table. The array's size is written out by hand and must grow with each added row:
// too many rows fail to compile, too few leave nameless entries at the end.
struct Entry {
    const char* name;
    QRgb light;
    QRgb dark;
};

// Light values sit on a pale blue-grey backdrop, dark values on a deep ink
// one; accents stay in the same violet-to-blue family in both, a little
// brighter in dark so they keep their contrast.
constexpr std::array<Entry, 21> table { {
    { "MivatoViolet", qRgb(0x7a, 0x4d, 0xf0), qRgb(0x9d, 0x7b, 0xff) },
    { "MivatoBlue", qRgb(0x25, 0x63, 0xeb), qRgb(0x5b, 0x8d, 0xff) },
    { "MivatoPeriwinkle", qRgb(0x5b, 0x63, 0xf5), qRgb(0x86, 0x8f, 0xff) },
    { "MivatoInk", qRgb(0xec, 0xee, 0xf6), qRgb(0x15, 0x17, 0x29) },
    { "MivatoSurface", qRgb(0xfb, 0xfb, 0xfe), qRgb(0x1b, 0x1d, 0x31) },
    { "MivatoRaised", qRgb(0xff, 0xff, 0xff), qRgb(0x27, 0x2a, 0x43) },
    { "MivatoStroke", qRgb(0xd3, 0xd7, 0xe6), qRgb(0x3b, 0x3f, 0x5e) },
    { "MivatoTextPrimary", qRgb(0x14, 0x16, 0x2b), qRgb(0xf1, 0xf2, 0xfa) },
    { "MivatoTextSecondary", qRgb(0x55, 0x5a, 0x78), qRgb(0xad, 0xb1, 0xcb) },
    { "MivatoTextTertiary", qRgb(0x8d, 0x92, 0xab), qRgb(0x71, 0x76, 0x95) },
    { "MivatoOnAccent", qRgb(0xff, 0xff, 0xff), qRgb(0xfc, 0xfc, 0xff) },
    { "MivatoControlFill", qRgb(0xdc, 0xe0, 0xee), qRgb(0x34, 0x38, 0x58) },
    { "MivatoWarning", qRgb(0xb8, 0x6e, 0x00), qRgb(0xff, 0xb8, 0x4d) },
    { "MivatoSuccess", qRgb(0x13, 0x8a, 0x4f), qRgb(0x3f, 0xd9, 0x8a) },
    { "MivatoDanger", qRgb(0xcf, 0x2e, 0x3a), qRgb(0xff, 0x6b, 0x72) },
    { "MivatoBadge", qRgb(0xe3, 0xe6, 0xf1), qRgb(0x35, 0x39, 0x55) },
    { "MivatoRecordDot", qRgb(0xe0, 0x3a, 0x45), qRgb(0xff, 0x55, 0x5f) },
    { "MivatoRecordPulse", qRgba(0xe0, 0x3a, 0x45, 0x59), qRgba(0xff, 0x55, 0x5f, 0x59) },
    { "MivatoChartGrid", qRgb(0xe2, 0xe5, 0xef), qRgb(0x2d, 0x31, 0x4b) },
    { "MivatoGlow", qRgb(0xf6, 0xf1, 0xff), qRgb(0x2b, 0x22, 0x4d) },
    { "MivatoInkDeep", qRgb(0xdf, 0xe3, 0xef), qRgb(0x0b, 0x0c, 0x17) },
} };

std::array<std::atomic<int>, table.size()>& counts()
{
    // Sized from the table, so each row has a counter. The static is zeroed once, and its
    // initialisation is thread-safe. It is handed out by reference because atomics cannot be
    // copied.
    static std::array<std::atomic<int>, table.size()> perName {};
    return perName;
}

// Compares names exactly, case included, from the top; if a name stood in the table twice, the
// first row would win. Gives -1 for an unknown name.
int indexOf(const QString& assetName)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (assetName == QLatin1String(table[i].name))
            return int(i);
    return -1;
}
} // namespace

std::optional<ThemeColor> lookup(const QString& assetName)
{
    const int index = indexOf(assetName);
    if (index < 0)
        return std::nullopt;
    // Counted only after the name is found, so unknown names leave no trace. Relaxed order is
    // enough: the count must not lose an increment, but no other data depends on it.
    counts()[size_t(index)].fetch_add(1, std::memory_order_relaxed);
    const Entry& e = table[size_t(index)];
    // The fromRgba calls keep the alpha stored in the table, which a plain QColor(QRgb) would
    // drop: MivatoRecordPulse has alpha 0x59, 89 of 255 or about 0.35.
    return ThemeColor(assetName, QColor::fromRgba(e.light), QColor::fromRgba(e.dark));
}

QStringList assetNames()
{
    QStringList names;
    for (const Entry& e : table)
        names << QLatin1String(e.name);
    return names;
}

int lookupCount(const QString& assetName)
{
    const int index = indexOf(assetName);
    // An unknown name gives 0, the same as a known one not yet looked up.
    return index < 0 ? 0 : counts()[size_t(index)].load(std::memory_order_relaxed);
}
} // namespace mivato::ThemeCatalogue
