#pragma once
// Failures of an ASREngine. The description is the translatable leading text
// followed by the underlying failure's own description, unchanged.
#include "speech/engines/SpeechModelError.h"

#include <QString>
#include <exception>

namespace mivato {
enum class ASREngineErrorKind { prepareFailed, transcriptionFailed, notPrepared };

class ASREngineError : public SpeechModelError<ASREngineError, ASREngineErrorKind> {
public:
    // Asked to transcribe before prepare(); `detail` stays empty.
    static ASREngineError notPrepared();

    // What went wrong without the leading text: the detail of an engine
    // error, what() of any other failure. Wrapping with it never doubles the
    // leading text.
    static QString detailOf(const std::exception& error);

    QString localizedDescription() const override;

private:
    friend SpeechModelError;
    ASREngineError(Kind kind, QString detail);
};
} // namespace mivato
