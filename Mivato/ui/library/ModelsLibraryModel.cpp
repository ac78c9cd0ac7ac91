/*
 * Keeps the library screen's state in maps keyed by model identifier and rebuilds the rows from
 * the store and the stored active identifier on each reload. Downloads, switches and removals run
 * as coroutines: they record a running state or clear an old failure, await the work, check that
 * this object still exists, then write the outcome and reload. They feed each other: a first
 * download ends in a switch, and removing the active model can end in a switch to the one that
 * takes its place. Listeners hear of state through changed(), and of the removal question through
 * pendingRemovalChanged().
 */
#include "ui/library/ModelsLibraryModel.h"

#include "base/ASRLanguageCatalogue.h"
#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/OffThread.h"
#include "settings/AppPreferences.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStorage.h"
#include "speech/models/ModelStore.h"
#include "ui/library/ModelStoreErrorMessage.h"

#include <QCoreApplication>

namespace mivato {
namespace {
QString recordingRefusal()
{
    return Localized::string("Mivato can’t switch models while a recording is in progress.");
}
} // namespace

// Languages are read here once and reload() leaves them alone; afterwards only selectLanguage
// changes them. The changed() sent by this first reload has no listener yet, so a view must draw
// itself once after connecting.
ModelsLibraryModel::ModelsLibraryModel(Inputs inputs, QObject* parent)
    : QObject(parent)
    , inputs_(std::move(inputs))
{
    reload();
    if (inputs_.languageProvider)
        for (const ModelDescriptor& model : inputs_.catalogue)
            if (const auto language = inputs_.languageProvider(model))
                selectedLanguages_[model.identifier] = *language;
}

std::int64_t ModelsLibraryModel::defaultLibrarySize()
{
    try {
        return ModelStorage().totalSize();
    } catch (const std::exception& error) {
        qCWarning(log::models).noquote() << "model folder size unreadable:" << error.what();
        return 0;
    }
}

std::optional<ASRLanguage> ModelsLibraryModel::defaultLanguage(
    PreferenceStore& preferences, const ModelDescriptor& model)
{
    const std::map<QString, QString> languages = AppPreferences(preferences).modelLanguages();
    const auto found = languages.find(model.identifier);
    if (found == languages.end())
        return std::nullopt;
    // Stored codes are lower-cased for the lookup, so a stored "EN" is looked up as "en".
    const auto entry = ASRLanguageCatalogue::entry(found->second.toLower());
    if (!entry)
        return std::nullopt;
    return entry->language;
}

void ModelsLibraryModel::defaultSetLanguage(
    PreferenceStore& preferences, const std::optional<ASRLanguage>& language, const ModelDescriptor& model)
{
    AppPreferences(preferences)
        .setModelLanguage(language ? std::optional<QString>(language->code) : std::nullopt, model.identifier);
}

std::optional<QString> ModelsLibraryModel::switchRefusal(bool isRecording, bool isSwitching)
{
    if (isRecording)
        return recordingRefusal();
    if (isSwitching)
        return Localized::string("Mivato is still getting another model ready.");
    return std::nullopt;
}

QString ModelsLibraryModel::languageSummary(const ModelDescriptor& model)
{
    if (model.languageNote)
        return *model.languageNote;
    if (model.languageCount == 1)
        return Localized::string("1 language");
    return Localized::string("%lld languages", { static_cast<long long>(model.languageCount) });
}

QString ModelsLibraryModel::removalMessage(
    const ModelDescriptor& model, bool wasActive, const QList<ModelDescriptor>& installed)
{
    if (!wasActive)
        return Localized::string("“%@” will be removed from this computer.", { model.displayName });
    QStringList sentences {
        Localized::string("Removing “%@” stops dictation from working until you pick another model. Your history "
                          "and settings stay.",
            { model.displayName }),
        Localized::string("Transcribing files and links stops as well — including watched folders and files "
                          "opened with Mivato."),
    };
    // Only the first other installed model is suggested: with A, B and C installed and A being
    // removed, the text names B.
    for (const ModelDescriptor& other : installed) {
        if (other.identifier != model.identifier) {
            sentences << Localized::string(
                "“%@” is already installed — make it active to keep dictating.", { other.displayName });
            break;
        }
    }
    return sentences.join(u' ');
}

QList<ModelDescriptor> ModelsLibraryModel::installedModels() const
{
    return inputs_.store ? inputs_.store->installedModels() : QList<ModelDescriptor> {};
}

bool ModelsLibraryModel::hasInstalledModel() const
{
    for (const ModelRow& row : rows_)
        if (row.isInstalled)
            return true;
    return false;
}

// Answers from the rows as the last reload left them, not from the store.
std::optional<ModelDescriptor> ModelsLibraryModel::activeModel() const
{
    for (const ModelRow& row : rows_)
        if (row.isActive)
            return row.descriptor;
    return std::nullopt;
}

ModelDownloadState ModelsLibraryModel::downloadState(const QString& identifier) const
{
    const auto found = downloadStates_.find(identifier);
    return found == downloadStates_.end() ? ModelDownloadState::idle() : found->second;
}

std::optional<ModelSwitchUIState> ModelsLibraryModel::switchState(const QString& identifier) const
{
    const auto found = switchStates_.find(identifier);
    if (found == switchStates_.end())
        return std::nullopt;
    return found->second;
}

std::optional<ASRLanguage> ModelsLibraryModel::selectedLanguage(const QString& identifier) const
{
    const auto found = selectedLanguages_.find(identifier);
    if (found == selectedLanguages_.end())
        return std::nullopt;
    return found->second;
}

QString ModelsLibraryModel::removalFailure(const QString& identifier) const
{
    const auto found = removalFailures_.find(identifier);
    return found == removalFailures_.end() ? QString() : found->second;
}

// Failed switches stay in the map so that their reason can be shown, so an entry alone does not
// mean a switch is under way.
bool ModelsLibraryModel::isSwitchingAny() const
{
    for (const auto& [identifier, state] : switchStates_)
        if (state.kind == ModelSwitchUIState::Kind::switching)
            return true;
    return false;
}

std::optional<QString> ModelsLibraryModel::makeActiveRefusal() const
{
    return switchRefusal(isRecording(), isSwitchingAny());
}

std::optional<QString> ModelsLibraryModel::removeRefusal(const ModelRow& row) const
{
    // The files of the model in use must stay while a recording or a file
    // job reads them.
    if (row.isActive && isRecording())
        return recordingRefusal();
    // The callbacks in Inputs may be unset, and calling an empty std::function throws, hence the
    // test before the call.
    if (row.isActive && inputs_.isQueueBusy && inputs_.isQueueBusy())
        return Localized::string("Mivato can’t switch models while files or links are being transcribed.");
    if (isSwitchingAny())
        return Localized::string("Mivato is still getting another model ready.");
    return std::nullopt;
}

// Computed from the current rows at each call, so the text follows a change of active model made
// while the question is open.
QString ModelsLibraryModel::pendingRemovalMessage() const
{
    if (!pendingRemoval_)
        return {};
    bool wasActive = false;
    QList<ModelDescriptor> installed;
    for (const ModelRow& row : rows_) {
        if (row.descriptor.identifier == pendingRemoval_->identifier)
            wasActive = row.isActive;
        if (row.isInstalled)
            installed << row.descriptor;
    }
    return removalMessage(*pendingRemoval_, wasActive, installed);
}

// Rows follow the catalogue's order, and an installed model outside the catalogue gets none.
// Clearing the vector destroys the old rows, so a reference taken from rows() must not be kept
// across a reload. Download, switch and failure states live in their own maps and survive it.
void ModelsLibraryModel::reload()
{
    const QList<ModelDescriptor> installed = installedModels();
    const std::optional<QString> stored
        = inputs_.activeModelIdentifierProvider ? inputs_.activeModelIdentifierProvider() : std::nullopt;
    const std::optional<ModelDescriptor> active = ModelDescriptor::resolve(stored, installed);
    rows_.clear();
    for (const ModelDescriptor& entry : inputs_.catalogue)
        rows_.push_back(ModelRow::make(entry, installed, active));
    totalSizeBytes_ = inputs_.librarySizeProvider ? inputs_.librarySizeProvider() : 0;
    emit changed();
}

void ModelsLibraryModel::download(const ModelDescriptor& model)
{
    if (!inputs_.store)
        return;
    // A QCoro task starts at once and goes on after its Task object is destroyed, so dropping it
    // here does not cancel the download. The coroutine takes its own copy of the descriptor, which
    // may come from a row that a reload destroys.
    auto downloading = runDownload(this, model);
    Q_UNUSED(downloading);
}

// Opens a new generation for the model, which makes this ticket the latest, and replaces an
// earlier failed or ready state with a fresh running one at 0.
ModelDownloadGeneration::Ticket ModelsLibraryModel::beginDownload(const QString& identifier)
{
    const ModelDownloadGeneration::Ticket ticket = generations_[identifier].begin();
    downloadStates_[identifier] = ModelDownloadState::running(DownloadPhase::listing(), 0);
    emit changed();
    return ticket;
}

// Reports are queued, so one can arrive after its download has ended; without the ticket test it
// would turn a ready card back into a running one.
void ModelsLibraryModel::reportProgress(
    ModelDownloadGeneration::Ticket ticket, DownloadPhase phase, double fraction, const QString& identifier)
{
    if (!generations_[identifier].accepts(ticket))
        return;
    downloadStates_[identifier] = ModelDownloadState::running(phase, fraction);
    emit changed();
}

void ModelsLibraryModel::finishDownload(
    ModelDownloadGeneration::Ticket ticket, const QString& identifier, ModelDownloadState outcome)
{
    ModelDownloadGeneration& generation = generations_[identifier];
    // A later press joined the same install; its own end sets the outcome.
    if (!generation.accepts(ticket))
        return;
    // Ending the ticket before the outcome is stored makes later reports under it fail the test in
    // reportProgress.
    generation.end(ticket);
    downloadStates_[identifier] = std::move(outcome);
    emit changed();
}

// Everything up to the first co_await runs inside the caller's call, where self is still set. The
// store is held by its own shared pointer, so it outlives this object if the screen closes during
// an install.
QCoro::Task<void> ModelsLibraryModel::runDownload(QPointer<ModelsLibraryModel> self, ModelDescriptor model)
{
    const std::shared_ptr<ModelStore> store = self->inputs_.store;
    const QString identifier = model.identifier;
    // Must be read before the install, after which the list would no longer be empty.
    const bool firstModel = store->installedModels().isEmpty();
    const ModelDownloadGeneration::Ticket ticket = self->beginDownload(identifier);

    // Each report reaches the GUI thread as a task of its own, in order.
    DownloadProgress progress = [self, ticket, identifier](DownloadPhase phase, double fraction) {
        // The context object is the application, not self: this lambda may run on a worker thread,
        // while the QPointer may be tested only on the GUI thread, where the object is destroyed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, identifier, phase, fraction] {
                if (self)
                    self->reportProgress(ticket, phase, fraction, identifier);
            },
            Qt::QueuedConnection);
    };
    std::exception_ptr failure;
    try {
        auto installing = ModelNetworkGate::withNetworkAccess(
            [store, model, progress]() { return store->install(model, progress); });
        co_await installing;
        // Verification sits in the same try block, so a model that fails it ends as a failed
        // download and is not made active.
        auto verifying = runOffThread([store, model] { store->verify(model); });
        co_await verifying;
    } catch (...) {
        failure = std::current_exception();
    }
    // The object may have been destroyed during either await, so self is tested before any further
    // use, on success and on failure alike.
    if (!self)
        co_return;
    if (failure) {
        const ModelStoreErrorMessage text = userMessage(asModelStoreError(failure));
        self->finishDownload(ticket, identifier, ModelDownloadState::failed(text.message, text.canRetry));
        self->reload();
        co_return;
    }
    self->finishDownload(ticket, identifier, ModelDownloadState::ready());
    // runSwitch ends with a reload whatever its outcome, so none is needed here. Until then,
    // unless something else reloads, the rows do not yet show the new model as installed.
    if (firstModel)
        self->makeActive(model);
    else
        self->reload();
}

// Does not ask makeActiveRefusal(); a caller that wants to honour a refusal asks it first.
void ModelsLibraryModel::makeActive(const ModelDescriptor& model)
{
    auto switching = runSwitch(this, model);
    Q_UNUSED(switching);
}

QCoro::Task<void> ModelsLibraryModel::runSwitch(QPointer<ModelsLibraryModel> self, ModelDescriptor model)
{
    const QString identifier = model.identifier;
    // Without the callback the model counts as never prepared, so the card shows a first
    // preparation.
    const bool prepared = self->inputs_.hasPreparedModel && self->inputs_.hasPreparedModel(model);
    self->switchStates_[identifier] = ModelSwitchUIState::switching(QDateTime::currentDateTimeUtc(), !prepared);
    emit self->changed();
    // This preset stands when no switchModel callback is set, and the card then shows it as the
    // reason of a failed switch.
    ModelSwitchOutcome outcome = ModelSwitchOutcome::prepareFailed(Localized::string("Model storage is unavailable."));
    if (self->inputs_.switchModel) {
        auto switching = self->inputs_.switchModel(model);
        outcome = co_await switching;
    }
    if (!self)
        co_return;
    // No entry means no switch to report, so success erases it. A failure stays until the next
    // switch to the same model overwrites it.
    if (outcome.which == ModelSwitchOutcome::Case::switched)
        self->switchStates_.erase(identifier);
    else
        self->switchStates_[identifier] = ModelSwitchUIState::failed(outcome.reason);
    self->reload();
}

// Only records the question and announces it; no file is touched until remove() is called.
void ModelsLibraryModel::requestRemoval(const ModelDescriptor& model)
{
    if (!inputs_.store)
        return;
    pendingRemoval_ = model;
    emit pendingRemovalChanged();
}

void ModelsLibraryModel::cancelRemoval()
{
    if (!pendingRemoval_)
        return;
    pendingRemoval_.reset();
    emit pendingRemovalChanged();
}

void ModelsLibraryModel::remove(const ModelDescriptor& model)
{
    cancelRemoval();
    auto removing = runRemoval(this, model);
    Q_UNUSED(removing);
}

QCoro::Task<void> ModelsLibraryModel::runRemoval(QPointer<ModelsLibraryModel> self, ModelDescriptor model)
{
    const QString identifier = model.identifier;
    // Taken before the await, because the reload below rebuilds the rows without the removed model
    // as the active one.
    bool wasActive = false;
    for (const ModelRow& row : self->rows_)
        if (row.descriptor.identifier == identifier)
            wasActive = row.isActive;
    self->removalFailures_.erase(identifier);
    std::optional<QString> failure;
    if (const std::shared_ptr<ModelStore> store = self->inputs_.store) {
        try {
            auto removing = runOffThread([store, model] { store->remove(model); });
            co_await removing;
        } catch (const std::exception& error) {
            failure = describeError(error);
        } catch (...) {
            // An empty string still counts as a failure, since the optional then holds a value;
            // only an unset one means success.
            failure = QString();
        }
    }
    if (!self)
        co_return;
    if (failure) {
        qCWarning(log::models).noquote() << "model removal failed:" << *failure;
        self->removalFailures_[identifier]
            = Localized::string("Couldn’t remove “%@”: %@", { model.displayName, *failure });
    }
    // A leftover ready or failed download state is dropped, so the card relies on the reloaded row
    // to tell whether the model is installed.
    self->downloadStates_[identifier] = ModelDownloadState::idle();
    self->reload();
    // The badge would name the fallback model while dictation still holds the
    // removed one: make the fallback the model dictation uses.
    if (!wasActive)
        co_return;
    // Must come after the reload, which decides the new active model. If A was active and B takes
    // over, dictation is switched to B; if the removal failed and A is still the active one, the
    // identifiers match and nothing is switched.
    if (const std::optional<ModelDescriptor> fallback = self->activeModel();
        fallback && fallback->identifier != identifier)
        self->makeActive(*fallback);
}

// An unset language erases the choice here and is passed on to setLanguage as it is. The map has
// to be updated along with the saved value, because reload() does not read languages again.
void ModelsLibraryModel::selectLanguage(const std::optional<ASRLanguage>& language, const ModelDescriptor& model)
{
    if (language)
        selectedLanguages_[model.identifier] = *language;
    else
        selectedLanguages_.erase(model.identifier);
    if (inputs_.setLanguage)
        inputs_.setLanguage(model, language);
    emit changed();
}
} // namespace mivato
