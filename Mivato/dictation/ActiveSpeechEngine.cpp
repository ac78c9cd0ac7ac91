#include "dictation/ActiveSpeechEngine.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "dictation/AppState.h"
#include "dictation/DictationAssembly.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/RecordingPanelPresenting.h"
#include "dictation/SecureInputMonitor.h"
#include "platform/audio/AudioCapture.h"
#include "platform/audio/DeviceChangeOutcome.h"
#include "speech/engines/EngineFactories.h"
#include "speech/engines/SilenceGuardedASREngine.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace mivato {
struct DictationStartInFlight {
    bool running = true;
};

ActiveSpeechEngine::ActiveSpeechEngine(ActiveSpeechEngineInputs inputs, QObject* parent)
    : QObject(parent)
    , preferences_(inputs.preferences)
    , appState_(&inputs.appState)
    , dictation_(inputs.dictation)
    , panel_(inputs.panel)
    , isQueueBusy_(std::move(inputs.isQueueBusy))
    , engine_(std::move(inputs.engine))
    , engineFactory_(inputs.engineFactory ? std::move(inputs.engineFactory) : EngineFactory(makeDefaultEngine))
{
    // The engines may reach the network only while a download holds the gate
    // open, and none runs yet at start-up unless one was begun already.
    ModelNetworkGate::closeIfIdle();
    // The speech runtime is not checked here: opening it would map ONNX Runtime
    // into every start. The recognisers check it when a model of theirs is
    // loaded and report a missing or mismatched library as a prepare error.

    try {
        storage_.emplace();
    } catch (const std::exception&) {
        storage_.reset();
    }
    if (storage_)
        modelStore_
            = std::make_shared<CompositeModelStore>(*storage_, std::make_shared<ModelHubClient>(inputs.modelHub),
                inputs.modelCatalogue.value_or(ModelDescriptor::catalogue()));
}

ActiveSpeechEngine::~ActiveSpeechEngine() = default;

std::shared_ptr<ASREngine> ActiveSpeechEngine::makeDefaultEngine(
    const ModelDescriptor& descriptor, const ModelStorage& storage)
{
    const ModelFolderLayout layout(storage.baseDirectory());
    return std::make_shared<SilenceGuardedASREngine>(makeASREngine(descriptor, layout));
}

std::optional<ASRLanguage> ActiveSpeechEngine::activeModelLanguage() const
{
    if (!modelStore_)
        return std::nullopt;
    const std::optional<ModelDescriptor> model
        = ModelDescriptor::resolve(preferences_.activeModelIdentifier(), modelStore_->installedModels());
    if (!model)
        return std::nullopt;
    const std::optional<QString> code = preferences_.modelLanguage(model->identifier);
    return code ? std::optional<ASRLanguage>(ASRLanguage { *code }) : std::nullopt;
}

QCoro::Task<void> ActiveSpeechEngine::startDictation()
{
    if (dictation_.coordinator() && engine_)
        co_return;
    const QPointer<ActiveSpeechEngine> self(this);
    if (const std::shared_ptr<DictationStartInFlight> running = startInFlight_) {
        // A second caller (the onboarding try-out while the launch task
        // starts) waits for the start on its way instead of preparing a
        // second engine and a second coordinator.
        while (self && running->running)
            co_await qCoro(this, &ActiveSpeechEngine::dictationStartSettled);
        co_return;
    }
    const auto inFlight = std::make_shared<DictationStartInFlight>();
    startInFlight_ = inFlight;
    // Whatever ends the start, the callers waiting for it must resume: a
    // failure that escaped here once left the try-out and every model switch
    // waiting for good.
    std::optional<QString> failure;
    try {
        QCoro::Task<void> starting = runDictationStart();
        co_await std::move(starting);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    inFlight->running = false;
    if (!self)
        co_return;
    startInFlight_.reset();
    if (failure) {
        qCCritical(log::environment).noquote() << QStringLiteral("dictation failed to start: %1").arg(*failure);
        appState_->setLastError(Localized::string("Mivato could not start dictation."));
    }
    emit dictationStartSettled();
}

QCoro::Task<void> ActiveSpeechEngine::runDictationStart()
{
    if (!modelStore_ || !dictation_.history() || !storage_) {
        qCCritical(log::environment).noquote() << "dictation cannot start: model storage or history is unavailable";
        co_return;
    }
    const std::optional<ModelDescriptor> model
        = ModelDescriptor::resolve(preferences_.activeModelIdentifier(), modelStore_->installedModels());
    if (!model) {
        qCDebug(log::environment).noquote() << "dictation not started: no speech model is installed yet";
        // The shortcut still answers: a press says that no model is ready
        // instead of doing nothing.
        dictation_.startCoordinator(nullptr, panel_);
        co_return;
    }

    const QPointer<ActiveSpeechEngine> self(this);
    std::shared_ptr<ASREngine> engine;
    std::optional<QString> failure;
    try {
        engine = engineFactory_(*model, *storage_);
        QCoro::Task<void> preparing = engine->prepare();
        co_await std::move(preparing);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    if (!self)
        co_return;
    if (failure) {
        qCCritical(log::environment).noquote() << QStringLiteral("ASR engine failed to prepare: %1").arg(*failure);
        co_return;
    }
    if (engine_) {
        // A model switch built the pipeline meanwhile; its engine stays.
        QCoro::Task<void> unloading = engine->unload();
        co_await std::move(unloading);
        co_return;
    }

    engine_ = engine;
    preferences_.markModelPrepared(model->identifier);
    selectStoredInputDevice();
    dictation_.capture().onDeviceChange = [self](const DeviceChangeOutcome& outcome) {
        if (self)
            self->handleDeviceChange(outcome);
    };

    // The coordinator that answered presses before a model was installed
    // takes the engine; otherwise one is made now.
    DictationCoordinator* coordinator = dictation_.startCoordinator(engine, panel_);
    if (!coordinator)
        co_return;
    coordinator->setEngine(engine);
    SecureInputMonitor& secureInput = dictation_.secureInput();
    secureInput.onStateChange = [self](const SecureInputState& state) {
        if (self)
            self->handleSecureInputChange(state);
    };
    secureInput.start();
}

void ActiveSpeechEngine::selectStoredInputDevice()
{
    const std::optional<QString> stored = preferences_.inputDeviceUID();
    try {
        dictation_.capture().selectDevice(stored);
    } catch (const std::exception& error) {
        // A microphone unplugged since it was chosen must not stop dictation
        // from starting: the choice stays stored for when it comes back, and
        // each recording resolves the microphone of that moment.
        qCWarning(log::environment).noquote()
            << QStringLiteral("stored microphone not selected: %1").arg(describeError(error));
        appState_->setLastError(Localized::string(
            "Your chosen microphone is not connected. Connect it, or choose another one in Settings."));
    }
}

void ActiveSpeechEngine::handleDeviceChange(const DeviceChangeOutcome& outcome)
{
    if (outcome.kind == DeviceChangeOutcome::Kind::failed) {
        appState_->setLastError(outcome.message);
        return;
    }
    const QString name = outcome.deviceName ? *outcome.deviceName : Localized::string("a different microphone");
    panel_.showNotice(Localized::string("Your microphone changed — now recording on %@.", { name }));
}

void ActiveSpeechEngine::handleSecureInputChange(const SecureInputState& state)
{
    const std::optional<QString> explanation
        = SecureInputMonitor::explanation(state, preferences_.shortcutBindings().usesOnlyModifierTriggers());
    if (explanation) {
        appState_->setLastError(explanation);
        secureInputExplanation_ = explanation;
        return;
    }
    // Only the sentence this handler put there is taken back; a shortcut,
    // microphone or folder failure shown since then stays.
    if (secureInputExplanation_ && appState_->lastError() == secureInputExplanation_)
        appState_->setLastError(std::nullopt);
    secureInputExplanation_.reset();
}

QCoro::Task<void> ActiveSpeechEngine::unloadEngine()
{
    if (const std::shared_ptr<ASREngine> engine = engine_) {
        QCoro::Task<void> unloading = engine->unload();
        co_await std::move(unloading);
    }
    engine_.reset();
}

QCoro::Task<ModelSwitchOutcome> ActiveSpeechEngine::switchModel(ModelDescriptor descriptor)
{
    const QPointer<ActiveSpeechEngine> self(this);
    if (startInFlight_) {
        // A switch that overlapped a start would leave two engines and two
        // coordinators; it follows the start instead.
        QCoro::Task<void> waiting = startDictation();
        co_await std::move(waiting);
        if (!self)
            co_return ModelSwitchOutcome::prepareFailed(Localized::string("Model storage is unavailable."));
    }
    const QString busyRecording = Localized::string("Mivato can’t switch models while a recording is in progress.");
    if (appState_->recordingState() != RecordingState::idle)
        co_return ModelSwitchOutcome::recordingInProgress(busyRecording);
    if (isQueueBusy_ && isQueueBusy_())
        co_return ModelSwitchOutcome::queueBusy(
            Localized::string("Mivato can’t switch models while files or links are being transcribed."));
    if (!storage_)
        co_return ModelSwitchOutcome::prepareFailed(Localized::string("Model storage is unavailable."));
    if (dictation_.coordinator() && !dictation_.coordinator()->beginEngineSwap())
        co_return ModelSwitchOutcome::recordingInProgress(busyRecording);

    QCoro::Task<void> unloading = unloadEngine();
    co_await std::move(unloading);
    if (!self)
        co_return ModelSwitchOutcome::prepareFailed({});

    std::shared_ptr<ASREngine> engine;
    std::optional<QString> failure;
    try {
        engine = engineFactory_(descriptor, *storage_);
        QCoro::Task<void> preparing = engine->prepare();
        co_await std::move(preparing);
    } catch (const std::exception& error) {
        failure = describeError(error);
    }
    if (!self)
        co_return ModelSwitchOutcome::prepareFailed({});
    if (failure) {
        qCCritical(log::environment).noquote()
            << QStringLiteral("ASR engine failed to prepare during model switch: %1").arg(*failure);
        if (DictationCoordinator* coordinator = dictation_.coordinator())
            coordinator->endEngineSwap();
        co_return ModelSwitchOutcome::prepareFailed(
            Localized::string("Mivato could not load %@.", { descriptor.displayName }));
    }

    engine_ = engine;
    preferences_.setActiveModelIdentifier(descriptor.identifier);
    preferences_.markModelPrepared(descriptor.identifier);
    if (DictationCoordinator* coordinator = dictation_.coordinator()) {
        coordinator->setEngine(engine);
        coordinator->endEngineSwap();
    } else {
        dictation_.startCoordinator(engine, panel_);
    }
    co_return ModelSwitchOutcome::switched();
}
} // namespace mivato
