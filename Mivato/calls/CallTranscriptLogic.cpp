/*
 * Builds one list of lines from the segments of a call's two tracks, or a failure message when
 * neither has a result. `outcome` hands both tracks to `merge`, which has `lines` group each
 * track's words and then puts the microphone lines through `echoMatch` one by one. System lines
 * are all kept; a microphone line is dropped as an echo or a covered fragment before the final
 * sort.
 */
#include "calls/CallTranscriptLogic.h"

#include "base/Localized.h"
#include "text/IcuText.h"

#include <QStringList>
#include <algorithm>
#include <unicode/uchar.h>

namespace mivato::CallTranscriptLogic {
namespace {
qsizetype characterCount(const QString& text)
{
    // The boundaries include both ends of the text, so three characters give four boundaries.
    return IcuText::characterBoundaries(text).size() - 1;
}

// Only spaces and tabs: a line break inside a word is the recogniser's and stays.
QString trimmedSpacesAndTabs(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool endsSentence(const QString& text)
{
    const QString trimmed = trimmedSpacesAndTabs(text);
    // Only the last character decides, so a closing quote or bracket after the full stop hides the
    // sentence end.
    return trimmed.endsWith(u'.') || trimmed.endsWith(u'!') || trimmed.endsWith(u'?') || trimmed.endsWith(u'\u2026');
}

std::optional<CallTranscriptLine> lineOf(const QList<WordTimingLogic::Word>& group, RecordingTrack track)
{
    QStringList texts;
    for (const WordTimingLogic::Word& word : group) {
        QString text = trimmedSpacesAndTabs(word.text);
        if (!text.isEmpty())
            texts.append(std::move(text));
    }
    if (texts.isEmpty())
        return std::nullopt;
    // The times span the whole group, including blank words at its ends that add nothing to the
    // text.
    return CallTranscriptLine { track, texts.join(u' '), group.front().startTime, group.back().endTime };
}

QStringList wordsOf(const QString& normalizedText)
{
    return normalizedText.split(u' ', Qt::SkipEmptyParts);
}
} // namespace

Outcome outcome(
    const std::optional<QList<Segment>>& systemSegments, const std::optional<QList<Segment>>& microphoneSegments)
{
    // One absent track is merged as an empty one, so the other's lines still come through; two
    // present but silent tracks give an empty list, not a failure.
    if (!systemSegments && !microphoneSegments)
        return { Outcome::Failure { Localized::string("Neither track could be transcribed.") } };
    return { Outcome::Lines {
        merge(microphoneSegments.value_or(QList<Segment> {}), systemSegments.value_or(QList<Segment> {})),
        std::nullopt } };
}

QList<CallTranscriptLine> lines(const QList<Segment>& segments, RecordingTrack track)
{
    return lines(WordTimingLogic::words(segments), track);
}

QList<CallTranscriptLine> lines(const QList<WordTimingLogic::Word>& words, RecordingTrack track)
{
    QList<CallTranscriptLine> result;
    QList<WordTimingLogic::Word> group;
    qsizetype groupCharacters = 0;
    const auto close = [&] {
        if (!group.isEmpty()) {
            if (std::optional<CallTranscriptLine> line = lineOf(group, track))
                result.append(std::move(*line));
        }
        group.clear();
        groupCharacters = 0;
    };

    for (const WordTimingLogic::Word& word : words) {
        if (!group.isEmpty()) {
            const WordTimingLogic::Word& previous = group.back();
            const double gap = word.startTime - previous.endTime;
            // A gap of 0.3 s closes the line after "Yes." but not after "yes". The length is
            // tested before the word is added, so a line at 239 characters still takes a
            // ten-character word and ends at 249; the spaces put in by the join are not counted.
            if (gap >= pauseSeconds || (endsSentence(previous.text) && gap >= sentencePauseSeconds)
                || groupCharacters >= lineCharacterLimit)
                close();
        }
        group.append(word);
        groupCharacters += characterCount(word.text);
    }
    close();
    return result;
}

QString normalized(const QString& text)
{
    const QString lower = IcuText::lowercased(text);
    QString spaced;
    spaced.reserve(lower.size());
    // Going by code points keeps a surrogate pair together, so a letter outside the basic plane is
    // classified as a letter. "Don't" becomes "don t" and counts as two words below.
    for (const char32_t scalar : lower.toUcs4()) {
        if (U_GET_GC_MASK(UChar32(scalar)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK))
            spaced.append(QString::fromUcs4(&scalar, 1));
        else
            spaced.append(u' ');
    }
    return wordsOf(spaced).join(u' ');
}

bool isEchoText(const QString& microphone, const QString& system)
{
    if (microphone == system)
        return true;
    const QStringList microphoneWords = wordsOf(microphone);
    const QStringList systemWords = wordsOf(system);
    if (microphoneWords.size() < echoMinimumWords || systemWords.size() < echoMinimumWords)
        return false;
    const QSet<QString> systemSet(systemWords.begin(), systemWords.end());
    QSet<QString> shared;
    for (const QString& word : microphoneWords) {
        if (systemSet.contains(word))
            shared.insert(word);
    }
    // Repeats count in the sizes but only once in the shared set. Four shared words against a
    // larger side of five give 0.8 and match; against six they give 0.67 and do not.
    const qsizetype larger = std::max(microphoneWords.size(), systemWords.size());
    return double(shared.size()) / double(larger) >= echoWordShare;
}

std::optional<qsizetype> echoMatch(const CallTranscriptLine& microphoneLine,
    const QList<CallTranscriptLine>& systemLines, const QSet<qsizetype>& matched)
{
    const QString microphoneText = normalized(microphoneLine.text);
    // Two empty texts would compare as equal, so a line of punctuation alone must leave here or it
    // could match another such line.
    if (microphoneText.isEmpty() || systemLines.isEmpty())
        return std::nullopt;
    for (qsizetype index = 0; index < systemLines.size(); ++index) {
        // A system line explains one microphone line at most; a second one repeating it needs
        // another system line to match.
        if (matched.contains(index))
            continue;
        const CallTranscriptLine& system = systemLines[index];
        const double overlap
            = std::min(microphoneLine.endTime, system.endTime) - std::max(microphoneLine.startTime, system.startTime);
        // A positive overlap also means both lines have a positive duration, which keeps the
        // division below from dividing by zero.
        if (!(overlap > 0))
            continue;
        const double shorter
            = std::min(microphoneLine.endTime - microphoneLine.startTime, system.endTime - system.startTime);
        // A microphone line at 10–12 s and a system line at 11–15 s overlap by 1 s of the shorter
        // 2 s, which is 0.5 and just enough.
        if (overlap / shorter < echoOverlapShare)
            continue;
        if (isEchoText(microphoneText, normalized(system.text)))
            return index;
    }
    return std::nullopt;
}

QList<CallTranscriptLine> merge(const QList<Segment>& microphoneSegments, const QList<Segment>& systemSegments)
{
    const QList<CallTranscriptLine> systemLines = lines(systemSegments, RecordingTrack::system);
    const QList<CallTranscriptLine> microphoneLines = lines(microphoneSegments, RecordingTrack::microphone);

    QList<CallTranscriptLine> result = systemLines;
    QSet<qsizetype> matched;
    for (const CallTranscriptLine& line : microphoneLines) {
        if (const std::optional<qsizetype> index = echoMatch(line, systemLines, matched)) {
            matched.insert(*index);
            continue;
        }
        // A single character is dropped only when one system line covers its whole time; spoken in
        // a pause of the far side, it stays.
        const bool fragment = characterCount(line.text.trimmed()) < fragmentCharacters
            && std::any_of(systemLines.begin(), systemLines.end(), [&](const CallTranscriptLine& system) {
                   return system.startTime <= line.startTime && system.endTime >= line.endTime;
               });
        if (!fragment)
            result.append(line);
    }
    // Lines with the same start and track keep the order they were appended in.
    std::stable_sort(result.begin(), result.end(), [](const CallTranscriptLine& a, const CallTranscriptLine& b) {
        if (a.startTime != b.startTime)
            return a.startTime < b.startTime;
        return a.track == RecordingTrack::system && b.track == RecordingTrack::microphone;
    });
    return result;
}
} // namespace mivato::CallTranscriptLogic
