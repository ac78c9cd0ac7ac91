/*
 * Fixes the spelling of the stored keys in one place, so that code reading a preference and code
 * writing it meet under the same string. The strings are part of the stored data: after one is
 * changed, a value saved under the old spelling reads as absent. The constants are inline, so the
 * including files share one definition.
 */
#pragma once
// Every key the application stores in its preference domain.
namespace mivato::PreferenceKey {
// Holds the text from rawValue(OnboardingStage), so the enumerators' raw texts are stored data
// too.
inline constexpr const char* onboardingStage = "onboardingStage";
inline constexpr const char* onboardingCompleted = "onboardingCompleted";
inline constexpr const char* activeModelIdentifier = "activeModelIdentifier";
inline constexpr const char* preparedModelIdentifiers = "preparedModelIdentifiers";
inline constexpr const char* modelLanguages = "modelLanguages";
inline constexpr const char* interfaceLanguage = "interfaceLanguage";
inline constexpr const char* inputDeviceUID = "inputDeviceUID";
// Holds the JSON text that encodeShortcutBindings makes.
inline constexpr const char* shortcutBindings = "shortcutBindings";
inline constexpr const char* soundEffects = "soundEffects";
inline constexpr const char* soundEffectVolume = "soundEffectVolume";
// Holds the text from rawValue(RecordingWindowStyle), not the translated title.
inline constexpr const char* recordingWindow = "recordingWindow";
inline constexpr const char* appearance = "appearance";
inline constexpr const char* historyRetention = "historyRetention";
inline constexpr const char* statsPeriod = "statsPeriod";
inline constexpr const char* watchedFolderPath = "watchedFolderPath";
inline constexpr const char* watchedFolderProcessedFiles = "watchedFolderProcessedFiles";
inline constexpr const char* translationSourceLanguage = "translationSourceLanguage";
inline constexpr const char* translationTargetLanguage = "translationTargetLanguage";
inline constexpr const char* translationModel = "translationModel";
inline constexpr const char* translationPrompt = "translationPrompt";
inline constexpr const char* mcpEnabled = "mcpEnabled";
inline constexpr const char* mcpHistoryAccess = "mcpHistoryAccess";
inline constexpr const char* callRecordingConsentShown = "callRecordingConsentShown";
} // namespace mivato::PreferenceKey
