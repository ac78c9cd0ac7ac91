/*
 * Plans the cutting of long audio and puts the texts of the pieces back together. merge works
 * through the texts in order and asks overlap at a join how many words to drop and skip.
 * wordSegments does not use that answer: it leaves out a fixed share of a window's words, so its
 * segments need not match the merged text word for word. No state is kept between calls.
 */
#include "speech/engines/SenseVoiceChunkLogic.h"

#include <algorithm>
#include <cmath>

namespace mivato::SenseVoiceChunkLogic {
namespace {
constexpr int longestMatch = 30;
constexpr int ignoredWords = 3; // 0, 1 or 2 words ignored at either side

QStringList words(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Lower-cased, with punctuation stripped at both ends.
QString normalised(const QString& word)
{
    // Code points, so that a mark stored as a surrogate pair is tested whole. "Hello," becomes
    // "hello", "don't" keeps its apostrophe, and a word of punctuation alone becomes empty.
    const QList<uint> points = word.toLower().toUcs4();
    qsizetype first = 0, last = points.size();
    while (first < last && QChar::isPunct(static_cast<char32_t>(points[first])))
        ++first;
    while (last > first && QChar::isPunct(static_cast<char32_t>(points[last - 1])))
        --last;
    QString out;
    for (qsizetype i = first; i < last; ++i)
        out.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&points[i]), 1));
    return out;
}
} // namespace

std::vector<SampleRange> windows(std::int64_t sampleCount)
{
    std::vector<SampleRange> out;
    if (sampleCount <= 0)
        return out;
    // 60 s of audio gives [0, 30), [28, 58) and [56, 60); 58 s stops after the second. A further
    // window starts only when the last one fell short of the end, so it is longer than the 2 s
    // overlap.
    for (std::int64_t start = 0;; start += windowStep) {
        const std::int64_t end = std::min(start + windowLength, sampleCount);
        out.push_back({ start, end });
        if (end == sampleCount)
            break;
    }
    return out;
}

std::vector<float> windowInput(const float* samples, std::int64_t count)
{
    std::vector<float> input(samples, samples + count);
    if (count > 0 && count < minimumInput)
        input.resize(minimumInput, 0.0f);
    return input;
}

std::pair<int, int> overlap(const QStringList& previousWords, const QStringList& nextWords)
{
    QStringList previous, next;
    for (const QString& w : previousWords)
        previous.append(normalised(w));
    for (const QString& w : nextWords)
        next.append(normalised(w));
    const int p = static_cast<int>(previous.size()), n = static_cast<int>(next.size());
    if (p == 0)
        return { 0, 0 };
    int bestLength = 0;
    std::pair<int, int> best { 0, 0 };
    // i words are ignored at the end of the old text and k at the start of the new, since a cut
    // can garble the words beside it. "we went home to" and "um went home today" match on "went
    // home" with i = 1 and k = 1, giving (1, 3) and the merged text "we went home today".
    for (int i = 0; i < ignoredWords && i < p; ++i) {
        for (int k = 0; k < ignoredWords && k < n; ++k) {
            const int a = p - i;
            const int longest = std::min({ a, n - k, longestMatch });
            // Once words are being ignored, a single equal word is too weak a sign to discard text
            // for.
            const int shortest = i == 0 && k == 0 ? 1 : 2;
            for (int c = longest; c >= shortest; --c) {
                if (std::equal(previous.begin() + (a - c), previous.begin() + a, next.begin() + k)) {
                    // Strictly longer, so on a tie the pair found first stays.
                    if (c > bestLength) {
                        bestLength = c;
                        best = { i, k + c };
                    }
                    break;
                }
            }
        }
    }
    return best;
}

QString merge(const QStringList& windowTexts)
{
    QStringList merged;
    for (const QString& text : windowTexts) {
        const QStringList next = words(text);
        if (next.isEmpty())
            continue;
        if (merged.isEmpty()) {
            merged = next;
            continue;
        }
        const auto [drop, skip] = overlap(merged, next);
        merged.erase(merged.end() - drop, merged.end());
        for (qsizetype j = std::min<qsizetype>(skip, next.size()); j < next.size(); ++j)
            merged.append(next[j]);
    }
    return merged.join(QLatin1Char(' '));
}

QList<Segment> wordSegments(const QString& text, double start, double end, double skipFraction)
{
    const QStringList list = words(text);
    const qsizetype d = list.size();
    QList<Segment> out;
    if (d == 0 || start >= end)
        return out;
    // With a fraction of 1/15, 75 words over 28 s to 58 s take 0.4 s each and 5 are skipped, so
    // the first segment starts at 30 s, where the window before ended. Up to 7 words, the share
    // rounds to 0.
    const auto skip = static_cast<qsizetype>(std::lround(static_cast<double>(d) * skipFraction));
    if (skip >= d)
        return out;
    const double step = (end - start) / static_cast<double>(d);
    for (qsizetype j = skip; j < d; ++j)
        out.append({ j == 0 ? list[j] : " " + list[j], start + step * static_cast<double>(j),
            start + step * static_cast<double>(j + 1) });
    return out;
}
} // namespace mivato::SenseVoiceChunkLogic
