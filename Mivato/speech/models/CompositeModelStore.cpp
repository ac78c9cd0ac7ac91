/*
 * Routes every operation on a model to the installer of its family, and lets concurrent install
 * calls for one identifier share a single transfer. install joins the entry in running_ or creates
 * one; runShared does the work, takes the entry out and publishes the result through the shared
 * object. Each caller waits on its own wake, so one can leave while the others go on waiting.
 */
#include "speech/models/ModelStore.h"

#include "speech/models/ModelStoreError.h"
#include "speech/models/ParakeetInstaller.h"
#include "speech/models/SharedModelInstall.h"
#include "speech/models/SpeechModelRepoInstaller.h"
#include "speech/models/WhisperModelInstaller.h"

#include <QCoro/QCoroSignal>

namespace mivato {
CompositeModelStore::CompositeModelStore(
    ModelStorage storage, std::shared_ptr<ModelHubClient> hub, QList<ModelDescriptor> knownModels)
    : knownModels_(std::move(knownModels))
    , parakeet_(std::make_unique<ParakeetInstaller>(storage, hub))
    , senseVoice_(std::make_unique<SpeechModelRepoInstaller>(storage, hub))
    , whisper_(std::make_unique<WhisperModelInstaller>(storage, hub))
{
}

ModelInstalling& CompositeModelStore::installer(const ModelDescriptor& descriptor) const
{
    switch (descriptor.family.kind()) {
    case ModelFamily::Kind::parakeet:
        return *parakeet_;
    case ModelFamily::Kind::whisper:
        return *whisper_;
    case ModelFamily::Kind::senseVoice:
        break;
    }
    // senseVoice breaks out of the switch to this return, which also gives the function a result
    // for a kind no case names.
    return *senseVoice_;
}

bool CompositeModelStore::isInstalled(const ModelDescriptor& descriptor) const
{
    try {
        // verify reports a problem by throwing, so a foreign family, a missing file or any other
        // failure all count as not installed.
        installer(descriptor).verify(descriptor);
        return true;
    } catch (...) {
        return false;
    }
}

QList<ModelDescriptor> CompositeModelStore::installedModels() const
{
    QList<ModelDescriptor> installed;
    for (const ModelDescriptor& descriptor : knownModels_) {
        if (isInstalled(descriptor))
            installed.append(descriptor);
    }
    return installed;
}

QCoro::Task<void> CompositeModelStore::install(
    ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel)
{
    const QString identifier = descriptor.identifier;
    std::shared_ptr<SharedModelInstall> shared;
    // Look up again after each wait: while this caller was suspended, another one may already have
    // registered a new install for the same identifier.
    for (;;) {
        const auto found = running_.find(identifier);
        if (found == running_.end())
            break;
        shared = found->second;
        if (!shared->isStopping())
            break;
        // Everyone left that transfer; it is ending. Start afresh after it.
        auto ending = qCoro(shared.get(), &SharedModelInstall::finished);
        co_await ending;
        shared.reset();
    }
    const bool starts = !shared;
    if (starts) {
        shared = std::make_shared<SharedModelInstall>();
        // Registered before the first suspension of the new install, so that a second caller finds
        // it instead of starting another transfer into the same folder.
        running_[identifier] = shared;
    }
    // Join before runShared starts: a QCoro task runs at once up to its first suspension and may
    // already report progress or finish there.
    const SharedModelInstall::CallerId caller = shared->join(std::move(progress), std::move(cancel));
    if (starts) {
        auto running = runShared(shared, std::move(descriptor));
        // Dropping the task does not stop the coroutine, which holds its own copies of shared and
        // descriptor.
        Q_UNUSED(running);
    }
    // The wake fires once: when the install ends, or when this caller asked
    // to stop while others still wait for it.
    const std::shared_ptr<SharedModelInstallWake> wake = shared->wake(caller);
    // An install that ended without suspending has already finished here; waiting for its signal
    // now would never return.
    if (!shared->isFinished()) {
        auto woken = qCoro(wake.get(), &SharedModelInstallWake::fired);
        co_await woken;
    }
    shared->leave(caller);
    // Woken with the install still running means this caller's own stop request, so only this
    // caller gets the cancellation.
    if (!shared->isFinished())
        throw ModelStoreError::cancelled();
    if (shared->error())
        std::rethrow_exception(shared->error());
}

QCoro::Task<void> CompositeModelStore::runShared(std::shared_ptr<SharedModelInstall> shared, ModelDescriptor descriptor)
{
    std::exception_ptr error;
    try {
        ModelInstalling& routed = installer(descriptor);
        // The progress callback holds the shared install weakly, so an installer that keeps the
        // callback does not keep the install alive.
        const std::weak_ptr<SharedModelInstall> reportTo = shared;
        DownloadProgress report = [reportTo](DownloadPhase phase, double fraction) {
            if (const auto target = reportTo.lock())
                target->report(phase, fraction);
        };
        auto installing = routed.install(std::move(descriptor), std::move(report), shared->stopToken());
        co_await installing;
    } catch (...) {
        error = std::current_exception();
    }
    // Take the entry out before finish wakes the waiters, so that a caller resumed by it cannot
    // find the ended install again. The search goes by pointer because descriptor may have been
    // moved from.
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->second == shared) {
            running_.erase(it);
            break;
        }
    }
    shared->finish(error);
}

void CompositeModelStore::verify(const ModelDescriptor& descriptor) const
{
    installer(descriptor).verify(descriptor);
}

void CompositeModelStore::remove(const ModelDescriptor& descriptor) const
{
    installer(descriptor).remove(descriptor);
}
} // namespace mivato
