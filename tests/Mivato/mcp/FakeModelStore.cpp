/*
 * Imitates a model store in memory: a locked list holds the installed models, and install replays
 * a fixed series of progress reports before it ends in success, cancellation or a preset failure.
 * Tests steer it through hold, released and the two failure members, and read what happened from
 * started, sawStop, removals and the network flag.
 */
#include "FakeModelStore.h"

#include "base/OffThread.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"

#include <chrono>
#include <thread>

namespace mivato::test {
QList<ModelDescriptor> FakeModelStore::installedModels() const
{
    std::lock_guard guard(lock_);
    return installed_;
}

void FakeModelStore::setInstalled(const QList<ModelDescriptor>& models)
{
    std::lock_guard guard(lock_);
    installed_ = models;
}

QCoro::Task<void> FakeModelStore::install(ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel)
{
    started = true;
    // Read before the work is handed over, so it records the gate as install found it.
    networkOpenDuringInstall = !ModelNetworkGate::isOffline();
    auto working = runOffThread([this, descriptor, progress, cancel] {
        using namespace std::chrono_literals;
        const std::pair<DownloadPhase, double> reports[] = {
            { DownloadPhase::listing(), 0.0 },
            { DownloadPhase::downloading(0, 2), 0.25 },
            { DownloadPhase::downloading(1, 2), 0.5 },
            { DownloadPhase::downloading(2, 2), 1.0 },
            { DownloadPhase::compiling(), 1.0 },
        };
        for (const auto& [phase, fraction] : reports) {
            // Runs inside the handed-over work, so callbacks must not assume the caller's thread.
            // The lock is not held here, which lets them call installedModels.
            progress(phase, fraction);
            std::this_thread::sleep_for(3ms);
        }
        // With hold set, the install stays unfinished until it is released or stopped.
        while (hold && !released && !cancel.stop_requested())
            std::this_thread::sleep_for(2ms);
        // Checked before failure, so a stop wins when both are set, and in either case nothing is
        // installed.
        if (cancel.stop_requested()) {
            sawStop = true;
            throw ModelStoreError::cancelled();
        }
        if (failure)
            std::rethrow_exception(failure);
        std::lock_guard guard(lock_);
        installed_.append(descriptor);
    });
    co_await working;
}

void FakeModelStore::remove(const ModelDescriptor& descriptor) const
{
    // Counted before the failure check, so failed attempts are included.
    ++removals;
    if (removeFailure)
        std::rethrow_exception(removeFailure);
    std::lock_guard guard(lock_);
    // Matches on the identifier alone; an unknown one changes nothing.
    installed_.removeIf([&](const ModelDescriptor& model) { return model.identifier == descriptor.identifier; });
}
} // namespace mivato::test
