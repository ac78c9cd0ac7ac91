#pragma once
// The dictation's speech engine: the model storage and library it is chosen
// from, the engine of the active model, and the two ways that engine comes
// in: the dictation start, which prepares the active model's engine and starts
// the coordinator over it, and the switch to another model that the model
// library asks for.
//
//     ActiveSpeechEngine speech({ .preferences = preferences, .appState = state, .dictation = dictation,
//         .panel = panel, .isQueueBusy = [&queue] { return queue.isBusy(); } });
//     auto starting = speech.startDictation();      // once onboarding is done
//     auto switching = speech.switchModel(descriptor);
//
// A start or switch that overlaps another waits for it, so there is never a
// second engine or coordinator. The coroutines hold the object through a
// QPointer and stop once it is gone.
//
// Thread rule: GUI thread only.
#include "settings/AppPreferences.h"
#include "speech/engines/ASREngine.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelStorage.h"
#include "speech/models/ModelSwitchOutcome.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace mivato {
class AppState;
class DictationAssembly;
class ModelStore;
class RecordingPanelPresenting;
struct ActiveSpeechEngineInputs;
struct DeviceChangeOutcome;
struct DictationStartInFlight;
struct SecureInputState;

class ActiveSpeechEngine : public QObject {
    Q_OBJECT
public:
    using EngineFactory = std::function<std::shared_ptr<ASREngine>(const ModelDescriptor&, const ModelStorage&)>;

    // Closes the engines' network gate unless a download holds it, checks the
    // speech library and opens the model storage; never fails.
    explicit ActiveSpeechEngine(ActiveSpeechEngineInputs inputs, QObject* parent = nullptr);
    ~ActiveSpeechEngine() override;

    // The family's engine over the model's folder, guarded against silent results.
    static std::shared_ptr<ASREngine> makeDefaultEngine(const ModelDescriptor& descriptor, const ModelStorage& storage);

    // Both absent when the models folder cannot be made.
    const std::optional<ModelStorage>& storage() const { return storage_; }
    const std::shared_ptr<ModelStore>& modelStore() const { return modelStore_; }
    const std::shared_ptr<ASREngine>& engine() const { return engine_; }
    const EngineFactory& engineFactory() const { return engineFactory_; }
    // The language the active model recognises in; none: detect it.
    std::optional<ASRLanguage> activeModelLanguage() const;

    // Prepares the active model's engine and starts the dictation coordinator
    // over it. Does nothing once a coordinator runs with an engine; a call made
    // while another start is on its way waits for that one.
    QCoro::Task<void> startDictation();
    // Replaces the engine with the given model's.
    QCoro::Task<ModelSwitchOutcome> switchModel(ModelDescriptor descriptor);

signals:
    // A dictation start ended, whatever its result; the waiting callers resume.
    void dictationStartSettled();

private:
    QCoro::Task<void> runDictationStart();
    QCoro::Task<void> unloadEngine();
    // Selects the stored microphone; a failure is logged and shown, never thrown.
    void selectStoredInputDevice();
    void handleDeviceChange(const DeviceChangeOutcome& outcome);
    void handleSecureInputChange(const SecureInputState& state);

    AppPreferences preferences_;
    AppState* appState_;
    DictationAssembly& dictation_;
    RecordingPanelPresenting& panel_;
    std::function<bool()> isQueueBusy_;
    std::shared_ptr<ASREngine> engine_;
    EngineFactory engineFactory_;
    std::optional<ModelStorage> storage_;
    std::shared_ptr<ModelStore> modelStore_;
    // The explanation the secure-input handler last put into lastError.
    std::optional<QString> secureInputExplanation_;
    // The start on its way, which later callers wait for.
    std::shared_ptr<DictationStartInFlight> startInFlight_;
};

struct ActiveSpeechEngineInputs {
    AppPreferences preferences;
    AppState& appState;
    // The coordinator, microphone and secure-input probe the start works with.
    DictationAssembly& dictation;
    // Where a changed microphone is named.
    RecordingPanelPresenting& panel;
    // An engine put into engine() as it is; none: the factory makes one at the start.
    std::shared_ptr<ASREngine> engine = {};
    // None: makeDefaultEngine.
    ActiveSpeechEngine::EngineFactory engineFactory = {};
    // Where the model library downloads from.
    ModelHubSettings modelHub = {};
    // The models the library offers; none: the built-in catalogue.
    std::optional<QList<ModelDescriptor>> modelCatalogue = {};
    // True while the transcription queue transcribes; no switch meanwhile.
    std::function<bool()> isQueueBusy = {};
};
} // namespace mivato
