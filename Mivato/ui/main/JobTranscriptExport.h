#pragma once
// A finished queue job's saved transcript handed out: looked up in the
// file-transcript store, saved as plain text, SubRip or WebVTT where the
// user chooses, or copied. The done rows of the transcribe screen show
// `exportMenu`; the Transcribe menu saves the same way. Every failure ends in
// one message through `onMessage`; a successful save or copy reports none
// (`std::nullopt`), and a cancelled dialog reports nothing at all.
//
//     auto* button = JobTranscriptExport::exportMenu(job, { .store = store, .dialogs = dialogs,
//         .onMessage = [model](std::optional<QString> message) { model->setExportMessage(message); } }, row);
//
// The store is read, and the chosen file written, off the GUI thread; the
// callbacks come back on it. GUI thread only.
#include "history/FileTranscriptRecord.h"
#include "queue/TranscriptionJob.h"
#include "ui/main/TranscriptExportLogic.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QWidget;

namespace mivato {
class FileDialogs;
class FileTranscriptStoring;
class GlassIconMenuButton;

namespace JobTranscriptExport {
struct Context {
    // None: every action answers that storage is not available.
    std::shared_ptr<FileTranscriptStoring> store;
    // Qt's when none is given.
    std::shared_ptr<FileDialogs> dialogs;
    // The dialogs' window; a reply for a destroyed parent is dropped.
    QPointer<QWidget> dialogParent;
    // A failure's message, or none after a successful save or copy.
    std::function<void(std::optional<QString>)> onMessage;
};

// The saved record, or the message that says why there is none.
using Lookup = std::variant<FileTranscriptRecord, QString>;

QCoro::Task<Lookup> lookUpTranscript(std::shared_ptr<FileTranscriptStoring> store, JobSource source);
QCoro::Task<void> exportTranscript(Context context, TranscriptionJob job, TranscriptExportLogic::Format format);
QCoro::Task<void> copyTranscript(Context context, TranscriptionJob job);
// The export button of a done job's row: the three formats, then "Copy Text".
GlassIconMenuButton* exportMenu(const TranscriptionJob& job, Context context, QWidget* parent);

// The save dialog's one filter for the format, "SubRip (.srt) (*.srt)".
QStringList nameFilters(TranscriptExportLogic::Format format);
// Writes `text` as UTF-8 through an atomic replace, off the GUI thread; the
// failure's message ("Couldn’t save the file: …") or none. A new file gets
// the mode the user's umask gives, an existing one keeps its own.
QCoro::Task<std::optional<QString>> writeFile(QString path, QString text);
// Asks where to save, then writes; `done` gets the write's outcome, and is
// not called when the user cancels.
void saveWithDialog(FileDialogs& dialogs, QWidget* parent, const QString& suggestedName,
    TranscriptExportLogic::Format format, QString text, std::function<void(std::optional<QString>)> done);
// "This transcript has no timing, so it can only be saved as plain text."
QString noTimingMessage();
} // namespace JobTranscriptExport
} // namespace mivato
