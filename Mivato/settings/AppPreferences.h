#pragma once
// Typed access to every preference key, with each key's default and rules
// (legacy values, the volume clamp, validated language codes, JSON payloads).
// Keeps no state: every call reads or writes the store at once. No accessor
// fails; a value of the wrong kind reads as the key's default.
#include "base/AppLanguage.h"
#include "settings/AppearanceSetting.h"
#include "settings/HistoryRetention.h"
#include "settings/OnboardingStage.h"
#include "settings/PreferenceStore.h"
#include "settings/ProcessedFileID.h"
#include "settings/RecordingWindowStyle.h"
#include "settings/ShortcutBindings.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace mivato {
class AppPreferences {
public:
    static constexpr double defaultSoundEffectVolume = 0.7;

    explicit AppPreferences(PreferenceStore& store);

    PreferenceStore& store() const { return *store_; }

    // "hotkeyMode", written by earlier versions, is the shortcut step.
    OnboardingStage onboardingStage() const;
    void setOnboardingStage(OnboardingStage stage);
    bool onboardingCompleted() const;
    void setOnboardingCompleted(bool completed);

    std::optional<QString> activeModelIdentifier() const;
    void setActiveModelIdentifier(const std::optional<QString>& identifier);
    QStringList preparedModelIdentifiers() const;
    // Appends the identifier unless it is already listed.
    void markModelPrepared(const QString& modelIdentifier);
    // Model identifier → language code as stored; empty when any value is not a string.
    std::map<QString, QString> modelLanguages() const;
    // The model's code, lower-cased, when it is a Whisper language; else none
    // (automatic detection).
    std::optional<QString> modelLanguage(const QString& modelIdentifier) const;
    // Sets (unchanged, not lower-cased) or removes the model's entry, and
    // always writes the whole dictionary back.
    void setModelLanguage(const std::optional<QString>& code, const QString& modelIdentifier);

    // The stored choice when it is exactly one of the ten codes; none follows the system.
    std::optional<AppLanguage> interfaceLanguage() const;
    void setInterfaceLanguage(const std::optional<AppLanguage>& language);

    std::optional<QString> inputDeviceUID() const;
    void setInputDeviceUID(const std::optional<QString>& uid);

    // The built-in defaults when absent or not decodable.
    ShortcutBindings shortcutBindings() const;
    void setShortcutBindings(const ShortcutBindings& bindings);

    // "simple", "classic" or "off"; anything else reads as "simple".
    QString soundEffects() const;
    void setSoundEffects(const QString& style);
    // Clamped to 0…1 on reading and writing; 0.7 when absent.
    double soundEffectVolume() const;
    void setSoundEffectVolume(double volume);
    RecordingWindowStyle recordingWindow() const;
    void setRecordingWindow(RecordingWindowStyle style);
    // Dark when absent or unknown, not system.
    AppearanceSetting appearance() const;
    void setAppearance(AppearanceSetting appearance);

    HistoryRetention historyRetention() const;
    void setHistoryRetention(HistoryRetention retention);
    // "today", "thisWeek", "lastWeek", "thisMonth", "lastMonth" or "allTime";
    // anything else reads as "thisWeek".
    QString statsPeriod() const;
    void setStatsPeriod(const QString& period);

    std::optional<QString> watchedFolderPath() const;
    void setWatchedFolderPath(const std::optional<QString>& path);
    std::vector<FolderWatchLogic::ProcessedFileID> watchedFolderProcessedFiles() const;
    void setWatchedFolderProcessedFiles(const std::vector<FolderWatchLogic::ProcessedFileID>& files);

    // Lower-cased when a Whisper code; else none (detect the source language).
    std::optional<QString> translationSourceLanguage() const;
    void setTranslationSourceLanguage(const std::optional<QString>& code);
    // Lower-cased when a Whisper code; else "en".
    QString translationTargetLanguage() const;
    void setTranslationTargetLanguage(const QString& code);
    // "openrouter/free" when absent or empty.
    QString translationModel() const;
    void setTranslationModel(const QString& model);
    // The prompt as typed, unless it is blank (only white space and line breaks).
    std::optional<QString> translationPrompt() const;
    // A blank prompt or none removes the key.
    void setTranslationPrompt(const std::optional<QString>& prompt);

    bool mcpEnabled() const;
    void setMCPEnabled(bool enabled);
    bool mcpHistoryAccess() const;
    void setMCPHistoryAccess(bool allowed);
    bool callRecordingConsentShown() const;
    void setCallRecordingConsentShown(bool shown);

private:
    void setOptionalString(const char* key, const std::optional<QString>& value);

    PreferenceStore* store_;
};
} // namespace mivato
