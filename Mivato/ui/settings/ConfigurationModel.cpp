/*
 * Holds the state behind the Configuration page and carries the user's choices to the preference
 * store and the injected services. The preference setters update the cached value first, then the
 * store, then emit a signal. The store reports each write back to reread(), which compares it with
 * the cached value, so the page's own writes end there while writes from elsewhere reach the page.
 * Device, update and login item states come from the inputs, which may be empty.
 */
#include "ui/settings/ConfigurationModel.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "dictation/SoundEffectPlaying.h"
#include "settings/PreferenceKey.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace mivato {
namespace {
std::optional<QString> nameOf(const std::optional<AudioInputDevice>& device)
{
    return device ? std::optional<QString>(device->name) : std::nullopt;
}

// Where the autostart entry lives; the failure text sends the user there.
QString autostartFolder()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    const QString home = QDir::homePath();
    // The slash in the test keeps /home/user2 from matching the home /home/user. With that home,
    // /home/user/.config/autostart is shown as ~/.config/autostart.
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}
} // namespace

// The preference store is dereferenced unchecked, so it must not be null. The other initialisers
// read from the moved-in inputs and the store reference, so those two members have to be declared
// first in the class. The launch-at-login state is not read here but in
// refreshApplicationSection().
ConfigurationModel::ConfigurationModel(ConfigurationInputs inputs, QObject* parent)
    : QObject(parent)
    , inputs_(std::move(inputs))
    , preferences_(*inputs_.preferences)
    , permissions_(std::make_unique<PermissionsService>(inputs_.permissionProbes))
    , bindings_(preferences_.shortcutBindings())
    , appearance_(preferences_.appearance())
    , recordingWindow_(preferences_.recordingWindow())
    , interfaceLanguage_(preferences_.interfaceLanguage())
    , deviceUID_(preferences_.inputDeviceUID())
    , historyRetention_(preferences_.historyRetention())
    , soundEffects_(soundEffectStyleFromStored(preferences_.soundEffects()))
    , soundEffectVolume_(preferences_.soundEffectVolume())
{
    if (inputs_.availableDevices)
        devices_ = inputs_.availableDevices();
    if (inputs_.currentDevice)
        resolvedDeviceName_ = nameOf(inputs_.currentDevice());
    if (UpdateChecking* updates = updater())
        automaticUpdates_ = updates->automaticallyChecksForUpdates();

    // The store may be written from another thread; its keys are read again here.
    connect(inputs_.preferences, &PreferenceStore::changed, this, &ConfigurationModel::reread, Qt::QueuedConnection);
    if (inputs_.deviceListChanges) {
        connect(inputs_.deviceListChanges, &AudioCapture::deviceListChanges, this,
            [this](const std::vector<AudioInputDevice>& devices) { setDevices(devices); });
    }
    connect(&bindings_, &RecorderBindings::written, this, [this](const ShortcutBindings& value) {
        // Stored before the callback, so that a callback reading the preferences finds the new
        // bindings.
        preferences_.setShortcutBindings(value);
        if (inputs_.onHotkeyChanged)
            inputs_.onHotkeyChanged();
    });
    connect(&slot_, &RecordingSlot::changed, this, [this] {
        // An action in the slot means that a row is recording, so emptying the slot reports false.
        if (inputs_.onRecordingShortcutChanged)
            inputs_.onRecordingShortcutChanged(slot_.action().has_value());
    });
    connect(permissions_.get(), &PermissionsService::statusesChanged, this, &ConfigurationModel::accessibilityChanged);
}

// The report travels through the lambda connected to slot_ in the constructor, which uses both
// slot_ and inputs_. It has to happen in the body, while the members still exist.
ConfigurationModel::~ConfigurationModel()
{
    // The page goes while a row records: the global shortcuts come back.
    if (slot_.action())
        slot_.set(std::nullopt);
}

// Follows four keys and ignores the rest. The value is read from the store now, not carried by the
// signal, so when two quick writes set light and then dark, both queued calls find dark and at
// most one signal follows.
void ConfigurationModel::reread(const QString& key)
{
    if (key == QLatin1String(PreferenceKey::appearance)) {
        const AppearanceSetting stored = preferences_.appearance();
        if (stored != appearance_) {
            appearance_ = stored;
            emit appearanceChanged();
        }
    } else if (key == QLatin1String(PreferenceKey::recordingWindow)) {
        const RecordingWindowStyle stored = preferences_.recordingWindow();
        if (stored != recordingWindow_) {
            recordingWindow_ = stored;
            emit recordingWindowChanged();
        }
    } else if (key == QLatin1String(PreferenceKey::interfaceLanguage)) {
        const std::optional<AppLanguage> stored = preferences_.interfaceLanguage();
        if (stored != interfaceLanguage_) {
            interfaceLanguage_ = stored;
            emit interfaceLanguageChanged();
        }
    } else if (key == QLatin1String(PreferenceKey::shortcutBindings)) {
        bindings_.replace(preferences_.shortcutBindings());
    }
}

void ConfigurationModel::setAppearance(AppearanceSetting appearance)
{
    if (appearance == appearance_)
        return;
    appearance_ = appearance;
    preferences_.setAppearance(appearance);
    emit appearanceChanged();
}

void ConfigurationModel::setRecordingWindow(RecordingWindowStyle style)
{
    if (style == recordingWindow_)
        return;
    recordingWindow_ = style;
    preferences_.setRecordingWindow(style);
    emit recordingWindowChanged();
}

void ConfigurationModel::chooseDevice(const std::optional<QString>& uid)
{
    // Set before the attempt and kept when it fails, so the user's choice stays visible beside the
    // reason. Clearing the old failure first means a success leaves none behind.
    deviceUID_ = uid;
    deviceFailure_.reset();
    try {
        if (inputs_.selectDevice)
            inputs_.selectDevice(uid);
    } catch (const Error& error) {
        // The stored choice stays; capture keeps what it had.
        deviceFailure_ = error.localizedDescription();
    } catch (const std::exception& error) {
        deviceFailure_ = QString::fromUtf8(error.what());
    }
    // Asked after the attempt, failed or not, so the name is that of the device capture really
    // uses.
    if (inputs_.currentDevice)
        resolvedDeviceName_ = nameOf(inputs_.currentDevice());
    emit deviceStateChanged();
}

void ConfigurationModel::setDevices(std::vector<AudioInputDevice> devices)
{
    devices_ = std::move(devices);
    // A fresh list can mean that the system default moved to another device, so the name is
    // resolved again.
    resolvedDeviceName_ = inputs_.currentDevice ? nameOf(inputs_.currentDevice()) : std::nullopt;
    emit devicesChanged();
}

bool ConfigurationModel::showsAccessibilityWarning() const
{
    return permissions_->accessibilityStatus() != PermissionStatus::authorized;
}

QString ConfigurationModel::inexpressibleTriggersNote() const
{
    // The qualifier is needed: without it the name would find this member function, which takes no
    // argument, and hide the free one.
    return mivato::inexpressibleTriggersNote(inputs_.inputBackend);
}

void ConfigurationModel::setSoundEffects(SoundEffectStyle style)
{
    if (style == soundEffects_)
        return;
    soundEffects_ = style;
    preferences_.setSoundEffects(rawValue(style));
    // Played after the style is stored, so a player that reads the preference previews the new
    // style.
    if (inputs_.sounds)
        inputs_.sounds->play(SoundCue::start);
    emit soundChanged();
}

void ConfigurationModel::setSoundEffectVolume(double volume)
{
    // Values outside the range are pulled to its ends: 1.3 becomes 1.0 and -0.2 becomes 0.0. There
    // is no check for an equal value, so each call stores, plays the cue and signals.
    soundEffectVolume_ = std::clamp(volume, 0.0, 1.0);
    preferences_.setSoundEffectVolume(soundEffectVolume_);
    if (inputs_.sounds)
        inputs_.sounds->play(SoundCue::start);
    emit soundChanged();
}

void ConfigurationModel::setInterfaceLanguage(const std::optional<AppLanguage>& language)
{
    // No language is a choice of its own here: going from a language to none is stored and
    // announced, none to none is not.
    if (language == interfaceLanguage_)
        return;
    interfaceLanguage_ = language;
    preferences_.setInterfaceLanguage(language);
    emit interfaceLanguageChanged();
}

UpdateChecking* ConfigurationModel::updater() const
{
    // Asked anew on each call, so a controller that appears later is found. Callers must handle
    // null, which stands for a missing closure as well as a missing controller.
    return inputs_.updates ? inputs_.updates() : nullptr;
}

bool ConfigurationModel::canCheckForUpdates() const
{
    UpdateChecking* updates = updater();
    return updates && updates->canCheckForUpdates();
}

void ConfigurationModel::checkForUpdates()
{
    // The controller raises the application before its check, as for the window menu.
    if (UpdateChecking* updates = updater())
        updates->checkForUpdates();
    emit applicationChanged();
}

void ConfigurationModel::setAutomaticUpdates(bool enabled)
{
    UpdateChecking* updates = updater();
    if (!updates || enabled == automaticUpdates_)
        return;
    automaticUpdates_ = enabled;
    updates->setAutomaticallyChecksForUpdates(enabled);
    emit applicationChanged();
}

void ConfigurationModel::setLaunchAtLogin(bool enabled)
{
    if (!inputs_.loginItem)
        return;
    try {
        // When this throws, the next two lines are skipped, so the new state and the cleared
        // reason stand for success alone. An equal value is passed on too, so a request can be
        // repeated.
        inputs_.loginItem->setEnabled(enabled);
        launchAtLogin_ = enabled;
        loginItemFailure_.reset();
    } catch (const std::exception&) {
        // The switch shows the real state again; that reset is no change of
        // the user's, so the reason stays until one of theirs succeeds.
        loginItemFailure_ = Localized::string("Your desktop didn’t let Mivato change this. Check that the autostart "
                                              "folder %@ exists and can be written, then try again.",
            { autostartFolder() });
        launchAtLogin_ = inputs_.loginItem->isEnabled();
    }
    emit applicationChanged();
}

void ConfigurationModel::setHistoryRetention(HistoryRetention retention)
{
    if (retention == historyRetention_)
        return;
    historyRetention_ = retention;
    preferences_.setHistoryRetention(retention);
    // Runs after the store has the new period, so a callback that reads it there sees the new one.
    if (inputs_.onHistoryRetentionChanged)
        inputs_.onHistoryRetentionChanged();
    emit applicationChanged();
}

// Reads the live states again, since both can change outside this page; a missing service counts
// as off. An earlier login item failure is left in place.
void ConfigurationModel::refreshApplicationSection()
{
    UpdateChecking* updates = updater();
    automaticUpdates_ = updates && updates->automaticallyChecksForUpdates();
    launchAtLogin_ = inputs_.loginItem && inputs_.loginItem->isEnabled();
    emit applicationChanged();
}

QString ConfigurationModel::updateCheckCaption() const
{
    return Localized::string(
        "Mivato checks %@ once a day and always asks before installing anything.", { inputs_.updateFeedHost });
}
} // namespace mivato
