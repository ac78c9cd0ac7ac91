#pragma once
// What the errors of the speech interfaces (ASREngineError,
// FileTranscribingError) have in common: a model failed to prepare or to
// transcribe, and `detail` carries the underlying failure's own description,
// unchanged, after the error's translatable leading text. Each error keeps its
// own kinds and texts; this holds the payload, the two shared cases and the
// comparison.
//
//     class ExampleError : public SpeechModelError<ExampleError, ExampleErrorKind> {
//         friend SpeechModelError;
//         ExampleError(Kind kind, QString detail) : SpeechModelError(kind, std::move(detail)) { describe(); }
//     public:
//         QString localizedDescription() const override;
//     };
//     throw ExampleError::prepareFailed(QStringLiteral("no such file"));
#include "base/Error.h"

#include <QString>
#include <utility>

namespace mivato {
template <typename Derived, typename KindType> class SpeechModelError : public KindedError<KindType> {
public:
    static Derived prepareFailed(QString detail) { return Derived(KindType::prepareFailed, std::move(detail)); }
    static Derived transcriptionFailed(QString detail)
    {
        return Derived(KindType::transcriptionFailed, std::move(detail));
    }

    // The underlying failure's description.
    QString detail;

    friend bool operator==(const Derived& a, const Derived& b) { return a.kind() == b.kind() && a.detail == b.detail; }

protected:
    SpeechModelError(KindType kind, QString detail)
        : KindedError<KindType>(kind)
        , detail(std::move(detail))
    {
    }
};
} // namespace mivato
