#pragma once
// Fetches the audio of a video-site link for the transcription queue. The
// queue is built without one until link support exists; link jobs then fail
// with "Link transcription is not available yet.".
#include "speech/engines/FileTranscribing.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUuid>
#include <optional>
#include <stop_token>

namespace mivato {
struct LinkAudioDownload {
    QString filePath; // inside the job's temporary-media folder
    double duration = 0; // seconds
    std::optional<QString> title;
    friend bool operator==(const LinkAudioDownload&, const LinkAudioDownload&) = default;
};

class LinkAudioSource {
public:
    virtual ~LinkAudioSource() = default;
    // Leaves the link's audio in the job's temporary-media folder. `progress`
    // (0…1) may be called from any thread. A stop requested on `cancel` ends
    // the call with CancellationError; other failures throw an Error whose
    // description is shown to the user.
    virtual QCoro::Task<LinkAudioDownload> download(
        QString url, QUuid jobID, ProgressHandler progress, std::stop_token cancel)
        = 0;
    // The video's title, or none; never throws.
    virtual QCoro::Task<std::optional<QString>> fetchTitle(QString url) = 0;
};
} // namespace mivato
