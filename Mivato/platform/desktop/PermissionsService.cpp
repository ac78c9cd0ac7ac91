#include "platform/desktop/PermissionsService.h"

#include "base/OffThread.h"
#include "platform/desktop/CapabilityProbe.h"

#include <QProcess>
#include <QStandardPaths>

namespace mivato {
namespace {
PermissionStatus status(bool allowed)
{
    return allowed ? PermissionStatus::authorized : PermissionStatus::denied;
}

// The desktop's sound settings, where there is one; accessibility has no pane.
void openSystemSettings(SettingsPanel panel)
{
    if (panel != SettingsPanel::microphone)
        return;
    const std::pair<const char*, QStringList> candidates[] = {
        { "gnome-control-center", { QStringLiteral("sound") } },
        { "pavucontrol", { QStringLiteral("--tab=4") } },
        { "systemsettings", { QStringLiteral("kcm_pulseaudio") } },
    };
    for (const auto& [program, arguments] : candidates) {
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
    };
}

PermissionsService::PermissionsService(Probes probes, QObject* parent)
    : QObject(parent)
    , probes_(std::move(probes))
{
    refresh();
}

PermissionsSnapshot PermissionsService::probe(const Probes& probes)
{
    return { status(probes.microphone()), status(probes.watchKeys()), status(probes.postKeys()) };
}

void PermissionsService::refresh()
{
    snapshot_ = probe(probes_);
    Q_EMIT statusesChanged();
}

QCoro::Task<void> PermissionsService::requestMicrophoneAccess()
{
    const Probes probes = probes_;
    // The audio server may be slow to answer; keep the interface responsive.
    auto probing = runOffThread([probes] { return probe(probes); });
    snapshot_ = co_await probing;
    Q_EMIT statusesChanged();
}

void PermissionsService::openSettings(SettingsPanel panel)
{
    if (probes_.openSettings)
        probes_.openSettings(panel);
}
} // namespace mivato
