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

// The desktop's sound settings tools, in the order they are tried.
const std::pair<const char*, QStringList>* soundSettingsTools(std::size_t& count)
{
    static const std::pair<const char*, QStringList> candidates[] = {
        { "gnome-control-center", { QStringLiteral("sound") } },
        { "pavucontrol", { QStringLiteral("--tab=4") } },
        { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
    };
    count = std::size(candidates);
    return candidates;
}

bool hasSoundSettingsTool()
{
    std::size_t count = 0;
    const auto* tools = soundSettingsTools(count);
    for (std::size_t i = 0; i < count; ++i)
        if (!QStandardPaths::findExecutable(QString::fromLatin1(tools[i].first)).isEmpty())
            return true;
    return false;
}

// The desktop's sound settings, where there is one; accessibility has no pane.
void openSystemSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return;
    std::size_t count = 0;
    const auto* tools = soundSettingsTools(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [program, arguments] = tools[i];
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty() && QProcess::startDetached(path, arguments))
            return;
    }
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
        &hasSoundSettingsTool,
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

bool PermissionsService::canOpenSettings() const
{
    return probes_.canOpenSettings && probes_.canOpenSettings();
}

void PermissionsService::openSettings(SettingsPanel panel)
{
    if (probes_.openSettings)
        probes_.openSettings(panel);
}
} // namespace mivato
