#include "speech/decoding/MediaProbe.h"

#include "platform/media/FFmpegAudioReader.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace mivato::MediaProbe {
QCoro::Task<MediaProbeOutcome> inspect(QString path)
{
    // The future is named on purpose: g++ 12 destroys a lambda's captured copy
    // of a coroutine parameter twice when the lambda sits inside the co_await
    // expression itself.
    auto inspection = QtConcurrent::run([path] { return inspectBlocking(path); });
    co_return co_await inspection;
}

MediaProbeOutcome inspectBlocking(const QString& path)
{
    const MediaInspection inspection = FFmpegAudioReader::inspect(path);
    if (inspection.openError)
        return MediaProbeOutcome::rejected(rejection(*inspection.openError));
    if (inspection.isProtected)
        return MediaProbeOutcome::rejected(MediaRejection::protectedContent);
    if (!inspection.hasAudioTrack)
        return MediaProbeOutcome::rejected(MediaRejection::noAudioTrack);
    if (inspection.decoderError)
        return MediaProbeOutcome::rejected(MediaRejection::damaged);
    return MediaProbeOutcome::accepted(inspection.duration, inspection.channelCount);
}

MediaRejection rejection(const MediaReadError& error)
{
    return error.kind == MediaReadError::Kind::formatNotRecognised ? MediaRejection::unsupportedFormat
                                                                   : MediaRejection::damaged;
}
} // namespace mivato::MediaProbe
