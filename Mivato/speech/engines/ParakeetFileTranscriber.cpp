#include "speech/engines/ParakeetFileTranscriber.h"

#include "base/Cancellation.h"
#include "speech/engines/FileTranscribingError.h"
#include "speech/engines/SherpaOnnxRecognizer.h"
#include "speech/engines/WindowedFileTranscription.h"

#include <QDir>
#include <algorithm>
#include <vector>

namespace mivato {
namespace {
// One encoder frame of the NeMo exports (stride 8 of 10 ms feature frames).
constexpr double framePeriod = 0.08;

// The tokens of the windows read so far, their texts kept as UTF-8 in one
// buffer until the whole file is read: tens of thousands of small strings
// made while each window's large buffers come and go would scatter over the
// worker's heap and hold it at its largest, hours of speech at a time.
struct TokenPieces {
    struct Piece {
        qsizetype textEnd = 0; // where the piece's text ends in `text` and the next one's begins
        double start = 0;
        double end = 0;
    };
    QByteArray text;
    std::vector<Piece> pieces;

    QList<Segment> segments() const
    {
        QList<Segment> segments;
        segments.reserve(qsizetype(pieces.size()));
        qsizetype textStart = 0;
        for (const Piece& piece : pieces) {
            segments.append({ QString::fromUtf8(QByteArrayView(text).sliced(textStart, piece.textEnd - textStart)),
                piece.start, piece.end });
            textStart = piece.textEnd;
        }
        return segments;
    }
};

// One segment per token, in seconds from the file's start. A token whose
// model predicts no duration (CTC) or a zero one (several tokens on one TDT
// frame) lasts until the next token starts, or one frame; a zero-length
// segment would read as silence downstream and its text would be dropped.
void appendTokenSegments(
    const std::vector<SherpaOnnxToken>& tokens, double offset, double windowEnd, TokenPieces& pieces)
{
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const double start = offset + tokens[i].start;
        double end = tokens[i].duration && *tokens[i].duration > 0 ? start + *tokens[i].duration : 0;
        if (end <= start) {
            const double nextStart = i + 1 < tokens.size() ? offset + tokens[i + 1].start : start + framePeriod;
            end = nextStart > start ? nextStart : start + framePeriod;
        }
        pieces.text.append(tokens[i].text);
        pieces.pieces.push_back({ pieces.text.size(), start, std::min(end, std::max(windowEnd, start)) });
    }
}
} // namespace

ParakeetFileTranscriber::ParakeetFileTranscriber(
    QString modelsDirectory, ParakeetModelVersion version, ParakeetEncoderPrecision encoderPrecision)
    : modelsDirectory_(std::move(modelsDirectory))
    , version_(version)
    , encoderPrecision_(encoderPrecision)
{
}

ParakeetFileTranscriber::~ParakeetFileTranscriber() = default;

SherpaOnnxRecognizer& ParakeetFileTranscriber::ensureRecognizer()
{
    if (!manager_
        && !SpeechModelFiles::isComplete(modelsDirectory_, SpeechModelFiles::parakeet(version_, encoderPrecision_)))
        throw FileTranscribingError::prepareFailed("speech model is not installed at "
            + QDir::toNativeSeparators(modelsDirectory_) + " — install it in Models library");
    return WindowedFileTranscription::loadOnce(manager_, [this] {
        return SherpaOnnxRecognizer::loadShared(
            SherpaOnnxModelFiles::parakeet(modelsDirectory_, version_, encoderPrecision_));
    });
}

QCoro::Task<Transcript> ParakeetFileTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage>, ProgressHandler progress, std::stop_token cancel)
{
    return worker_.call([this, filePath, progress = std::move(progress), cancel] {
        namespace Windowed = WindowedFileTranscription;
        throwIfCancelled(cancel);
        SherpaOnnxRecognizer& recognizer = ensureRecognizer();
        QStringList texts;
        TokenPieces pieces;
        const auto reader = Windowed::open(filePath);
        Windowed::read(*reader, Windowed::quietCutWindows(), cancel, progress, [&](const AudioWindow& window) {
            const SherpaOnnxResult result = recognizer.recognize(window.samples);
            appendTokenSegments(
                result.tokens, Windowed::seconds(window.start), Windowed::seconds(window.end()), pieces);
            if (const QString text = result.text.trimmed(); !text.isEmpty())
                texts.append(text);
        });
        return Transcript { texts.join(QLatin1Char(' ')), pieces.segments() };
    });
}
} // namespace mivato
