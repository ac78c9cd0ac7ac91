#pragma once
// Model downloads may reach the network only while an installation of ours
// runs: the gate counts running installations and keeps the offline switch
// on whenever none runs. The hub client refuses to transfer while offline.
#include <QCoro/QCoroTask>
#include <functional>

namespace mivato::ModelNetworkGate {
// Runs `body` with network access allowed; the gate is left whether the
// body succeeds or throws, and its failure passes on unchanged.
QCoro::Task<void> withNetworkAccess(std::function<QCoro::Task<void>()> body);
void closeIfIdle();

bool isOffline();
long runningDownloads();
// Observes every change of the offline switch (tests, engine bindings).
void setOfflineSwitchObserver(std::function<void(bool offline)> observer);
} // namespace mivato::ModelNetworkGate
