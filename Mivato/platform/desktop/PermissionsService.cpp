/*
 * Turns yes-or-no answers about the desktop into a snapshot of permission statuses and opens the
 * sound settings. A refresh runs the probes off the calling thread, then stores the snapshot and
 * signals the change. The probes are replaceable functions, so the service itself does not depend
 * on where the answers come from.
 */
#include "platform/desktop/PermissionsService.h"

#include "base/OffThread.h"
#include "platform/desktop/CapabilityProbe.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace mivato {
namespace {
PermissionStatus status(bool allowed)
{
    return allowed ? PermissionStatus::authorized : PermissionStatus::denied;
}

const std::pair<const char*, QStringList> soundSettingsPrograms[] = {
    { "gnome-control-center", { QStringLiteral("sound") } },
    { "pavucontrol", { QStringLiteral("--tab=4") } },
    { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
};

// The desktop's sound settings, where there is one; accessibility has no pane.
void openSystemSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return;
    // Programs are tried in the table's order; one that is installed but does not start gives way
    // to the next.
    for (const auto& [program, arguments] : soundSettingsPrograms) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, arguments))
            return;
    }
}
} // namespace

bool PermissionsService::canOpenSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return false;
    for (const auto& [program, arguments] : soundSettingsPrograms)
        if (!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return true;
    return false;
}

PermissionsService::Probes PermissionsService::systemProbes()
{
    return {
        &CapabilityProbe::hasMicrophoneSource,
        [] { return CapabilityProbe::keyAccess().watchKeys; },
        [] { return CapabilityProbe::keyAccess().postKeys; },
        &openSystemSettings,
    };
}

PermissionsService::PermissionsService(Probes probes, QObject* parent)
    : QObject(parent)
    , probes_(std::move(probes))
{
}

PermissionsSnapshot PermissionsService::probe(const Probes& probes)
{
    // The results follow the snapshot's field order, so the key-watching answer becomes the
    // accessibility status. The three probes are called without a check and must be set, as an
    // empty std::function throws.
    return { status(probes.microphone()), status(probes.watchKeys()), status(probes.postKeys()) };
}

QCoro::Task<void> PermissionsService::refresh()
{
    // The worker gets a copy, because the member goes away with the service.
    const Probes probes = probes_;
    // The service may be gone by the time the desktop has answered.
    const QPointer<PermissionsService> alive(this);
    auto probing = runOffThread([probes] { return probe(probes); });
    const PermissionsSnapshot snapshot = co_await probing;
    if (!alive)
        co_return;
    snapshot_ = snapshot;
    // Sent even when no status differs from before.
    Q_EMIT statusesChanged();
}

QCoro::Task<void> PermissionsService::requestMicrophoneAccess()
{
    auto refreshing = refresh();
    co_await refreshing;
}

void PermissionsService::openSettings(SettingsPanel panel)
{
    // Opening is optional: without a function the request does nothing.
    if (probes_.openSettings)
        probes_.openSettings(panel);
}
} // namespace mivato
