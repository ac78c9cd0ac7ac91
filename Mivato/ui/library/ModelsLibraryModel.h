#pragma once
// The models library's state and operations: one row per catalogue model,
// each model's install and switch as it goes, the model waiting for the
// removal confirmation, the disk line and the recognition language of each
// model. The screen draws from it and calls its operations; it never reads
// the composition root, everything arrives through `Inputs`.
//
// Downloads and switches are tasks that may outlive the model: they reach it
// through a QPointer and drop their results once it is gone. Installs run
// through the store, which runs one install per model, so a second
// "Download" joins the running one; a download's progress reports count only
// while it is the model's latest and has not ended.
//
//     ModelsLibraryModel library(std::move(inputs));
//     connect(&library, &ModelsLibraryModel::changed, view, &View::refresh);
//     library.download(row.descriptor);
//
// GUI thread only; the store reports progress from any thread.
#include "base/ASRLanguage.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelSwitchOutcome.h"
#include "ui/library/ModelDownloadGeneration.h"
#include "ui/library/ModelDownloadState.h"
#include "ui/library/ModelRow.h"
#include "ui/library/ModelSwitchUIState.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace mivato {
class ModelStore;
class PreferenceStore;

class ModelsLibraryModel : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        // Null when the model folder could not be made: nothing is installed
        // and "Download" does nothing.
        std::shared_ptr<ModelStore> store;
        // The models listed, in order: the built-in catalogue as the
        // composition root knows it.
        QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
        // The stored "activeModelIdentifier".
        std::function<std::optional<QString>()> activeModelIdentifierProvider;
        // The shell's switch of the dictation model.
        std::function<QCoro::Task<ModelSwitchOutcome>(ModelDescriptor)> switchModel;
        std::function<bool()> isRecording;
        // A file or link job is preparing or running.
        std::function<bool()> isQueueBusy;
        std::function<bool(const ModelDescriptor&)> hasPreparedModel;
        std::function<std::int64_t()> librarySizeProvider;
        std::function<std::optional<ASRLanguage>(const ModelDescriptor&)> languageProvider;
        // Saves a model's language; none clears it.
        std::function<void(const ModelDescriptor&, const std::optional<ASRLanguage>&)> setLanguage;
    };

    explicit ModelsLibraryModel(Inputs inputs, QObject* parent = nullptr);

    // The defaults the main window passes.
    // Bytes under the model folder; 0 when it cannot be read.
    static std::int64_t defaultLibrarySize();
    // The model's entry of "modelLanguages", lower-cased, when it is a known
    // recognition language; none when absent, unknown or when any entry of
    // the dictionary is not text.
    static std::optional<ASRLanguage> defaultLanguage(PreferenceStore& preferences, const ModelDescriptor& model);
    // Sets or removes the model's entry of "modelLanguages".
    static void defaultSetLanguage(
        PreferenceStore& preferences, const std::optional<ASRLanguage>& language, const ModelDescriptor& model);

    // Texts.
    // Why "Make active" is refused now; none when it is not. Recording wins.
    static std::optional<QString> switchRefusal(bool isRecording, bool isSwitching);
    // The note, else "1 language" or "<n> languages".
    static QString languageSummary(const ModelDescriptor& model);
    static QString removalMessage(
        const ModelDescriptor& model, bool wasActive, const QList<ModelDescriptor>& installed);

    // State.
    const std::vector<ModelRow>& rows() const { return rows_; }
    std::int64_t totalSizeBytes() const { return totalSizeBytes_; }
    bool hasStore() const { return inputs_.store != nullptr; }
    bool hasInstalledModel() const;
    ModelDownloadState downloadState(const QString& identifier) const;
    std::optional<ModelSwitchUIState> switchState(const QString& identifier) const;
    std::optional<ASRLanguage> selectedLanguage(const QString& identifier) const;
    // Why the last removal of the model failed; empty when it did not.
    QString removalFailure(const QString& identifier) const;
    const std::optional<ModelDescriptor>& pendingRemoval() const { return pendingRemoval_; }
    bool isSwitchingAny() const;
    bool isRecording() const { return inputs_.isRecording && inputs_.isRecording(); }
    // Why "Make active" of the row is refused now; none when it is not.
    std::optional<QString> makeActiveRefusal() const;
    // Why "Remove" of the row is refused now: a switch under way, or, for the
    // model dictation uses, a recording or a busy queue.
    std::optional<QString> removeRefusal(const ModelRow& row) const;
    // The confirmation's message for the pending removal.
    QString pendingRemovalMessage() const;

    // Operations.
    void reload();
    // Starts an install of the model (or joins the one running).
    void download(const ModelDescriptor& model);
    // Starts a switch of dictation to the model.
    void makeActive(const ModelDescriptor& model);
    void requestRemoval(const ModelDescriptor& model);
    void cancelRemoval();
    // Removes the model's files (off the GUI thread) and reads the rows again.
    void remove(const ModelDescriptor& model);
    void selectLanguage(const std::optional<ASRLanguage>& language, const ModelDescriptor& model);

    // A progress report of download `ticket`; dropped unless that download
    // is the model's latest and still running.
    void reportProgress(
        ModelDownloadGeneration::Ticket ticket, DownloadPhase phase, double fraction, const QString& identifier);

    // Starts a download of the model, for tests that hold the reports back.
    ModelDownloadGeneration::Ticket beginDownload(const QString& identifier);
    void finishDownload(ModelDownloadGeneration::Ticket ticket, const QString& identifier, ModelDownloadState outcome);

signals:
    void changed();
    void pendingRemovalChanged();

private:
    static QCoro::Task<void> runDownload(QPointer<ModelsLibraryModel> self, ModelDescriptor model);
    static QCoro::Task<void> runSwitch(QPointer<ModelsLibraryModel> self, ModelDescriptor model);
    static QCoro::Task<void> runRemoval(QPointer<ModelsLibraryModel> self, ModelDescriptor model);
    QList<ModelDescriptor> installedModels() const;
    std::optional<ModelDescriptor> activeModel() const;

    Inputs inputs_;
    std::vector<ModelRow> rows_;
    std::int64_t totalSizeBytes_ = 0;
    std::map<QString, ModelDownloadState> downloadStates_;
    std::map<QString, ModelDownloadGeneration> generations_;
    std::map<QString, ModelSwitchUIState> switchStates_;
    std::map<QString, ASRLanguage> selectedLanguages_;
    std::map<QString, QString> removalFailures_;
    std::optional<ModelDescriptor> pendingRemoval_;
};
} // namespace mivato
