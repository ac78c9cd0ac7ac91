#pragma once
// The observable state the recording panel's views read. Every assignment to
// an observable field emits `changed`, even when the value stays the same, so
// the views re-evaluate; the views never write here.
//
//     RecordingPanelModel model(capture.levelProvider(), store);
//     connect(&model, &RecordingPanelModel::changed, view, &RecordingPanelView::refresh);
//     model.setPhase(RecordingPanelPhase::connecting); // records connectingEnteredAt
//
// GUI thread only. The clock gives seconds since 2001-01-01 UTC; tests inject one.
#include "dictation/RecordingPanelPhase.h"
#include "dictation/RecordingPanelSource.h"
#include "settings/AppearanceSetting.h"
#include "settings/PreferenceStore.h"
#include "settings/RecordingWindowStyle.h"
#include "settings/ShortcutTrigger.h"
#include "ui/kit/ColorScheme.h"

#include <QObject>
#include <functional>
#include <optional>

namespace mivato {
class RecordingPanelModel : public QObject {
    Q_OBJECT
public:
    using LevelProvider = std::function<float()>;
    using Clock = std::function<double()>;

    RecordingPanelModel(LevelProvider dictationLevelProvider, PreferenceStore& preferences, Clock clock = {},
        QObject* parent = nullptr);

    RecordingPanelPhase phase() const { return phase_; }
    // Records the time when the phase changes to connecting.
    void setPhase(RecordingPanelPhase phase);
    std::optional<double> connectingEnteredAt() const { return connectingEnteredAt_; }

    const std::optional<ShortcutTrigger>& toggleTrigger() const { return toggleTrigger_; }
    const std::optional<ShortcutTrigger>& cancelTrigger() const { return cancelTrigger_; }
    const std::optional<QString>& notice() const { return notice_; }
    void setNotice(std::optional<QString> notice);
    RecordingWindowStyle style() const { return style_; }
    RecordingPanelSource source() const { return source_; }
    void setSource(RecordingPanelSource source);

    const LevelProvider& dictationLevelProvider() const { return dictationLevelProvider_; }
    const LevelProvider& callLevelProvider() const { return callLevelProvider_; }
    void setCallLevelProvider(LevelProvider provider);
    // The call's level while a call with its own provider is shown, else the microphone's.
    const LevelProvider& activeLevelProvider() const;

    std::function<void()> onStop;
    std::function<void()> onCancel;

    AppearanceSetting appearanceSetting() const { return appearanceSetting_; }
    ColorScheme colorScheme() const { return colorScheme_; }

    // Re-reads the shortcut hints (the call-recording binding while a call is
    // shown), the style and the appearance. `systemIsDark` answers for "system".
    void refreshFromPreferences(bool systemIsDark);

    double now() const { return clock_(); }
    PreferenceStore& preferences() const { return *preferences_; }

signals:
    void changed();

private:
    PreferenceStore* preferences_;
    Clock clock_;
    RecordingPanelPhase phase_ = RecordingPanelPhase::recording;
    std::optional<double> connectingEnteredAt_;
    std::optional<ShortcutTrigger> toggleTrigger_;
    std::optional<ShortcutTrigger> cancelTrigger_;
    std::optional<QString> notice_;
    RecordingWindowStyle style_ = RecordingWindowStyle::classic;
    RecordingPanelSource source_ = RecordingPanelSource::dictation;
    LevelProvider dictationLevelProvider_;
    LevelProvider callLevelProvider_;
    AppearanceSetting appearanceSetting_ = AppearanceSetting::system;
    ColorScheme colorScheme_ = ColorScheme::light;
};
} // namespace mivato
