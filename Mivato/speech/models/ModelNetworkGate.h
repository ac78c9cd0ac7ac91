#pragma once
// Model downloads may reach the network only while an installation of ours
// runs: the gate counts running installations and keeps the offline switch
// on whenever none runs. The hub client refuses to transfer while offline.
//
//     auto fetching = ModelNetworkGate::withNetworkAccess([&]() -> QCoro::Task<QList<ModelHubFile>> {
//         auto listing = hub.listFiles(repository, revision);
//         co_return co_await listing;
//     });
//     const QList<ModelHubFile> files = co_await fetching;
//
// Thread rule: any thread; the lock is held only while the count changes,
// never while a body runs, so installations of different models overlap.
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace mivato::ModelNetworkGate {
namespace detail {
void enter();
void leave();
} // namespace detail

// Runs `body` (a callable returning a QCoro::Task) with network access
// allowed and hands back the body's result; the gate is left whether the
// body succeeds or throws, and its failure passes on unchanged.
template <typename Body, typename Running = std::invoke_result_t<Body&>> Running withNetworkAccess(Body body)
{
    using Value = typename Running::value_type;
    detail::enter();
    std::exception_ptr failure;
    if constexpr (std::is_void_v<Value>) {
        try {
            Running running = body();
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        detail::leave();
        if (failure)
            std::rethrow_exception(failure);
    } else {
        std::optional<Value> result;
        try {
            Running running = body();
            result.emplace(co_await running);
        } catch (...) {
            failure = std::current_exception();
        }
        detail::leave();
        if (failure)
            std::rethrow_exception(failure);
        co_return std::move(*result);
    }
}

void closeIfIdle();

bool isOffline();
long runningDownloads();
// Observes every change of the offline switch (tests, engine bindings).
void setOfflineSwitchObserver(std::function<void(bool offline)> observer);
} // namespace mivato::ModelNetworkGate
