#include "base/Log.h"

namespace mivato::log {
// Debug output is on so that "info"-level lines reach the capture in tests and the journal.
Q_LOGGING_CATEGORY(audio, "app.mivato.Mivato.audio", QtDebugMsg)
Q_LOGGING_CATEGORY(callRecording, "app.mivato.Mivato.call-recording", QtDebugMsg)
Q_LOGGING_CATEGORY(mcpSocket, "app.mivato.Mivato.mcp-socket", QtDebugMsg)
Q_LOGGING_CATEGORY(timing, "app.mivato.Mivato.timing", QtDebugMsg)
Q_LOGGING_CATEGORY(guiStall, "app.mivato.Mivato.gui-stall", QtDebugMsg)
Q_LOGGING_CATEGORY(vocabulary, "app.mivato.Mivato.vocabulary", QtDebugMsg)
Q_LOGGING_CATEGORY(hotkey, "app.mivato.Mivato.hotkey", QtDebugMsg)
Q_LOGGING_CATEGORY(folderWatcher, "app.mivato.Mivato.folder-watcher", QtDebugMsg)
Q_LOGGING_CATEGORY(translation, "app.mivato.Mivato.translation", QtDebugMsg)
Q_LOGGING_CATEGORY(temporaryMedia, "app.mivato.Mivato.temporary-media", QtDebugMsg)
Q_LOGGING_CATEGORY(fileTranscription, "app.mivato.Mivato.file-transcription", QtDebugMsg)
Q_LOGGING_CATEGORY(environment, "app.mivato.Mivato.environment", QtDebugMsg)
Q_LOGGING_CATEGORY(delivery, "app.mivato.Mivato.delivery", QtDebugMsg)
Q_LOGGING_CATEGORY(secureInput, "app.mivato.Mivato.secure-input", QtDebugMsg)
Q_LOGGING_CATEGORY(recordingNotice, "app.mivato.Mivato.recording-notice", QtDebugMsg)
Q_LOGGING_CATEGORY(completionNotifier, "app.mivato.Mivato.completion-notifier", QtDebugMsg)
Q_LOGGING_CATEGORY(echoCancellation, "app.mivato.Mivato.echo-cancellation", QtDebugMsg)
Q_LOGGING_CATEGORY(dictation, "app.mivato.Mivato.dictation", QtDebugMsg)
Q_LOGGING_CATEGORY(relaunch, "app.mivato.Mivato.relaunch", QtDebugMsg)
Q_LOGGING_CATEGORY(singleInstance, "app.mivato.Mivato.single-instance", QtDebugMsg)
Q_LOGGING_CATEGORY(storage, "app.mivato.Mivato.storage", QtDebugMsg)
Q_LOGGING_CATEGORY(speech, "app.mivato.Mivato.speech", QtDebugMsg)
Q_LOGGING_CATEGORY(models, "app.mivato.Mivato.models", QtDebugMsg)
Q_LOGGING_CATEGORY(mcpClients, "app.mivato.Mivato.mcp-clients", QtDebugMsg)
} // namespace mivato::log
