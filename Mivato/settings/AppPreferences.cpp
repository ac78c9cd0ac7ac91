/*
 * Converts between the raw entries of a PreferenceStore and typed settings. A getter fetches one
 * entry, decodes or checks it where the setting has a fixed form, and puts a default or none in
 * place of what is absent or not recognised. Checking sits mostly on the reading side: language
 * codes, the sound style and the statistics period are written as given and judged when read,
 * while the volume and the translation prompt are checked in both directions. Optional settings
 * share one rule, that "no value" means the key is absent. Lists and dictionaries are read whole,
 * changed in a copy and written back whole.
 */
#include "settings/AppPreferences.h"

#include "base/ASRLanguageCatalogue.h"
#include "settings/PreferenceKey.h"

#include <algorithm>
#include <cmath>

namespace mivato {
namespace {
const QString legacyShortcutStage = QStringLiteral("hotkeyMode");
const QString defaultTranslationModel = QStringLiteral("openrouter/free");

// Lower-cases before the lookup, so a stored "EN" reads as "en". An absent value and a code
// outside the catalogue both give none, which leaves each caller to choose its own fallback.
std::optional<QString> whisperCode(const std::optional<QString>& stored)
{
    if (!stored)
        return std::nullopt;
    const QString code = stored->toLower();
    if (!ASRLanguageCatalogue::whisperCodes().contains(code))
        return std::nullopt;
    return code;
}

// Compares exactly, with case: for the sound style a stored "Classic" matches nothing and reads as
// "simple". The fallback is not checked against the allowed list, so a caller must pass one that
// belongs to it.
QString oneOf(const std::optional<QString>& stored, std::initializer_list<const char*> allowed, const char* fallback)
{
    if (stored) {
        for (const char* value : allowed) {
            if (*stored == QLatin1String(value))
                return *stored;
        }
    }
    return QString::fromLatin1(fallback);
}

// Trimming happens on a copy, so the text itself keeps its outer spaces. An empty string counts as
// blank too.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}
} // namespace

// Only the address is kept, so the store must outlive this object.
AppPreferences::AppPreferences(PreferenceStore& store)
    : store_(&store)
{
}

OnboardingStage AppPreferences::onboardingStage() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::onboardingStage);
    if (!stored)
        return OnboardingStage::welcome;
    // Tested ahead of the general lookup, because a text that lookup does not know sends the
    // person back to the welcome step.
    if (*stored == legacyShortcutStage)
        return OnboardingStage::shortcut;
    return onboardingStageFromRawValue(*stored).value_or(OnboardingStage::welcome);
}

void AppPreferences::setOnboardingStage(OnboardingStage stage)
{
    store_->setString(PreferenceKey::onboardingStage, rawValue(stage));
}

bool AppPreferences::onboardingCompleted() const
{
    return store_->boolean(PreferenceKey::onboardingCompleted);
}

void AppPreferences::setOnboardingCompleted(bool completed)
{
    store_->setBoolean(PreferenceKey::onboardingCompleted, completed);
}

std::optional<QString> AppPreferences::activeModelIdentifier() const
{
    return store_->string(PreferenceKey::activeModelIdentifier);
}

void AppPreferences::setActiveModelIdentifier(const std::optional<QString>& identifier)
{
    setOptionalString(PreferenceKey::activeModelIdentifier, identifier);
}

QStringList AppPreferences::preparedModelIdentifiers() const
{
    return store_->stringArray(PreferenceKey::preparedModelIdentifiers).value_or(QStringList());
}

// Reads the list, extends the copy and writes it back. With "a" stored, marking "b" writes "a",
// "b" in that order; marking "a" again returns early and leaves the store untouched, so no change
// is announced.
void AppPreferences::markModelPrepared(const QString& modelIdentifier)
{
    QStringList prepared = preparedModelIdentifiers();
    if (prepared.contains(modelIdentifier))
        return;
    prepared.append(modelIdentifier);
    store_->setStringArray(PreferenceKey::preparedModelIdentifiers, prepared);
}

std::map<QString, QString> AppPreferences::modelLanguages() const
{
    return store_->stringDictionary(PreferenceKey::modelLanguages).value_or(std::map<QString, QString>());
}

std::optional<QString> AppPreferences::modelLanguage(const QString& modelIdentifier) const
{
    const std::map<QString, QString> languages = modelLanguages();
    const auto it = languages.find(modelIdentifier);
    // A model without an entry and an entry that is no Whisper code look the same to the caller.
    // The raw text stays visible through modelLanguages().
    return it == languages.end() ? std::nullopt : whisperCode(it->second);
}

void AppPreferences::setModelLanguage(const std::optional<QString>& code, const QString& modelIdentifier)
{
    std::map<QString, QString> languages = modelLanguages();
    // Having no code is expressed by a missing entry, not by an empty string. Entries of other
    // models are carried over from the copy just read.
    if (code)
        languages[modelIdentifier] = *code;
    else
        languages.erase(modelIdentifier);
    store_->setStringDictionary(PreferenceKey::modelLanguages, languages);
}

std::optional<AppLanguage> AppPreferences::interfaceLanguage() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::interfaceLanguage);
    return stored ? appLanguageFromCode(*stored) : std::nullopt;
}

void AppPreferences::setInterfaceLanguage(const std::optional<AppLanguage>& language)
{
    // The explicit optional gives both branches of the conditional one type. Without a language
    // the key is removed, and the getter then reports none.
    setOptionalString(
        PreferenceKey::interfaceLanguage, language ? std::optional<QString>(languageCode(*language)) : std::nullopt);
}

std::optional<QString> AppPreferences::inputDeviceUID() const
{
    return store_->string(PreferenceKey::inputDeviceUID);
}

void AppPreferences::setInputDeviceUID(const std::optional<QString>& uid)
{
    setOptionalString(PreferenceKey::inputDeviceUID, uid);
}

ShortcutBindings AppPreferences::shortcutBindings() const
{
    const std::optional<QByteArray> data = store_->data(PreferenceKey::shortcutBindings);
    if (!data)
        return ShortcutBindings::defaults();
    // Bytes that do not decode are treated like an absent entry, but they stay in the store until
    // the next setShortcutBindings.
    return decodeShortcutBindings(*data).value_or(ShortcutBindings::defaults());
}

void AppPreferences::setShortcutBindings(const ShortcutBindings& bindings)
{
    store_->setData(PreferenceKey::shortcutBindings, encodeShortcutBindings(bindings));
}

QString AppPreferences::soundEffects() const
{
    return oneOf(store_->string(PreferenceKey::soundEffects), { "simple", "classic", "off" }, "simple");
}

void AppPreferences::setSoundEffects(const QString& style)
{
    store_->setString(PreferenceKey::soundEffects, style);
}

double AppPreferences::soundEffectVolume() const
{
    const std::optional<double> stored = store_->number(PreferenceKey::soundEffectVolume);
    // The clamp on reading covers values that did not come through the setter, such as an edited
    // settings file: 1.5 reads as 1.0 and -0.2 as 0.0. The default is used only when there is no
    // number at all.
    return stored ? std::clamp(*stored, 0.0, 1.0) : defaultSoundEffectVolume;
}

void AppPreferences::setSoundEffectVolume(double volume)
{
    // Must come before the clamp: every comparison with NaN is false, so std::clamp would hand it
    // through unchanged. Returning here keeps the previous volume. An infinite value needs no such
    // test, as it clamps to 0.0 or 1.0.
    if (std::isnan(volume))
        return;
    store_->setNumber(PreferenceKey::soundEffectVolume, std::clamp(volume, 0.0, 1.0));
}

RecordingWindowStyle AppPreferences::recordingWindow() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::recordingWindow);
    // The inner conditional turns an absent entry into none, the same result as an unknown raw
    // value, so a single value_or serves both cases. The appearance and history retention getters
    // are built the same way.
    return (stored ? recordingWindowStyleFromRawValue(*stored) : std::nullopt).value_or(RecordingWindowStyle::classic);
}

void AppPreferences::setRecordingWindow(RecordingWindowStyle style)
{
    store_->setString(PreferenceKey::recordingWindow, rawValue(style));
}

AppearanceSetting AppPreferences::appearance() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::appearance);
    return (stored ? appearanceSettingFromRawValue(*stored) : std::nullopt).value_or(AppearanceSetting::dark);
}

void AppPreferences::setAppearance(AppearanceSetting appearance)
{
    store_->setString(PreferenceKey::appearance, rawValue(appearance));
}

HistoryRetention AppPreferences::historyRetention() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::historyRetention);
    // Falling back to forever means that an unreadable choice never leads to a cut-off date, and
    // so gives no ground for dropping entries.
    return (stored ? historyRetentionFromRawValue(*stored) : std::nullopt).value_or(HistoryRetention::forever);
}

void AppPreferences::setHistoryRetention(HistoryRetention retention)
{
    store_->setString(PreferenceKey::historyRetention, rawValue(retention));
}

QString AppPreferences::statsPeriod() const
{
    return oneOf(store_->string(PreferenceKey::statsPeriod),
        { "today", "thisWeek", "lastWeek", "thisMonth", "lastMonth", "allTime" }, "thisWeek");
}

void AppPreferences::setStatsPeriod(const QString& period)
{
    store_->setString(PreferenceKey::statsPeriod, period);
}

std::optional<QString> AppPreferences::watchedFolderPath() const
{
    return store_->string(PreferenceKey::watchedFolderPath);
}

void AppPreferences::setWatchedFolderPath(const std::optional<QString>& path)
{
    setOptionalString(PreferenceKey::watchedFolderPath, path);
}

std::vector<FolderWatchLogic::ProcessedFileID> AppPreferences::watchedFolderProcessedFiles() const
{
    const std::optional<QByteArray> data = store_->data(PreferenceKey::watchedFolderProcessedFiles);
    if (!data)
        return {};
    // Absent and undecodable data both give an empty list, so a caller cannot tell a first run
    // from a damaged entry.
    return FolderWatchLogic::decodeProcessedFiles(*data).value_or(std::vector<FolderWatchLogic::ProcessedFileID>());
}

void AppPreferences::setWatchedFolderProcessedFiles(const std::vector<FolderWatchLogic::ProcessedFileID>& files)
{
    store_->setData(PreferenceKey::watchedFolderProcessedFiles, FolderWatchLogic::encodeProcessedFiles(files));
}

std::optional<QString> AppPreferences::translationSourceLanguage() const
{
    return whisperCode(store_->string(PreferenceKey::translationSourceLanguage));
}

void AppPreferences::setTranslationSourceLanguage(const std::optional<QString>& code)
{
    setOptionalString(PreferenceKey::translationSourceLanguage, code);
}

QString AppPreferences::translationTargetLanguage() const
{
    // Shares the check with the source language but has to end in a usable code, so a missing or
    // unknown one becomes the catalogue's default instead of none.
    return whisperCode(store_->string(PreferenceKey::translationTargetLanguage))
        .value_or(ASRLanguageCatalogue::defaultTranslationTarget());
}

void AppPreferences::setTranslationTargetLanguage(const QString& code)
{
    store_->setString(PreferenceKey::translationTargetLanguage, code);
}

QString AppPreferences::translationModel() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::translationModel);
    // The test for presence comes first, since an empty optional must not be dereferenced. A model
    // name is otherwise passed on without any check.
    return stored && !stored->isEmpty() ? *stored : defaultTranslationModel;
}

void AppPreferences::setTranslationModel(const QString& model)
{
    store_->setString(PreferenceKey::translationModel, model);
}

std::optional<QString> AppPreferences::translationPrompt() const
{
    const std::optional<QString> stored = store_->string(PreferenceKey::translationPrompt);
    // The setter never stores a blank prompt, but the store can be filled by other means, so the
    // test is repeated here.
    if (!stored || isBlank(*stored))
        return std::nullopt;
    return stored;
}

void AppPreferences::setTranslationPrompt(const std::optional<QString>& prompt)
{
    // The prompt is stored untrimmed: " Be brief " keeps both spaces, while a prompt of only
    // spaces and line breaks removes the key.
    setOptionalString(PreferenceKey::translationPrompt, prompt && !isBlank(*prompt) ? prompt : std::nullopt);
}

bool AppPreferences::mcpEnabled() const
{
    return store_->boolean(PreferenceKey::mcpEnabled);
}

void AppPreferences::setMCPEnabled(bool enabled)
{
    store_->setBoolean(PreferenceKey::mcpEnabled, enabled);
}

bool AppPreferences::mcpHistoryAccess() const
{
    return store_->boolean(PreferenceKey::mcpHistoryAccess);
}

void AppPreferences::setMCPHistoryAccess(bool allowed)
{
    store_->setBoolean(PreferenceKey::mcpHistoryAccess, allowed);
}

bool AppPreferences::callRecordingConsentShown() const
{
    return store_->boolean(PreferenceKey::callRecordingConsentShown);
}

void AppPreferences::setCallRecordingConsentShown(bool shown)
{
    store_->setBoolean(PreferenceKey::callRecordingConsentShown, shown);
}

// Keeps absence and emptiness apart: none deletes the key, while an empty string is stored as a
// real value. The getters rely on this, as they take a missing key for "not chosen".
void AppPreferences::setOptionalString(const char* key, const std::optional<QString>& value)
{
    if (value)
        store_->setString(key, *value);
    else
        store_->remove(key);
}
} // namespace mivato
