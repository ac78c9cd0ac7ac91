#pragma once
// What every dictation engine over one recogniser does: prepare() loads and
// warms the recogniser up once and keeps it, transcribe() hands it the
// samples, unload() drops it. The work runs on the engine's own worker;
// isReady answers from any thread. The recogniser may be shared with other
// users of the same model files (LoadedModels), so unload() lets go of this
// engine's hold and the model is freed once no one else holds it. A
// failure to load becomes ASREngineError::prepareFailed, a failure to
// recognise ::transcriptionFailed, each with the underlying failure's text.
//
// An engine passes how it loads and how it recognises; they capture what they
// need by value, because the engine's own members would be gone before the
// worker here has ended.
//
//     class ExampleASREngine : public RecognizerEngine<ExampleRecognizer> {
//     public:
//         explicit ExampleASREngine(QString folder)
//             : RecognizerEngine(
//                 [folder] {
//                     auto recognizer = ExampleRecognizer::load(folder);
//                     recognizer->recognize(warmUpSilence());
//                     return recognizer;
//                 },
//                 [](ExampleRecognizer& recognizer, const std::vector<float>& samples,
//                     const std::optional<ASRLanguage>&) { return recognizer.recognize(samples); })
//         {
//         }
//     };
//
// Thread rule: prepare, transcribe and unload from a thread with an event
// loop; `load` and `recognize` run on the worker. Hidden state: the worker.
#include "base/LockedFlag.h"
#include "base/SerialWorker.h"
#include "base/SpeechSampleRate.h"
#include "speech/engines/ASREngine.h"
#include "speech/engines/ASREngineError.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mivato {
template <typename Recognizer> class RecognizerEngine : public ASREngine {
public:
    // Loads the recogniser and proves it with a first recognition; throws.
    // Shared, so an engine's header may leave the recogniser's type incomplete.
    using Load = std::function<std::shared_ptr<Recognizer>()>;
    // Recognises the samples with the loaded recogniser; throws.
    using Recognize = std::function<Transcript(
        Recognizer& recognizer, const std::vector<float>& samples, const std::optional<ASRLanguage>& language)>;

    bool isReady() const override { return readyFlag_.value(); }

    QCoro::Task<void> prepare() override
    {
        return worker_.call([this] {
            if (readyFlag_.value())
                return;
            try {
                recognizer_ = load_();
            } catch (const std::exception& error) {
                throw ASREngineError::prepareFailed(ASREngineError::detailOf(error));
            }
            readyFlag_.set(true);
        });
    }

    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override
    {
        return worker_.call([this, samples = std::move(samples), language] {
            if (!readyFlag_.value() || !recognizer_)
                throw ASREngineError::notPrepared();
            try {
                return recognize_(*recognizer_, samples, language);
            } catch (const std::exception& error) {
                throw ASREngineError::transcriptionFailed(ASREngineError::detailOf(error));
            }
        });
    }

    QCoro::Task<void> unload() override
    {
        return worker_.call([this] {
            recognizer_.reset();
            readyFlag_.set(false);
        });
    }

protected:
    RecognizerEngine(Load load, Recognize recognize)
        : load_(std::move(load))
        , recognize_(std::move(recognize))
    {
    }

    // 0.6 s of silence, the warm-up every engine runs once after loading.
    static std::vector<float> warmUpSilence() { return std::vector<float>(speechSampleRate * 6 / 10, 0.0f); }

private:
    const Load load_;
    const Recognize recognize_;
    LockedFlag readyFlag_;
    std::shared_ptr<Recognizer> recognizer_; // set on worker_ only
    SerialWorker worker_; // last: joins before the state above goes
};
} // namespace mivato
