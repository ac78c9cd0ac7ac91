#pragma once
// What a caller that enqueued a source with a completion receiver hears.
// `waitingForDictation` may come any number of times (the run was stopped for
// a dictation and will start anew); every other case is final and the last
// thing the receiver hears.
#include "speech/engines/Transcript.h"

#include <QList>
#include <QString>
#include <variant>

namespace mivato {
struct TranscriptionCompletion {
    struct Finished {
        QString text;
        QList<Segment> segments;
        friend bool operator==(const Finished&, const Finished&) = default;
    };
    struct Failed {
        QString message; // the same as the job's failed state
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    struct Cancelled {
        friend bool operator==(const Cancelled&, const Cancelled&) = default;
    };
    struct WaitingForDictation {
        friend bool operator==(const WaitingForDictation&, const WaitingForDictation&) = default;
    };
    // Nothing was enqueued: an equal source is listed and has no recorded completion.
    struct Duplicate {
        friend bool operator==(const Duplicate&, const Duplicate&) = default;
    };

    enum class Kind { finished, failed, cancelled, waitingForDictation, duplicate };

    static TranscriptionCompletion finished(QString text, QList<Segment> segments)
    {
        return { Finished { std::move(text), std::move(segments) } };
    }
    static TranscriptionCompletion failed(QString message) { return { Failed { std::move(message) } }; }
    static TranscriptionCompletion cancelled() { return { Cancelled {} }; }
    static TranscriptionCompletion waitingForDictation() { return { WaitingForDictation {} }; }
    static TranscriptionCompletion duplicate() { return { Duplicate {} }; }

    std::variant<Finished, Failed, Cancelled, WaitingForDictation, Duplicate> value;

    Kind kind() const { return Kind(value.index()); }
    bool isFinal() const { return kind() != Kind::waitingForDictation; }

    friend bool operator==(const TranscriptionCompletion&, const TranscriptionCompletion&) = default;
};
} // namespace mivato
