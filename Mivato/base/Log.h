#pragma once
// Logging categories, one per component, all under "app.mivato.Mivato".
// Levels: error -> qCCritical, default -> qCInfo, info -> qCDebug.
#include <QLoggingCategory>

namespace mivato::log {
Q_DECLARE_LOGGING_CATEGORY(audio)
Q_DECLARE_LOGGING_CATEGORY(callRecording)
Q_DECLARE_LOGGING_CATEGORY(mcpSocket)
Q_DECLARE_LOGGING_CATEGORY(timing)
// The GUI-thread watchdog's stall reports.
Q_DECLARE_LOGGING_CATEGORY(guiStall)
Q_DECLARE_LOGGING_CATEGORY(vocabulary)
Q_DECLARE_LOGGING_CATEGORY(hotkey)
Q_DECLARE_LOGGING_CATEGORY(folderWatcher)
Q_DECLARE_LOGGING_CATEGORY(translation)
Q_DECLARE_LOGGING_CATEGORY(temporaryMedia)
Q_DECLARE_LOGGING_CATEGORY(fileTranscription)
Q_DECLARE_LOGGING_CATEGORY(environment)
Q_DECLARE_LOGGING_CATEGORY(delivery)
Q_DECLARE_LOGGING_CATEGORY(secureInput)
Q_DECLARE_LOGGING_CATEGORY(recordingNotice)
Q_DECLARE_LOGGING_CATEGORY(completionNotifier)
Q_DECLARE_LOGGING_CATEGORY(echoCancellation)
Q_DECLARE_LOGGING_CATEGORY(dictation)
Q_DECLARE_LOGGING_CATEGORY(relaunch)
Q_DECLARE_LOGGING_CATEGORY(singleInstance)
// Components of the stores and engines that log under their own names.
Q_DECLARE_LOGGING_CATEGORY(storage)
Q_DECLARE_LOGGING_CATEGORY(speech)
Q_DECLARE_LOGGING_CATEGORY(models)
// What the MCP screen found for each client.
Q_DECLARE_LOGGING_CATEGORY(mcpClients)
} // namespace mivato::log
