#pragma once
// One model's installation as a screen shows it: nothing started, running
// (phase and share done), failed (the text and whether a retry can help) or
// ready (installed and verified). The onboarding model step keeps one; the
// model library keeps one per model.
//
//     state = ModelDownloadState::running(DownloadPhase::listing(), 0);
//     if (state.kind == ModelDownloadState::Kind::failed && state.canRetry) ...
#include "speech/models/DownloadPhase.h"

#include <QString>

namespace mivato {
struct ModelDownloadState {
    enum class Kind { idle, running, failed, ready };

    Kind kind = Kind::idle;
    DownloadPhase phase; // running
    double fraction = 0; // running: 0...1 as the store reports it
    QString message; // failed
    bool canRetry = false; // failed

    static ModelDownloadState idle() { return {}; }
    static ModelDownloadState running(DownloadPhase phase, double fraction)
    {
        return { Kind::running, phase, fraction, {}, false };
    }
    static ModelDownloadState failed(QString message, bool canRetry)
    {
        return { Kind::failed, {}, 0, std::move(message), canRetry };
    }
    static ModelDownloadState ready() { return { Kind::ready, {}, 0, {}, false }; }

    // The case and that case's payload; other members do not count.
    friend bool operator==(const ModelDownloadState& a, const ModelDownloadState& b)
    {
        if (a.kind != b.kind)
            return false;
        switch (a.kind) {
        case Kind::running:
            return a.phase == b.phase && a.fraction == b.fraction;
        case Kind::failed:
            return a.message == b.message && a.canRetry == b.canRetry;
        case Kind::idle:
        case Kind::ready:
            break;
        }
        return true;
    }
};
} // namespace mivato
