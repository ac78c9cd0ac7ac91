#pragma once
// A file transcriber that answers when the test says so: every call waits as
// a PendingTranscription until the test settles it. A stop ends the call as
// cancelled, unless `honoursStop` was false when it began; then the stop is
// noticed only when the test settles the call.
//
//     ScriptedTranscriber transcriber;
//     ... the code under test starts a transcription ...
//     ASSERT_TRUE(spinUntil([&] { return transcriber.calls.size() == 1; }));
//     transcriber.last()->succeed({ QStringLiteral("Hello"), {} });
//
// Thread rule: the GUI thread.
#include "speech/engines/FileTranscribing.h"
#include "support/PendingTranscription.h"

#include <QList>
#include <memory>

namespace mivato::test {
class ScriptedTranscriber : public FileTranscribing {
public:
    QList<std::shared_ptr<PendingTranscription>> calls;
    bool honoursStop = true;

    QCoro::Task<Transcript> transcribe(QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress,
        std::stop_token cancel) override;

    std::shared_ptr<PendingTranscription> last() const { return calls.isEmpty() ? nullptr : calls.last(); }
};
} // namespace mivato::test
