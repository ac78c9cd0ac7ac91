/*
 * Normalizes text, changes its case and finds its character boundaries by lending Qt strings to
 * ICU through view() and copying the results back with toQString(). Where ICU reports a failure,
 * nfc() returns its input and characterBoundaries() falls back to code points.
 */
#include "text/IcuText.h"

#include <QList>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>

namespace mivato::IcuText {
namespace {
// Making a break iterator loads rule data, so each thread keeps its own.
icu::BreakIterator* characterIterator()
{
    // A failed creation leaves null here for the rest of the thread's life; it is not tried again.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return iterator.get();
}
} // namespace

QString nfc(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text;
    const icu::UnicodeString source = view(text);
    if (normalizer->isNormalized(source, status) && U_SUCCESS(status))
        return text;
    // ICU calls do nothing when handed a failed status, so a failure of the check above must be
    // cleared first.
    status = U_ZERO_ERROR;
    const icu::UnicodeString normal = normalizer->normalize(source, status);
    return U_SUCCESS(status) ? toQString(normal) : text;
}

QString lowercased(const QString& text)
{
    // ICU gives the borrowed string a buffer of its own before changing it, so `text` stays
    // untouched.
    icu::UnicodeString copy(view(text));
    return toQString(copy.toLower(icu::Locale::getRoot()));
}

QString uppercased(const QString& text)
{
    icu::UnicodeString copy(view(text));
    return toQString(copy.toUpper(icu::Locale::getRoot()));
}

QList<qsizetype> characterBoundaries(const QString& text)
{
    QList<qsizetype> bounds;
    bounds.reserve(text.size() + 1);
    bounds.append(0);
    if (text.isEmpty())
        return bounds;
    icu::BreakIterator* iterator = characterIterator();
    if (!iterator) {
        // Without rule data every code point stands alone.
        for (qsizetype i = 0; i < text.size();) {
            // A surrogate without its partner counts as one unit, so the loop always advances.
            i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
            bounds.append(i);
        }
        return bounds;
    }
    const icu::UnicodeString source = view(text);
    iterator->setText(source);
    // Starts after boundary 0, which is already in the list. An "e", a combining accent and an "x"
    // give 0, 2, 3.
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
        bounds.append(end);
    // Drop the iterator's reference to `source` before it goes away.
    static const icu::UnicodeString nothing;
    iterator->setText(nothing);
    return bounds;
}

} // namespace mivato::IcuText
