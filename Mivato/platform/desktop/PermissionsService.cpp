#include "platform/desktop/PermissionsService.h"

#include "base/OffThread.h"
#include "platform/desktop/CapabilityProbe.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <vector>

namespace mivato {
namespace {
PermissionStatus status(bool allowed)
{
    return allowed ? PermissionStatus::authorized : PermissionStatus::denied;
}

struct SoundTool {
    const char* program;
    QStringList arguments;
};

const std::vector<SoundTool>& soundTools()
{
    static const std::vector<SoundTool> tools {
        { "gnome-control-center", { QStringLiteral("sound") } },
        { "pavucontrol", { QStringLiteral("--tab=4") } },
        { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
    };
    return tools;
}

// The desktop's sound settings, where there is one; accessibility has no pane.
void openSystemSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return;
    for (const auto& [program, arguments] : soundTools()) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, arguments))
            return;
    }
}

bool hasSystemSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return false;
    for (const SoundTool& tool : soundTools()) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(tool.program)).isEmpty())
            return true;
    }
    return false;
}
} // namespace

PermissionsService::Probes PermissionsService::systemProbes()
{
    return {
        &CapabilityProbe::hasMicrophoneSource,
        [] { return CapabilityProbe::keyAccess().watchKeys; },
        [] { return CapabilityProbe::keyAccess().postKeys; },
        &openSystemSettings,
        [] { return CapabilityProbe::keyAccess().gap; },
        &hasSystemSettings,
    };
}

PermissionsService::PermissionsService(Probes probes, QObject* parent)
    : QObject(parent)
    , probes_(std::move(probes))
{
}

PermissionsSnapshot PermissionsService::probe(const Probes& probes)
{
    PermissionsSnapshot snapshot { status(probes.microphone()), status(probes.watchKeys()), status(probes.postKeys()) };
    const bool keysHold
        = snapshot.accessibility == PermissionStatus::authorized && snapshot.postEvent == PermissionStatus::authorized;
    if (!keysHold && probes.keyAccessGap)
        snapshot.keyAccessGap = probes.keyAccessGap();
    return snapshot;
}

QCoro::Task<void> PermissionsService::refresh()
{
    const Probes probes = probes_;
    // The service may be gone by the time the desktop has answered.
    const QPointer<PermissionsService> alive(this);
    auto probing = runOffThread([probes] { return probe(probes); });
    const PermissionsSnapshot snapshot = co_await probing;
    if (!alive)
        co_return;
    snapshot_ = snapshot;
    Q_EMIT statusesChanged();
}

QCoro::Task<void> PermissionsService::requestMicrophoneAccess()
{
    auto refreshing = refresh();
    co_await refreshing;
}

bool PermissionsService::canOpenSettings(SettingsPanel panel) const
{
    return probes_.canOpenSettings && probes_.canOpenSettings(panel);
}

void PermissionsService::openSettings(SettingsPanel panel)
{
    if (probes_.openSettings)
        probes_.openSettings(panel);
}
} // namespace mivato
