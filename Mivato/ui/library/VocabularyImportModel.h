#pragma once
// The state of the vocabulary import: which file is being read, the file
// waiting for the encoding confirmation, the problems and the report. The
// file is read, its encoding detected, its rows parsed, merged and saved off
// the GUI thread, and the import counts as running until the save is done;
// a result is applied only while its request is still the current one. Generations count up for the life of the model
// and never restart, so a late result of a superseded read can never pass for a newer request.
//
// GUI thread only.
#include "text/vocabulary/VocabularyImport.h"
#include "ui/library/VocabularyScreenModel.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <variant>

namespace mivato {
class VocabularyImportModel : public QObject {
    Q_OBJECT
public:
    struct Failed {
        QString message;
    };
    struct NeedsConfirmation {
        QByteArray data;
        QString reason;
    };
    using LoadOutcome = std::variant<Failed, NeedsConfirmation, VocabularyLogic::CSVParseResult>;
    // Reads and parses the file at a local path; runs off the GUI thread.
    using Loader = std::function<LoadOutcome(const QString& path)>;
    // Merges and saves the rows, off the GUI thread; the report to show, or none.
    using OnParsed = std::function<QCoro::Task<std::optional<QString>>(VocabularyParsedFile)>;

    struct PendingImport {
        QString name;
        QByteArray data;
        QString reason;
    };

    explicit VocabularyImportModel(OnParsed onParsed, Loader loader = load, QObject* parent = nullptr);

    static constexpr const char* exampleFileName = "mivato-vocabulary-example.csv";
    static QByteArray exampleFile();
    static LoadOutcome load(const QString& path);

    const QStringList& problems() const { return problems_; }
    const std::optional<QString>& report() const { return report_; }
    const std::optional<PendingImport>& pendingImport() const { return pendingImport_; }
    bool isImporting() const { return request_.has_value(); }

    // Dropped or chosen files; at most the first supported one is imported.
    void beginImport(const QList<QUrl>& urls);
    void importAnyway();
    void declineImport();
    void saveExampleFile(const QString& path);

signals:
    void changed();
    void pendingImportChanged();
    // A request's outcome was applied (or dropped as stale).
    void settled();

private:
    struct Request {
        qint64 generation = 0;
        QString name;
        std::variant<QString, PendingImport> work; // a path to read, or confirmed bytes
    };
    void start(Request request);
    void apply(const LoadOutcome& outcome, const QString& name);
    static QCoro::Task<> run(QPointer<VocabularyImportModel> self, Request request, Loader loader);

    OnParsed onParsed_;
    Loader loader_;
    QStringList problems_;
    std::optional<QString> report_;
    std::optional<PendingImport> pendingImport_;
    std::optional<Request> request_;
    qint64 lastGeneration_ = 0;
};
} // namespace mivato
