#pragma once
// Failures of an ASREngine. The description is the translatable leading text
// followed by the underlying failure's own description, unchanged.
#include "base/Error.h"

#include <QString>
#include <exception>

namespace mivato {
enum class ASREngineErrorKind { prepareFailed, transcriptionFailed, notPrepared };

class ASREngineError : public KindedError<ASREngineErrorKind> {
public:
    static ASREngineError prepareFailed(QString detail);
    static ASREngineError transcriptionFailed(QString detail);
    static ASREngineError notPrepared();

    // What went wrong without the leading text: the detail of an engine
    // error, what() of any other failure. Wrapping with it never doubles the
    // leading text.
    static QString detailOf(const std::exception& error);

    // The underlying failure's description; empty for notPrepared.
    QString detail;

    QString localizedDescription() const override;

    friend bool operator==(const ASREngineError& a, const ASREngineError& b)
    {
        return a.kind() == b.kind() && a.detail == b.detail;
    }

private:
    ASREngineError(Kind kind, QString detail);
};
} // namespace mivato
