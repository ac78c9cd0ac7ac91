#pragma once
// A model store for the MCP tests. An installation reports listing, two
// files and finalizing from a thread of its own, a few milliseconds apart;
// with `hold` set it then waits until released or stopped. It fails with
// `failure` when one is set, and with `cancelled` when stopped. It notes what
// it saw: the stop, and whether the download window was open meanwhile.
#include "speech/models/ModelStore.h"

#include <atomic>
#include <exception>
#include <mutex>

namespace mivato::test {
class FakeModelStore : public ModelStore {
public:
    QList<ModelDescriptor> installedModels() const override;
    QCoro::Task<void> install(ModelDescriptor descriptor, DownloadProgress progress, std::stop_token cancel) override;
    void verify(const ModelDescriptor&) const override { }
    // Throws `removeFailure` when set.
    void remove(const ModelDescriptor& descriptor) const override;

    void setInstalled(const QList<ModelDescriptor>& models);

    std::exception_ptr failure;
    std::exception_ptr removeFailure;
    std::atomic<bool> hold = false;
    std::atomic<bool> released = false;
    std::atomic<bool> started = false;
    std::atomic<bool> sawStop = false;
    std::atomic<bool> networkOpenDuringInstall = false;
    mutable std::atomic<int> removals = 0;

private:
    mutable std::mutex lock_;
    mutable QList<ModelDescriptor> installed_;
};
} // namespace mivato::test
