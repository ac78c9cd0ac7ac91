/*
 * Collects what the panel shows: state pushed in by the setters, and shortcuts, style and
 * appearance pulled from the preferences by refreshFromPreferences(). Setters store first and emit
 * afterwards, so a directly connected listener reads the new value. The source steers both the
 * toggle shortcut and the level provider, but the shortcut follows just at the next refresh, while
 * the provider is chosen at each call.
 */
#include "ui/panel/RecordingPanelModel.h"

#include "settings/AppPreferences.h"
#include "ui/panel/RecordingPanelLogic.h"

namespace mivato {
namespace {
// An action without a binding gives nullopt. The trigger is returned by value, so it stays valid
// after a temporary bindings object is gone.
std::optional<ShortcutTrigger> triggerFor(const ShortcutBindings& bindings, ShortcutAction action)
{
    const auto found = bindings.bindings.find(action);
    if (found == bindings.bindings.end())
        return std::nullopt;
    return found->second;
}
} // namespace

RecordingPanelModel::RecordingPanelModel(
    LevelProvider dictationLevelProvider, PreferenceStore& preferences, Clock clock, QObject* parent)
    : QObject(parent)
    , preferences_(&preferences)
    , clock_(clock ? std::move(clock) : Clock(&RecordingPanelLogic::referenceSeconds))
    , dictationLevelProvider_(std::move(dictationLevelProvider))
{
    // The appearance is left out because the desktop's darkness is not known here; until the first
    // refresh the scheme stays light.
    const AppPreferences prefs(preferences);
    const ShortcutBindings bindings = prefs.shortcutBindings();
    toggleTrigger_ = triggerFor(bindings, ShortcutAction::toggleRecording);
    cancelTrigger_ = triggerFor(bindings, ShortcutAction::cancelRecording);
    style_ = prefs.recordingWindow();
}

void RecordingPanelModel::setPhase(RecordingPanelPhase phase)
{
    const RecordingPanelPhase previous = phase_;
    phase_ = phase;
    // Setting connecting again keeps the first time, so the grace period is not restarted. The
    // time also stays after the phase moves on, until connecting is entered anew.
    if (phase != previous && phase == RecordingPanelPhase::connecting)
        connectingEnteredAt_ = clock_();
    emit changed();
}

void RecordingPanelModel::setNotice(std::optional<QString> notice)
{
    notice_ = std::move(notice);
    emit changed();
}

void RecordingPanelModel::setSource(RecordingPanelSource source)
{
    source_ = source;
    emit changed();
}

void RecordingPanelModel::setCallLevelProvider(LevelProvider provider)
{
    callLevelProvider_ = std::move(provider);
    emit changed();
}

const RecordingPanelModel::LevelProvider& RecordingPanelModel::activeLevelProvider() const
{
    // A call without its own provider falls back to the dictation provider, which may itself be
    // empty if the constructor was given none.
    if (source_ == RecordingPanelSource::call && callLevelProvider_)
        return callLevelProvider_;
    return dictationLevelProvider_;
}

void RecordingPanelModel::refreshFromPreferences(bool systemIsDark)
{
    const AppPreferences prefs(*preferences_);
    // Reads source_, so setSource() has to run before this for the right shortcut to appear.
    toggleTrigger_ = triggerFor(prefs.shortcutBindings(),
        source_ == RecordingPanelSource::call ? ShortcutAction::callRecording : ShortcutAction::toggleRecording);
    cancelTrigger_ = triggerFor(prefs.shortcutBindings(), ShortcutAction::cancelRecording);
    style_ = prefs.recordingWindow();
    appearanceSetting_ = prefs.appearance();
    switch (appearanceSetting_) {
    case AppearanceSetting::light:
        colorScheme_ = ColorScheme::light;
        break;
    case AppearanceSetting::dark:
        colorScheme_ = ColorScheme::dark;
        break;
    case AppearanceSetting::system:
        colorScheme_ = systemIsDark ? ColorScheme::dark : ColorScheme::light;
        break;
    }
    // One signal after all the fields are set, so listeners don't see a new style with an old
    // colour scheme.
    emit changed();
}
} // namespace mivato
