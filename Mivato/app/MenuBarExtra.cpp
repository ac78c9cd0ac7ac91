/*
 * Keeps the tray icon, its tooltip and its menu in step with the recording state. The constructor
 * wires up clicks and state changes, and refresh reads the state anew each time instead of storing
 * it.
 */
#include "app/MenuBarExtra.h"

#include "app/MenuBarIconLogic.h"

#include <QCursor>

namespace mivato {
MenuBarExtra::MenuBarExtra(
    AppState& state, std::function<bool()> isCallRecording, MenuBarMenu::Sources sources, QObject* parent)
    : QObject(parent)
    , state_(state)
    , isCallRecording_(std::move(isCallRecording))
    , menu_(std::move(sources))
{
    icon_.setContextMenu(menu_.menu());
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The context click is left to setContextMenu, so only the other clicks pop the menu up
        // here.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
            menu_.menu()->popup(QCursor::pos());
    });
    // Only dictation changes arrive by this signal; when a call starts or ends, refresh has to be
    // called from outside, as MivatoApp arranges.
    connect(&state_, &AppState::recordingStateChanged, this, &MenuBarExtra::refresh);
    refresh();
    icon_.show();
}

void MenuBarExtra::refresh()
{
    const bool recording = state_.recordingState() == RecordingState::recording;
    const bool processing = state_.recordingState() == RecordingState::processing;
    const bool call = isCallRecording_ && isCallRecording_();
    const auto image = MenuBarIconLogic::statusImage(MenuBarIconLogic::tint(recording, processing, call));
    icon_.setIcon(image.value_or(MenuBarIconLogic::fallbackImage()));
    icon_.setToolTip(MenuBarIconLogic::statusTitle(recording, processing, call));
    menu_.refresh();
}
} // namespace mivato
