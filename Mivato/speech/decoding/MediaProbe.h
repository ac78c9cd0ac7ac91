#pragma once
// The admission check the transcription queue runs on a file before it spends
// time transcribing it. Checks run in this order: the file opens as media,
// protected content, an audio track, a working decoder; so a protected file
// without audio is reported as protected.
#include "speech/decoding/MediaProbeOutcome.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace mivato {
struct MediaReadError;

namespace MediaProbe {
// Never fails; the file is read on a worker thread and the coroutine resumes on
// the caller's thread.
QCoro::Task<MediaProbeOutcome> inspect(QString path);
// The same, blocking the calling thread.
MediaProbeOutcome inspectBlocking(const QString& path);
// `unsupportedFormat` for bytes that are no recognised media; `damaged` for
// every other failure to open or read.
MediaRejection rejection(const MediaReadError& error);
} // namespace MediaProbe
} // namespace mivato
