/*
 * Takes an import from the dropped or chosen URLs to a report or a list of problems. beginImport
 * picks a file, start makes it the current request, and run loads it on another thread and then
 * continues with the model's state. Parsed rows go to onParsed_ and the other outcomes to apply. A
 * file of uncertain encoding is parked in pendingImport_ until importAnyway sends its bytes
 * through start again or declineImport drops it.
 */
#include "ui/library/VocabularyImportModel.h"

#include "base/Localized.h"
#include "base/OffThread.h"
#include "text/TextEncodingDetector.h"
#include "text/vocabulary/VocabularyImportFile.h"
#include "ui/library/VocabularyViewLogic.h"

#include <QFileInfo>
#include <QSaveFile>

namespace mivato {
namespace {
QString notImported(const QString& name)
{
    return QStringLiteral("\u201C%1\u201D was not imported.").arg(name);
}

QString notImported(const QString& name, const QString& reason)
{
    return notImported(name) + u' ' + reason;
}
} // namespace

VocabularyImportModel::VocabularyImportModel(OnParsed onParsed, Loader loader, QObject* parent)
    : QObject(parent)
    , onParsed_(std::move(onParsed))
    , loader_(std::move(loader))
{
}

QByteArray VocabularyImportModel::exampleFile()
{
    // The sample covers the forms a row can take: "OpenAI," leaves the replacement empty, and a
    // replacement that contains a comma is quoted. The Cyrillic rows are encoded explicitly as
    // UTF-8.
    return QByteArrayLiteral("word,replacement\n"
                             "mivato,Mivato\n"
                             "OpenAI,\n"
                             "speech to text,speech-to-text\n"
                             "best regards,\"Best regards, Nora\"\n")
        + QStringLiteral("мивато,Mivato\nнейронка,нейросеть\n").toUtf8();
}

VocabularyImportModel::LoadOutcome VocabularyImportModel::load(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // The size the file system reports decides before a byte is read; the
    // bounded read below holds the limit for a file that grows meanwhile.
    const QFileInfo info(path);
    // A file of exactly the limit passes. A path that doesn't exist or isn't a regular file skips
    // this check and is left to the read below.
    if (info.exists() && info.isFile() && info.size() > VocabularyLogic::importSizeLimit)
        return Failed { notImported(name, VocabularyLogic::fileTooLargeMessage(VocabularyLogic::importSizeLimit)) };
    VocabularyImportFile::Result read = VocabularyImportFile::read(path);
    if (const auto* refused = std::get_if<VocabularyLogic::CSVRejected>(&read))
        return Failed { notImported(name, refused->message) };
    const QByteArray& bytes = std::get<QByteArray>(read);
    const TextEncodingDetector::Outcome encoding = TextEncodingDetector::detect(bytes);
    // The bytes travel with the question, so a confirmed import parses what was examined here and
    // doesn't read the file again.
    if (const auto* uncertain = std::get_if<TextEncodingDetector::Uncertain>(&encoding))
        return NeedsConfirmation { bytes, uncertain->message };
    return VocabularyLogic::parseImportFile(bytes, encoding, false);
}

void VocabularyImportModel::beginImport(const QList<QUrl>& urls)
{
    problems_.clear();
    report_.reset();
    const VocabularyViewLogic::DropOutcome outcome
        = VocabularyViewLogic::dropOutcome(urls, VocabularyViewLogic::supportedExtensions());
    if (outcome.rejectionMessage)
        problems_ << *outcome.rejectionMessage;
    // Emitted even if no file was accepted, so that views drop the old report and show the
    // rejection.
    emit changed();
    if (!outcome.accepted)
        return;
    start({ 0, outcome.accepted->fileName(), outcome.accepted->toLocalFile() });
}

void VocabularyImportModel::importAnyway()
{
    if (!pendingImport_)
        return;
    // The pending import is moved out and cleared before the signal, so listeners already see it
    // as answered.
    PendingImport pending = std::move(*pendingImport_);
    pendingImport_.reset();
    emit pendingImportChanged();
    const QString name = pending.name;
    start({ 0, name, std::move(pending) });
}

void VocabularyImportModel::declineImport()
{
    if (!pendingImport_)
        return;
    problems_ << notImported(pendingImport_->name);
    pendingImport_.reset();
    emit pendingImportChanged();
    emit changed();
}

void VocabularyImportModel::start(Request request)
{
    // The newest number wins: if request 1 is still loading when request 2 starts, 1 no longer
    // matches request_ and its result is dropped.
    request.generation = ++lastGeneration_;
    request_ = request;
    emit changed();
    run(this, std::move(request), loader_);
}

// Static, with its parameters taken by value, because the model can be destroyed while the
// coroutine is suspended. The worker uses only its own copies of the work and the loader.
QCoro::Task<> VocabularyImportModel::run(QPointer<VocabularyImportModel> self, Request request, Loader loader)
{
    auto work = runOffThread([work = request.work, loader]() -> LoadOutcome {
        if (const auto* path = std::get_if<QString>(&work))
            return loader(*path);
        const auto& confirmed = std::get<PendingImport>(work);
        return VocabularyLogic::parseImportFile(
            confirmed.data, TextEncodingDetector::Uncertain { confirmed.reason }, true);
    });
    const LoadOutcome outcome = co_await work;
    // The screen may be gone, or a newer request may have taken over.
    const auto superseded
        = [&] { return !self || !self->request_ || self->request_->generation != request.generation; };
    // A stale run must leave request_ alone, since that may belong to a newer import. It only
    // reports that it has settled.
    if (superseded()) {
        if (self)
            emit self->settled();
        co_return;
    }
    const auto* parsed = std::get_if<VocabularyLogic::CSVParseResult>(&outcome);
    const auto* rows = parsed ? std::get_if<VocabularyLogic::CSVParsed>(parsed) : nullptr;
    if (rows && self->onParsed_) {
        // Still importing while the rows are merged and saved.
        auto merging = self->onParsed_(VocabularyParsedFile { rows->rows, rows->skipped });
        const std::optional<QString> report = co_await merging;
        // Checked again because the merge was a second suspension. Only the report is dropped
        // here; the merge itself is not undone.
        if (superseded()) {
            if (self)
                emit self->settled();
            co_return;
        }
        // Cleared before the signals, so isImporting() is already false when listeners ask.
        self->request_.reset();
        self->report_ = report;
        emit self->changed();
        emit self->settled();
        co_return;
    }
    self->request_.reset();
    self->apply(outcome, request.name);
    emit self->settled();
}

void VocabularyImportModel::apply(const LoadOutcome& outcome, const QString& name)
{
    if (const auto* failed = std::get_if<Failed>(&outcome)) {
        // load has already put the file name into this message, whereas a rejection by the parser
        // gets it below.
        problems_ << failed->message;
    } else if (const auto* confirmation = std::get_if<NeedsConfirmation>(&outcome)) {
        pendingImport_ = PendingImport { name, confirmation->data, confirmation->reason };
        emit changed();
        emit pendingImportChanged();
        return;
    } else {
        const auto& parsed = std::get<VocabularyLogic::CSVParseResult>(outcome);
        // Parsed rows were handed to `onParsed_` before.
        if (const auto* rejected = std::get_if<VocabularyLogic::CSVRejected>(&parsed))
            problems_ << notImported(name, rejected->message);
    }
    emit changed();
}

void VocabularyImportModel::saveExampleFile(const QString& path)
{
    problems_.clear();
    QSaveFile file(path);
    const QByteArray bytes = exampleFile();
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // existing file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        report_ = Localized::string("Example file saved as “%@”.", { QFileInfo(path).fileName() });
    } else {
        report_.reset();
        problems_ = QStringList { Localized::string("Couldn’t save the example file: %@", { file.errorString() }) };
    }
    emit changed();
}
} // namespace mivato
