/*
 * Turns a byte count into text with decimal units and the number style of the given language. Zero
 * takes a localized phrase of its own; other counts go either to Qt's SI formatting or to the
 * megabyte and gigabyte path, which rounds through number().
 */
#include "base/ByteCount.h"

#include "base/Localized.h"

#include <QLocale>
#include <cmath>

namespace mivato {
namespace {
constexpr double megabyte = 1'000'000.0;
constexpr double gigabyte = 1'000'000'000.0;

QString number(double value, int fractionDigits, const QLocale& locale)
{
    const double scale = std::pow(10.0, fractionDigits);
    const double rounded = std::round(value * scale) / scale;
    int digits = fractionDigits;
    // Drop the trailing zeros: 1.50 reads 1.5, 2.00 reads 2.
    while (digits > 0) {
        // Starting from two digits, 1.2 drops one because 1.2 × 10 is whole, then stops because
        // 1.2 itself is not. The tolerance below absorbs binary rounding error.
        const double shifted = rounded * std::pow(10.0, digits - 1);
        if (std::abs(shifted - std::round(shifted)) > 1e-6)
            break;
        --digits;
    }
    return locale.toString(rounded, 'f', digits);
}

QString megabytesAndGigabytes(std::int64_t bytes, AppLanguage language)
{
    if (bytes == 0)
        return Localized::string("Zero MB", language);
    const QLocale locale(languageCode(language));
    // The switch comes at 999,950,000 bytes, which gives 1 GB; 999,940,000 still gives 999.9 MB.
    const double value = double(bytes);
    // A count that would round up to 1000 MB reads as gigabytes.
    if (std::abs(value) >= gigabyte - 0.05 * megabyte)
        return Localized::string("%@ GB", { number(value / gigabyte, 2, locale) }, language);
    return Localized::string("%@ MB", { number(value / megabyte, 1, locale) }, language);
}
} // namespace

QString formattedByteCount(std::int64_t bytes, AppLanguage language, ByteCountUnits units)
{
    if (units == ByteCountUnits::megabytesAndGigabytes)
        return megabytesAndGigabytes(bytes, language);
    if (bytes == 0)
        return Localized::string("Zero KB", language);
    return QLocale(languageCode(language)).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}
} // namespace mivato
