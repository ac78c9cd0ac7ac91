#pragma once
// One running installation of a model that several callers wait for: the
// onboarding page, the model library and the AI tools may each ask for the
// same model while it downloads. Each caller joins with its own progress
// callback and stop token; the transfer stops only once every caller still
// waiting has asked it to, and every caller gets the one outcome.
//
//     auto install = std::make_shared<SharedModelInstall>();
//     const SharedModelInstall::CallerId me = install->join(progress, cancel);
//     install->report(phase, fraction);        // from the installer, any thread
//     install->finish(error);                  // once, on the owner's thread
//
// Thread rule: `join`, `leave` and `finish` on the thread that owns the
// object; `report` and the callers' stop requests from any thread.
#include "speech/models/ModelInstalling.h"

#include <QObject>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace mivato {
// Wakes one waiting caller, once: awaited signals are delivered queued, so a
// signal emitted twice before the first delivery would resume a caller twice.
class SharedModelInstallWake : public QObject {
    Q_OBJECT
public:
    void fire();

signals:
    void fired();

private:
    bool fired_ = false;
};

class SharedModelInstall : public QObject {
    Q_OBJECT
public:
    using CallerId = int;

    // The token the installer runs with.
    std::stop_token stopToken() const { return stop_.get_token(); }
    // True once every caller asked to stop; a new caller then waits for the
    // end and starts afresh instead of joining a transfer that is ending.
    bool isStopping() const;
    bool isFinished() const { return finished_; }
    const std::exception_ptr& error() const { return error_; }

    CallerId join(DownloadProgress progress, std::stop_token cancel);
    // Fires once: when the install finished, or when this caller asked to
    // stop while others still wait.
    std::shared_ptr<SharedModelInstallWake> wake(CallerId caller) const;
    // The caller no longer waits; its progress callback is dropped.
    void leave(CallerId caller);

    void report(DownloadPhase phase, double fraction);
    void finish(std::exception_ptr error);

signals:
    // Once, at the end.
    void finished();

private:
    struct Caller {
        DownloadProgress progress;
        std::shared_ptr<SharedModelInstallWake> wake = std::make_shared<SharedModelInstallWake>();
        bool asked = false;
        std::unique_ptr<std::stop_callback<std::function<void()>>> onStop;
    };
    void ask(CallerId caller);

    mutable std::mutex mutex_;
    std::map<CallerId, Caller> callers_;
    CallerId nextCaller_ = 0;
    std::stop_source stop_;
    bool finished_ = false;
    std::exception_ptr error_;
};
} // namespace mivato
