/*
 * Maps one inspection of a media file to an accepted or rejected outcome. The coroutine only moves
 * the blocking version to another thread, so both give the same answer, and the first failing
 * check decides the reason.
 */
#include "speech/decoding/MediaProbe.h"

#include "base/OffThread.h"
#include "platform/media/FFmpegAudioReader.h"

namespace mivato::MediaProbe {
QCoro::Task<MediaProbeOutcome> inspect(QString path)
{
    // The path is copied into the job, which therefore does not depend on the caller's string
    // while it runs elsewhere.
    auto inspection = runOffThread([path] { return inspectBlocking(path); });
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
    // A track that exists but has no working decoder counts as damaged, not as unsupported.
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
