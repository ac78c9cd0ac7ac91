#pragma once
// One call to a ScriptedTranscriber, held open until the test settles it:
// what the caller asked for, and the answer the test gives.
//
//     transcriber.last()->succeed({ QStringLiteral("Hello"), {} });
//     transcriber.calls[0]->fail(std::make_exception_ptr(FileTranscribingError::transcriptionFailed("x")));
//
// Thread rule: the GUI thread.
#include "base/ASRLanguage.h"
#include "speech/engines/FileTranscribing.h"
#include "speech/engines/Transcript.h"

#include <QObject>
#include <QString>
#include <exception>
#include <optional>

namespace mivato::test {
class PendingTranscription : public QObject {
    Q_OBJECT
public:
    QString path;
    std::optional<ASRLanguage> language;
    ProgressHandler progress;
    bool honoursStop = true;
    bool settled = false;
    std::optional<Transcript> result;
    std::exception_ptr error;

    void succeed(Transcript transcript);
    void fail(std::exception_ptr failure);
    void settle();

signals:
    void finished();
};
} // namespace mivato::test
