/*
 * Exports the saved transcript of a transcription job as a file or to the clipboard, from the
 * entries of a menu button. Both paths first look the transcript up in the store on the pool and
 * stop with a message if that fails. Export then renders the text, asks for a path and writes on
 * the pool; copying goes straight to the clipboard. Outcomes reach the caller through the
 * context's onMessage, where an empty optional stands for success.
 */
#include "ui/main/JobTranscriptExport.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/OffThread.h"
#include "history/FileTranscriptStoring.h"
#include "platform/files/AtomicFile.h"
#include "ui/kit/FileDialogs.h"
#include "ui/kit/GlassIconMenuButton.h"
#include "ui/main/TranscribeViewLogic.h"

#include <QClipboard>
#include <QGuiApplication>
#include <exception>

namespace mivato::JobTranscriptExport {
namespace {
void report(const Context& context, std::optional<QString> message)
{
    if (context.onMessage)
        context.onMessage(std::move(message));
}

// The context may bring its own dialogs; otherwise the system's are used.
FileDialogs& dialogsOf(const Context& context)
{
    return context.dialogs ? *context.dialogs : *FileDialogs::system();
}

bool needsCues(TranscriptExportLogic::Format format)
{
    return format != TranscriptExportLogic::Format::txt;
}
} // namespace

QString noTimingMessage()
{
    return Localized::string("This transcript has no timing, so it can only be saved as plain text.");
}

QStringList nameFilters(TranscriptExportLogic::Format format)
{
    return { TranscriptExportLogic::displayName(format) + QStringLiteral(" (*.")
        + TranscriptExportLogic::rawValue(format) + QLatin1Char(')') };
}

// Gives either a message to show or the record found. The store is taken as a shared pointer by
// value and copied into the task, so it stays alive until the pool has finished reading it, even
// if its other owners let go.
QCoro::Task<Lookup> lookUpTranscript(std::shared_ptr<FileTranscriptStoring> store, JobSource source)
{
    if (!store)
        co_return Lookup { Localized::string("Transcript storage is not available.") };
    // The whole store is read: off the GUI thread, and the search with it.
    auto reading = runOffThread([store, source]() -> Lookup {
        std::vector<FileTranscriptRecord> records;
        // A std::exception from the store is turned into a message here, inside the task, so the
        // waiting coroutine receives an ordinary Lookup.
        try {
            records = store->load();
        } catch (const std::exception& error) {
            return Lookup { Localized::string("Couldn’t read saved transcripts: %@", { describeError(error) }) };
        }
        if (auto found = TranscriptExportLogic::record(source, records))
            return Lookup { std::move(*found) };
        return Lookup { Localized::string(
            "No saved transcript found for “%@” yet.", { TranscribeViewLogic::sourceDisplayName(source) }) };
    });
    co_return co_await reading;
}

// Returns nothing on success and the message to show on failure. The text is encoded while the
// task is being built, so the pool only handles finished bytes.
QCoro::Task<std::optional<QString>> writeFile(QString path, QString text)
{
    auto writing = runOffThread([path, bytes = text.toUtf8()] {
        // The user's own file, wherever it was put: readable as the user's
        // umask says, not private like the application's stores.
        AtomicFile::Options options;
        options.newFile = AtomicFile::Options::NewFile::asUmaskGives;
        return AtomicFile::write(path, bytes, options);
    });
    const AtomicFile::Result result = co_await writing;
    if (result.ok)
        co_return std::nullopt;
    co_return Localized::string("Couldn’t save the file: %@", { result.error });
}

void saveWithDialog(FileDialogs& dialogs, QWidget* parent, const QString& suggestedName,
    TranscriptExportLogic::Format format, QString text, std::function<void(std::optional<QString>)> done)
{
    dialogs.chooseSaveFile(parent, QString(), suggestedName, nameFilters(format),
        [text = std::move(text), done = std::move(done)](std::optional<QUrl> url) {
            // On cancel, or for a URL that is not a local file, done is not called at all, so the
            // caller hears only about writes that were attempted.
            if (!url || !url->isLocalFile())
                return;
            // The coroutine lambda captures nothing and gets everything as parameters by value.
            // Captures would live in the temporary lambda object, which is gone once the coroutine
            // first suspends, whereas parameters are kept in the coroutine's own frame.
            [](QString path, QString text, std::function<void(std::optional<QString>)> done) -> QCoro::Task<void> {
                auto writing = writeFile(std::move(path), std::move(text));
                std::optional<QString> failure = co_await writing;
                done(std::move(failure));
            }(url->toLocalFile(), text, done);
        });
}

// The arguments are copies because the menu action that starts this returns at the first wait.
QCoro::Task<void> exportTranscript(Context context, TranscriptionJob job, TranscriptExportLogic::Format format)
{
    auto lookingUp = lookUpTranscript(context.store, job.source);
    Lookup lookup = co_await lookingUp;
    if (const auto* message = std::get_if<QString>(&lookup)) {
        report(context, *message);
        co_return;
    }
    const auto& record = std::get<FileTranscriptRecord>(lookup);
    // Subtitles without cues would be an empty file or a bare header: refuse
    // them rather than report an empty file as saved.
    if (needsCues(format) && TranscriptExportLogic::render(record).isEmpty()) {
        report(context, noTimingMessage());
        co_return;
    }
    // The text is rendered before the dialog opens, so the file gets the transcript as it was
    // looked up, however long the user takes. The callback holds its own copy of the context,
    // since this coroutine does not wait for the dialog's answer.
    saveWithDialog(dialogsOf(context), context.dialogParent, TranscriptExportLogic::fileName(job.source, format),
        format, TranscriptExportLogic::fileText(record, format),
        [context](std::optional<QString> failure) { report(context, std::move(failure)); });
}

QCoro::Task<void> copyTranscript(Context context, TranscriptionJob job)
{
    auto lookingUp = lookUpTranscript(context.store, job.source);
    Lookup lookup = co_await lookingUp;
    if (const auto* message = std::get_if<QString>(&lookup)) {
        report(context, *message);
        co_return;
    }
    // Reached only with a record, so a failed lookup leaves the clipboard as it was.
    QGuiApplication::clipboard()->setText(std::get<FileTranscriptRecord>(lookup).text);
    report(context, std::nullopt);
}

// Each entry keeps its own copies of the job and the context, so the menu does not depend on the
// caller's objects. The transcript is looked up when an entry is chosen, not when the menu is
// built, so one saved in between is found.
GlassIconMenuButton* exportMenu(const TranscriptionJob& job, Context context, QWidget* parent)
{
    std::vector<GlassMenuEntry> entries;
    for (const TranscriptExportLogic::Format format : TranscriptExportLogic::allFormats)
        entries.push_back(
            GlassMenuEntry::item(TranscriptExportLogic::displayName(format), std::nullopt, [context, job, format] {
                // The task object is dropped on purpose: a QCoro task runs on to its end without
                // its handle, and its outcome arrives through onMessage.
                auto task = exportTranscript(context, job, format);
                Q_UNUSED(task);
            }));
    entries.push_back(GlassMenuEntry::separator());
    entries.push_back(
        GlassMenuEntry::item(Localized::string("Copy Text"), QStringLiteral("doc.on.doc"), [context, job] {
            auto task = copyTranscript(context, job);
            Q_UNUSED(task);
        }));
    auto* button = new GlassIconMenuButton(QStringLiteral("square.and.arrow.up"), std::move(entries), parent);
    button->setAccessibleName(Localized::string("Export %@", { TranscribeViewLogic::sourceDisplayName(job.source) }));
    button->setToolTip(Localized::string("Save the transcript as TXT, SRT, or VTT — or copy the text"));
    return button;
}
} // namespace mivato::JobTranscriptExport
