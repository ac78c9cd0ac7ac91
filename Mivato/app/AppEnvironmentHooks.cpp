// The composition root's reactions to what changes while the application
// runs: the retention setting, the microphone choice, changed shortcuts and
// the shortcut recorder. Files handed to the application are in AppEnvironment.cpp.
#include "app/AppEnvironment.h"

#include "app/AppStateQueueBridge.h"

#include "base/Log.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/audio/AudioCapture.h"
#include "queue/WatchedFolderConsumer.h"

#include <exception>

namespace mivato {
QCoro::Task<void> AppEnvironment::pruneHistory()
{
    return history_->prune(preferences_.historyRetention());
}

void AppEnvironment::configureFolderWatcher()
{
    folderWatcher().configureFolderWatcher();
}

void AppEnvironment::selectInputDevice(const std::optional<QString>& uid)
{
    preferences_.setInputDeviceUID(uid);
    capture().selectDevice(uid);
}

void AppEnvironment::hotkeysChanged()
{
    hotkey().updateBindings(preferences_.shortcutBindings());
    try {
        capture().selectDevice(preferences_.inputDeviceUID());
    } catch (const std::exception&) {
        // The settings screen reports a failed choice when it is made; here
        // the shortcuts are what changed.
    }
}

void AppEnvironment::setShortcutRecordingSafetyInterval(std::chrono::milliseconds interval)
{
    shortcutRecordingSafetyInterval_ = interval;
}

void AppEnvironment::setShortcutRecording(bool recording)
{
    // The timer's own firing may land here, so it goes once the signal returns.
    if (QTimer* previous = shortcutRecordingSafetyTimer_) {
        previous->stop();
        previous->deleteLater();
    }
    shortcutRecordingSafetyTimer_ = nullptr;
    hotkey().updateBindings(recording ? ShortcutBindings {} : preferences_.shortcutBindings());
    if (!recording)
        return;
    // A recorder that never reports its end must not leave the shortcuts off.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("shortcutRecordingSafetyTimer"));
    timer->setSingleShot(true);
    timer->setInterval(shortcutRecordingSafetyInterval_);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timer->intervalAsDuration()).count();
        qCCritical(log::environment).noquote()
            << QStringLiteral("shortcut recording safety net fired after %1s, restoring global hotkeys").arg(seconds);
        setShortcutRecording(false);
    });
    shortcutRecordingSafetyTimer_ = timer;
    timer->start();
}
} // namespace mivato
