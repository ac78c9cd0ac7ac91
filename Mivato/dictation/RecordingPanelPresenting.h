#pragma once
// What the dictation coordinator and call recording may ask of the floating
// recording panel. The panel itself lives in the interface layers above; the
// coordinator only ever holds it through this interface, so it can be driven
// by a recording fake in tests.
//
//     panel.show(RecordingPanelPhase::connecting, RecordingPanelSource::dictation);
//     panel.show(RecordingPanelPhase::recording, RecordingPanelSource::dictation); // first audio
//     panel.setPhase(RecordingPanelPhase::processing);
//     panel.hide();
//
// GUI thread only.
#include "dictation/RecordingPanelPhase.h"
#include "dictation/RecordingPanelSource.h"

#include <QString>
#include <functional>

namespace mivato {
class RecordingPanelPresenting {
public:
    virtual ~RecordingPanelPresenting() = default;

    // Re-reads the preferences, places the panel on the pointer's screen and
    // shows it without taking the focus (style none keeps it hidden).
    virtual void show(RecordingPanelPhase phase, RecordingPanelSource source) = 0;
    // Shown inside the classic panel; in the other styles handed on or dropped.
    virtual void showNotice(const QString& text) = 0;
    // Changes only the phase: no preference read, no move, no re-colouring.
    virtual void setPhase(RecordingPanelPhase phase) = 0;
    // Replaces the call recorder's level (a linear amplitude, 1.0 full scale).
    virtual void updateCallLevelProvider(std::function<float()> provider) = 0;
    // Hides the window; notice and phase are kept.
    virtual void hide() = 0;
};
} // namespace mivato
