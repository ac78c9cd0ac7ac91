#pragma once
// Transcribes a whole media file into timed segments. Failures are
// FileTranscribingError; a stop requested on `cancel` ends the call with
// CancellationError. `progress` (0...1) may be called from any thread.
#include "base/ASRLanguage.h"
#include "speech/engines/Transcript.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace mivato {
using ProgressHandler = std::function<void(double)>;

class FileTranscribing {
public:
    virtual ~FileTranscribing() = default;
    virtual QCoro::Task<Transcript> transcribe(
        QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress, std::stop_token cancel = {})
        = 0;
};
} // namespace mivato
