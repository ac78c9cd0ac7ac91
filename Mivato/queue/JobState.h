#pragma once
// Where a transcription job stands. Ended jobs (done, failed, cancelled) never
// run again and are the only ones that may leave the list; active ones
// (preparing, running) make the queue busy; waiting is neither. Equal only
// in the same case with equal payloads, so preparing(0) is not running(0).
#include <QString>
#include <optional>
#include <variant>

namespace mivato {
struct JobState {
    struct Waiting {
        friend bool operator==(const Waiting&, const Waiting&) = default;
    };
    struct Preparing {
        double progress = 0; // 0…1
        friend bool operator==(const Preparing&, const Preparing&) = default;
    };
    struct Running {
        double progress = 0; // 0…1, as the transcriber reports it
        friend bool operator==(const Running&, const Running&) = default;
    };
    struct Done {
        friend bool operator==(const Done&, const Done&) = default;
    };
    struct Failed {
        QString message; // shown to the user and handed to the completion receiver
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    struct Cancelled {
        friend bool operator==(const Cancelled&, const Cancelled&) = default;
    };

    // In the order of the alternatives, so `kind()` is the variant's index.
    enum class Kind { waiting, preparing, running, done, failed, cancelled };

    static JobState waiting() { return { Waiting {} }; }
    static JobState preparing(double progress) { return { Preparing { progress } }; }
    static JobState running(double progress) { return { Running { progress } }; }
    static JobState done() { return { Done {} }; }
    static JobState failed(QString message) { return { Failed { std::move(message) } }; }
    static JobState cancelled() { return { Cancelled {} }; }

    std::variant<Waiting, Preparing, Running, Done, Failed, Cancelled> value;

    Kind kind() const { return Kind(value.index()); }
    bool isEnded() const;
    bool isActive() const;
    // The fraction of a preparing or running job.
    std::optional<double> progress() const;

    friend bool operator==(const JobState&, const JobState&) = default;
};
} // namespace mivato
