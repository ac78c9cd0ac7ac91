/*
 * Runs a dictation as a chain of coroutines between hotkey events and the pasted text. A press is
 * admitted at once and given a new token; capture, finishing and cancelling are then queued on the
 * event loop. Finishing collects samples, or takes over a recognition begun at a pending release,
 * then cleans the text, optionally translates it, stores it as pending, pastes it and updates the
 * stored outcome. The steps share the session fields of the coordinator, and after a wait they
 * compare their token with the active one. Clearing those fields is therefore what ends a session,
 * whichever step is still waiting.
 */
#include "dictation/DictationCoordinator.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "base/Log.h"
#include "base/SpeechSampleRate.h"
#include "dictation/AppState.h"
#include "dictation/HotkeyMonitor.h"
#include "dictation/RecordingPanelPresenting.h"
#include "dictation/SoundEffectPlaying.h"
#include "history/TranscriptStoring.h"
#include "platform/audio/AudioCapture.h"
#include "speech/engines/ASREngine.h"
#include "text/TextPostProcessing.h"
#include "text/translation/TextTranslating.h"
#include "text/translation/TranslationFailure.h"
#include "text/translation/TranslationLogic.h"
#include "text/translation/TranslationResponseLogic.h"

#include <QDateTime>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <utility>

namespace mivato {
namespace {
// The minimum below multiplies by 3 before dividing by 10, since 3 / 10 alone is 0 in integer
// arithmetic. A rate of 16000 would give 4800 samples.
constexpr std::size_t sampleRate = speechSampleRate;
// 0.3 s: shorter recordings are mostly a tap on the shortcut.
constexpr std::size_t minimumSamples = sampleRate * 3 / 10;

// An empty name counts as no name, so a history record holds either a usable name or nothing.
std::optional<QString> nameOf(const std::optional<TargetApplication>& target)
{
    if (!target || target->name.isEmpty())
        return std::nullopt;
    return target->name;
}

// What the engine made of some samples, or why it made nothing.
struct Recognition {
    // Decides between success and failure: recognizedText reads the failure text just when this is
    // empty.
    std::optional<Transcript> transcript;
    QString failure;
};
} // namespace

// A recognition of the samples up to a push-to-talk release, begun while the
// release check still runs.
struct DictationCoordinator::EarlyRecognition {
    // The session the samples belong to; takeEarlyRecognition drops the recognition when it is
    // asked for another one.
    std::int64_t token = 0;
    // How many samples the engine was given, and so the index in the finished recording from which
    // soundAfter listens for more speech.
    std::size_t sampleCount = 0;
    QCoro::Task<Recognition> recognizing;
};

// The awaiting steps. Each holds the coordinator only through a QPointer and
// looks at it again after every wait, so a coordinator destroyed meanwhile is
// never touched.
struct DictationCoordinator::Steps {
    using Self = QPointer<DictationCoordinator>;

    // The parameters are taken by value because a coroutine keeps copies of them in its frame,
    // where a reference could dangle after the first wait. A QCoro task starts running when it is
    // called, so the lines before the first co_await still stand under the caller's check of self.
    static QCoro::Task<void> startCapture(Self self, std::int64_t token)
    {
        auto starting = self->services_.capture.start();
        std::optional<AudioSession> session;
        QString failure;
        try {
            session = co_await starting;
        } catch (const std::exception& error) {
            failure = describeError(error);
        }
        // The failure is logged even when the session has ended meanwhile, but just the session
        // that asked for the capture is failed. If session 4 was cancelled and 5 has begun, a late
        // failure of 4 must not end 5.
        if (!session) {
            qCCritical(log::dictation).noquote() << QStringLiteral("failed to start capture: %1").arg(failure);
            if (self && self->isCurrent(token))
                self->fail(ShortcutTrialFailure::microphoneUnavailable,
                    "Mivato could not start recording from your microphone.");
            co_return;
        }
        if (self && self->isCurrent(token) && session->deviceWasSubstituted) {
            std::optional<QString> deviceName;
            if (session->appliedDevice)
                deviceName = session->appliedDevice->name;
            self->services_.panel.showNotice(deviceSubstitutedNotice(deviceName));
        }
    }

    // Touches no coordinator, so a recognition whose session is dropped runs
    // out on its own.
    static QCoro::Task<Recognition> recognize(
        std::shared_ptr<ASREngine> engine, std::vector<float> samples, std::optional<ASRLanguage> language)
    {
        // The engine pointer lives in this coroutine's frame, so the engine stays alive until its
        // transcription ends even if setEngine replaces it meanwhile.
        auto transcribing = engine->transcribe(std::move(samples), language);
        Recognition recognition;
        try {
            recognition.transcript = co_await transcribing;
        } catch (const std::exception& error) {
            // The error is turned into data here, so it can wait inside an early recognition until
            // finishSession asks for it.
            recognition.failure = describeError(error);
        }
        co_return recognition;
    }

    static QCoro::Task<void> finishSession(Self self)
    {
        // Both a key release and the panel's or menu's stop lead here. The session is known to
        // exist when the two optionals are compared, so equality means that this very session is
        // already being finished.
        if (!self || !self->activeSession_ || self->finishingSession_ == self->activeSession_)
            co_return;
        const std::int64_t token = *self->activeSession_;
        // Set before the first wait, so that a second call arriving during any later wait is
        // turned away by the check above.
        self->finishingSession_ = token;
        self->services_.appState.setRecordingState(RecordingState::processing);
        self->services_.sounds.play(SoundCue::stop);
        self->services_.panel.setPhase(RecordingPanelPhase::processing);
        // A try-out pastes nothing and needs no preparation. After an early recognition,
        // handleReleasePending has already called prepare for this session, so it can run twice
        // for one paste.
        if (!self->trialSink_)
            self->services_.delivery.prepare();

        std::size_t sampleCount = 0;
        QCoro::Task<Recognition> recognizing;
        if (std::unique_ptr<EarlyRecognition> early = self->takeEarlyRecognition(token)) {
            // The release was confirmed: its samples are already being
            // recognised, and the capture only has to close.
            auto closing = closedCapture(self);
            // Empty when closing the capture failed; the early recognition is then used as it is.
            std::optional<std::vector<float>> finished = co_await closing;
            if (!self || !self->isCurrent(token))
                co_return;
            if (finished && soundAfter(*finished, early->sampleCount)) {
                // The voice went on past the samples taken at the release (a
                // last syllable, or audio the sound server still held): the
                // whole recording is recognised, as without the early start.
                sampleCount = finished->size();
                // The size was read before this move, as the vector's contents are given away
                // here. The early recognition is left behind, and its result is not read.
                recognizing = recognize(self->engine_, std::move(*finished), self->language());
            } else {
                // The full length includes the silent tail recorded during the release check, so
                // the stored duration covers the whole recording. If closing failed, the count
                // taken at the release stands in.
                sampleCount = finished ? finished->size() : early->sampleCount;
                recognizing = std::move(early->recognizing);
            }
        } else {
            auto collecting = capturedSamples(self, token);
            std::optional<std::vector<float>> samples = co_await collecting;
            // An empty result means that capturedSamples has already failed the session or found
            // it gone, so there is nothing left to report here.
            if (!samples || !self)
                co_return;
            sampleCount = samples->size();
            recognizing = recognize(self->engine_, std::move(*samples), self->language());
        }
        auto cleaning = recognizedText(self, token, std::move(recognizing));
        const std::optional<QString> text = co_await cleaning;
        if (!text || !self)
            co_return;
        // The sink is looked up now and not at the press, so setting or clearing it during a
        // recording changes where that recording goes.
        if (self->trialSink_) {
            // A try-out only shows the text: no translation, record or paste.
            const TrialSink sink = self->trialSink_;
            // The session is cleared before the sink runs, so the sink finds the coordinator idle.
            // It is called through a local copy, so it may clear or replace the stored sink
            // without destroying the function being run.
            self->resetSession();
            sink(ShortcutTrialResult(*text));
            co_return;
        }
        auto delivering = translateAndDeliver(self, token, *text, sampleCount);
        co_await delivering;
    }

    // Closes the stream of a capture whose samples were taken before and
    // hands over all it heard; nothing when it fails, and the samples taken
    // before stand.
    static QCoro::Task<std::optional<std::vector<float>>> closedCapture(Self self)
    {
        // The session is not compared here; finishSession does so as soon as this returns.
        auto finishing = self->services_.capture.finish();
        try {
            co_return co_await finishing;
        } catch (const std::exception& error) {
            qCCritical(log::dictation).noquote()
                << QStringLiteral("failed to finish capture: %1").arg(describeError(error));
        }
        co_return std::nullopt;
    }

    // Whether any 10 ms of `samples` from `from` on is louder than a quiet
    // room (RMS above −40 dBFS): the tail of a release check is silence or
    // the end of a word.
    static bool soundAfter(const std::vector<float>& samples, std::size_t from)
    {
        // A hundredth of a second in samples: a rate of 16000 gives windows of 160.
        constexpr std::size_t window = speechSampleRate / 100;
        // −40 dBFS is an amplitude of 0.01. Its square is compared with the mean square, which
        // spares a square root: a steady 0.02 gives 0.0004 and counts as sound, while 0.005 gives
        // 0.000025 and does not.
        constexpr float loudEnergy = 0.01f * 0.01f;
        // When the recording ends at or before `from`, the loop does not run and the answer is
        // false, so the early recognition is kept.
        for (std::size_t start = from; start < samples.size(); start += window) {
            // The last window may be shorter and is averaged over its real length. With windows of
            // 160, a tail of 400 samples is read as 160, 160 and 80; dividing the last by 160
            // would halve its level.
            const std::size_t end = std::min(samples.size(), start + window);
            float energy = 0;
            for (std::size_t i = start; i < end; ++i)
                energy += samples[i] * samples[i];
            if (energy / float(end - start) > loudEnergy)
                return true;
        }
        return false;
    }

    // The session's samples, once there are enough of them to transcribe;
    // nothing when the session failed or is no longer the current one.
    static QCoro::Task<std::optional<std::vector<float>>> capturedSamples(Self self, std::int64_t token)
    {
        auto finishing = self->services_.capture.finish();
        std::optional<std::vector<float>> captured;
        QString captureFailure;
        try {
            captured = co_await finishing;
        } catch (const std::exception& error) {
            captureFailure = describeError(error);
        }
        if (!captured) {
            // A capture that cannot hand over its samples must not leave the
            // session finishing for ever: every later press would be refused.
            qCCritical(log::dictation).noquote() << QStringLiteral("failed to finish capture: %1").arg(captureFailure);
            if (self && self->isCurrent(token))
                self->fail(ShortcutTrialFailure::microphoneUnavailable,
                    "Mivato could not start recording from your microphone.");
            co_return std::nullopt;
        }
        // Checked before the length, so a cancelled short recording shows no message.
        if (!self || !self->isCurrent(token))
            co_return std::nullopt;
        // An empty recording fails here too, while one of exactly the minimum length passes. The
        // early path needs no such check, because handleReleasePending applies the same limit
        // before it starts.
        if (captured->size() < minimumSamples) {
            self->fail(ShortcutTrialFailure::tooShort,
                "That was too short to transcribe — hold the shortcut while you speak.");
            co_return std::nullopt;
        }
        co_return captured;
    }

    // The post-processed text of the recognition; nothing when the session
    // failed or is no longer the current one.
    static QCoro::Task<std::optional<QString>> recognizedText(
        Self self, std::int64_t token, QCoro::Task<Recognition> recognizing)
    {
        // For an early recognition the result may be ready by now, and the wait is then short or
        // none.
        const Recognition recognition = co_await recognizing;
        if (!recognition.transcript) {
            qCCritical(log::dictation).noquote() << QStringLiteral("transcription failed: %1").arg(recognition.failure);
            if (self && self->isCurrent(token))
                self->fail(ShortcutTrialFailure::engineNotReady, "Mivato could not transcribe that recording.");
            co_return std::nullopt;
        }
        // The post-processor is reached through the coordinator, so its existence is checked
        // first. The session is compared after the clean-up, and the text of an ended session is
        // dropped there.
        if (!self)
            co_return std::nullopt;
        const QString text = self->services_.postProcessor.process(recognition.transcript->text);
        if (!self->isCurrent(token))
            co_return std::nullopt;
        // Tested after the clean-up, so a transcript that the post-processor reduces to nothing is
        // reported as silence and is neither stored nor pasted.
        if (text.isEmpty()) {
            self->fail(ShortcutTrialFailure::silence, "Nothing was recognised in that recording.");
            co_return std::nullopt;
        }
        co_return text;
    }

    static QCoro::Task<void> translateAndDeliver(Self self, std::int64_t token, QString text, std::size_t sampleCount)
    {
        auto planning = translationPlan(self, token, text);
        const std::optional<TranslationResponseLogic::DeliveryPlan> plan = co_await planning;
        // An empty plan has two meanings: the session does not translate, or it ended during the
        // translation. This check removes the second, so below an empty plan means that the text
        // goes out as it was recognised.
        if (!self || !self->isCurrent(token))
            co_return;

        QString pasted = text;
        std::optional<QString> originalText;
        std::optional<TranslationTrace> trace;
        if (plan) {
            // Announced before the paste, so the user hears of a translation problem even if the
            // delivery fails as well.
            if (plan->notice && self->services_.announce)
                self->services_.announce(*plan->notice);
            pasted = plan->text;
            originalText = plan->originalText;
            trace = plan->trace;
        }
        auto delivering = recordAndDeliver(self, token, pasted, originalText, trace, sampleCount);
        co_await delivering;
    }

    static QCoro::Task<std::optional<TranslationResponseLogic::DeliveryPlan>> translationPlan(
        Self self, std::int64_t token, QString text)
    {
        // The action was fixed at the press. Plain dictations leave here without waiting.
        if (self->sessionAction_ != ShortcutAction::translateDictation)
            co_return std::nullopt;
        if (!self->services_.translator || !self->sessionTranslationSettings_) {
            qCCritical(log::dictation).noquote()
                << QStringLiteral("translation skipped: no translator or settings snapshot for an admitted session");
            // A plan is returned instead of an error, so the dictation still goes on to be
            // recorded and delivered.
            co_return TranslationResponseLogic::plan(
                text, TranslationFailure(TranslationFailure::Kind::notConfigured), QString());
        }
        // Local copies, because the wait below may outlast the session: resetSession clears the
        // stored settings, and the coordinator itself may be destroyed while the translator is
        // working.
        const std::shared_ptr<TextTranslating> translator = self->services_.translator;
        const TranslationSettings settings = *self->sessionTranslationSettings_;
        auto translating = translator->translate(TranslationRequest {
            text, settings.sourceLanguage, settings.targetLanguage, settings.model, settings.prompt });
        std::optional<TranslationResponseLogic::Outcome> outcome;
        try {
            outcome = co_await translating;
        } catch (const TranslationFailure& failure) {
            qCCritical(log::dictation).noquote()
                << QStringLiteral("translation failed: %1").arg(describeError(failure));
            // A failure is an outcome like any other, so the plan is made in one place for both.
            // By the time it is read below, the outcome has been set by the result or by this
            // line.
            outcome = failure;
        }
        if (!self || !self->isCurrent(token))
            co_return std::nullopt;
        co_return TranslationResponseLogic::plan(text, *outcome, settings.targetLanguage);
    }

    static QCoro::Task<void> recordAndDeliver(Self self, std::int64_t token, QString text,
        std::optional<QString> originalText, std::optional<TranslationTrace> trace, std::size_t sampleCount)
    {
        TranscriptRecord record;
        // The same id is used after the paste to find this record again and update its outcome.
        record.id = QUuid::createUuid();
        record.date = QDateTime::currentDateTimeUtc();
        record.text = text;
        // The record is appended before the paste is tried, so the text is already handed to the
        // history when the delivery fails. The outcome stays pending until the result is known.
        record.outcome = TranscriptDeliveryOutcome::pending();
        record.targetApplication = nameOf(self->targetApplication_);
        // Samples divided by rate give seconds: 24000 samples at 16000 per second are 1.5. With no
        // samples the duration stays unset instead of reading as zero.
        if (sampleCount > 0)
            record.duration = double(sampleCount) / double(sampleRate);
        record.originalText = originalText;
        record.translation = trace;
        try {
            self->services_.history.append(record);
        } catch (const std::exception& error) {
            // The text still goes where the user wanted it.
            qCCritical(log::dictation).noquote()
                << QStringLiteral("failed to write history: %1").arg(describeError(error));
        }

        // The text is sent with the application noted at the press, not with whatever is in front
        // now.
        auto delivering = self->services_.delivery.deliver(text, self->targetApplication_);
        const TextDeliveryResult result = co_await delivering;
        if (!self || !self->isCurrent(token))
            co_return;

        // One value decides both the stored outcome and the message, so the two cannot disagree:
        // no notice means delivered.
        const std::optional<QString> notice = deliveryNotice(result);
        const TranscriptDeliveryOutcome outcome
            = notice ? TranscriptDeliveryOutcome::notDelivered(*notice) : TranscriptDeliveryOutcome::delivered();
        try {
            self->services_.history.updateOutcome(record.id, outcome, nameOf(self->targetApplication_));
        } catch (const std::exception& error) {
            qCCritical(log::dictation).noquote()
                << QStringLiteral("failed to update history outcome: %1").arg(describeError(error));
        }
        // With nothing to tell the user, the session ends without waiting for the history to be
        // written.
        if (!notice || !self->services_.notify) {
            self->resetSession();
            co_return;
        }
        // The notice tells the user the text is in History: the queued record
        // is on disk before it shows.
        auto written = self->services_.history.flushed();
        co_await written;
        // Just the coordinator's existence matters here: the paste has already failed, so the user
        // is told even if the session was cancelled during the write.
        if (!self)
            co_return;
        self->services_.notify(*notice);
        // A new session may have begun while the record was being written, and an unconditional
        // reset would end it.
        if (self->isCurrent(token))
            self->resetSession();
    }
};

// Until setFrontApplicationLookup is called, the lookup yields no application, and sessions then
// run without a target.
DictationCoordinator::DictationCoordinator(
    DictationServices services, std::shared_ptr<ASREngine> engine, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , engine_(std::move(engine))
    , frontApplication_([] { return std::optional<TargetApplication>(); })
{
}

// Defined here because the header only declares EarlyRecognition, and a unique_ptr needs the
// complete type to delete it.
DictationCoordinator::~DictationCoordinator() = default;

void DictationCoordinator::start()
{
    const QPointer<DictationCoordinator> self(this);
    // The monitor needs an answer even after the coordinator is gone, and a missing one refuses
    // the press.
    services_.hotkey.onPressStart
        = [self](ShortcutAction action) { return self ? self->handlePressStart(action) : false; };
    services_.hotkey.onPressEnd = [self] {
        if (self)
            self->handlePressEnd();
    };
    services_.hotkey.onCancel = [self] {
        if (self)
            self->handleCancel();
    };
    services_.hotkey.onReleasePending = [self] {
        if (self)
            self->handleReleasePending();
    };
    services_.hotkey.onReleaseWithdrawn = [self] {
        if (self)
            self->handleReleaseWithdrawn();
    };
    // Started last, so the handlers are in place before the first key event arrives.
    services_.hotkey.start();
}

bool DictationCoordinator::handlePressStart(ShortcutAction action)
{
    if (!admitPress(action))
        return false;
    // The session exists before this function returns, so another press arriving before the queued
    // capture start is already refused.
    const std::int64_t token = beginSession(action);
    const QPointer<DictationCoordinator> self(this);
    // The monitor must have the answer before the capture starts to wait.
    QMetaObject::invokeMethod(
        this,
        [self, token] {
            if (self)
                Steps::startCapture(self, token);
        },
        Qt::QueuedConnection);
    return true;
}

void DictationCoordinator::handlePressEnd()
{
    const QPointer<DictationCoordinator> self(this);
    // Qt runs calls queued on one object in the order they were posted, so a very quick release
    // still finds the capture start handled before it.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                Steps::finishSession(self);
        },
        Qt::QueuedConnection);
}

void DictationCoordinator::handleCancel()
{
    const QPointer<DictationCoordinator> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->cancelSession();
        },
        Qt::QueuedConnection);
}

void DictationCoordinator::handleReleasePending()
{
    // Each pending release starts afresh, since an earlier recognition would lack what was said
    // since.
    earlyRecognition_.reset();
    // An empty action also differs from pushToTalk and is refused. A missing engine is checked
    // here because the recognition calls it straight away.
    if (!activeSession_ || isFinishing() || sessionAction_ != ShortcutAction::pushToTalk || !engine_)
        return;
    std::optional<std::vector<float>> samples = services_.capture.samplesSoFar();
    // A recording too short to transcribe is left to the finish, which sees
    // the samples of the check as well and decides as it always has.
    if (!samples || samples->size() < minimumSamples)
        return;
    auto early = std::make_unique<EarlyRecognition>();
    early->token = *activeSession_;
    // Read before the samples are moved into the recognition on the next line.
    early->sampleCount = samples->size();
    early->recognizing = Steps::recognize(engine_, std::move(*samples), language());
    earlyRecognition_ = std::move(early);
    if (!trialSink_)
        services_.delivery.prepare();
}

// The next release begins a new recognition over the longer recording, or finishSession takes the
// ordinary path through capturedSamples.
void DictationCoordinator::handleReleaseWithdrawn()
{
    // Its result is never looked at; the engine finishes it on its own.
    earlyRecognition_.reset();
}

QCoro::Task<void> DictationCoordinator::finishSession()
{
    return Steps::finishSession(QPointer<DictationCoordinator>(this));
}

void DictationCoordinator::cancelSession()
{
    // Without a session the capture is left alone, as something else, such as the microphone
    // check, may be using it.
    if (!activeSession_)
        return;
    services_.capture.stop();
    // This also cancels a session that is already being finished: its token is no longer current,
    // so the waiting steps stop at their next check.
    resetSession();
}

bool DictationCoordinator::beginEngineSwap()
{
    if (activeSession_) {
        qCDebug(log::dictation).noquote() << QStringLiteral("engine swap refused: a recording session is in progress");
        return false;
    }
    // Presses are refused from here until endEngineSwap, so a caller that got true must call it
    // even when the swap fails; otherwise dictation stays blocked.
    isSwappingEngine_ = true;
    return true;
}

void DictationCoordinator::endEngineSwap()
{
    isSwappingEngine_ = false;
}

void DictationCoordinator::setEngine(std::shared_ptr<ASREngine> engine)
{
    engine_ = std::move(engine);
}

void DictationCoordinator::setTrialSink(TrialSink sink)
{
    trialSink_ = std::move(sink);
}

void DictationCoordinator::clearTrialSink()
{
    trialSink_ = nullptr;
}

// An empty function is accepted: beginSession tests it and then runs without a target.
void DictationCoordinator::setFrontApplicationLookup(FrontApplicationLookup lookup)
{
    frontApplication_ = std::move(lookup);
}

std::optional<QString> DictationCoordinator::deliveryNotice(TextDeliveryResult result)
{
    // recordAndDeliver reads an empty answer as success, so a new failure value needs its own text
    // here; otherwise its records would be marked as delivered.
    switch (result) {
    case TextDeliveryResult::delivered:
        return std::nullopt;
    case TextDeliveryResult::notTextField:
        return Localized::string("There was no text field to paste into. Your text is saved in History.");
    case TextDeliveryResult::postEventDenied:
        return Localized::string(
            "Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.");
    case TextDeliveryResult::notAcknowledged:
        return Localized::string("The app did not accept the paste. Your text is saved in History.");
    }
    return std::nullopt;
}

QString DictationCoordinator::deviceSubstitutedNotice(const std::optional<QString>& deviceName)
{
    const QString name = deviceName ? *deviceName : Localized::string("the system default microphone");
    return Localized::string("Your selected microphone isn’t available — recording on %@ instead.", { name });
}

std::optional<QString> DictationCoordinator::translationSetupNotice(const TranslationReadiness& readiness)
{
    switch (readiness.which) {
    case TranslationReadiness::Case::ready:
        return std::nullopt;
    case TranslationReadiness::Case::notConfigured:
        return Localized::string(
            "Translation is not set up — add an OpenRouter key, then choose a model in Translation.");
    case TranslationReadiness::Case::keychainUnavailable: {
        const TranslationFailure failure(TranslationFailure::Kind::keychainUnavailable);
        // The first of the three wordings that has a text for this failure is used, with the
        // service message as the last resort.
        if (auto message = TranslationLogic::accountMessage(failure))
            return message;
        if (auto message = TranslationLogic::outputMessage(failure))
            return message;
        return TranslationLogic::serviceMessage(failure);
    }
    }
    return std::nullopt;
}

bool DictationCoordinator::admitPress(ShortcutAction action)
{
    // Covers a session that is still recording as well as one being finished. The refusal is
    // logged but not shown.
    if (activeSession_) {
        qCDebug(log::dictation).noquote()
            << QStringLiteral("shortcut ignored: the previous session is still finishing");
        return false;
    }
    if (isSwappingEngine_) {
        qCDebug(log::dictation).noquote() << QStringLiteral("shortcut ignored: a model switch is in progress");
        if (services_.notify)
            services_.notify(Localized::string("Mivato is switching models — try again in a moment."));
        return false;
    }
    // The engine may be missing altogether or present but not ready; both get the same message.
    if (!engine_ || !engine_->isReady()) {
        qCDebug(log::dictation).noquote() << QStringLiteral("shortcut ignored: the speech model is not ready");
        if (services_.notify)
            services_.notify(Localized::string("No speech model is ready. Pick one in Models library."));
        return false;
    }
    if (services_.capture.isReservedByProbe) {
        qCDebug(log::dictation).noquote()
            << QStringLiteral("shortcut ignored: the microphone check screen owns the capture");
        return false;
    }
    if (action != ShortcutAction::translateDictation)
        return true;

    // Without a readiness check, translation counts as not configured and the press is refused.
    const TranslationReadiness readiness
        = services_.translationReadiness ? services_.translationReadiness() : TranslationReadiness::notConfigured();
    // The settings are copied at the press, so changing them during the dictation does not affect
    // it. They are stored before beginSession runs, which therefore must not clear them.
    if (services_.translator && readiness.which == TranslationReadiness::Case::ready) {
        // A readiness without settings is carried through; the translation
        // step then records it as not set up instead of translating blind.
        sessionTranslationSettings_ = readiness.settings;
        return true;
    }
    qCDebug(log::dictation).noquote() << QStringLiteral("shortcut ignored: translation is not configured");
    // If readiness reports ready but there is no translator, there is no notice either, and the
    // press is refused with just the log line.
    if (auto notice = translationSetupNotice(readiness); notice && services_.announce)
        services_.announce(*notice);
    return false;
}

std::int64_t DictationCoordinator::beginSession(ShortcutAction action)
{
    // Counting up keeps tokens distinct: if session 7 is cancelled and 8 begins, a step still
    // holding 7 fails isCurrent and leaves 8 alone.
    const std::int64_t token = ++sessionToken_;
    activeSession_ = token;
    sessionAction_ = action;
    // Read before the panel is shown, so that the panel cannot be taken for the application to
    // paste into.
    targetApplication_ = frontApplication_ ? frontApplication_() : std::nullopt;
    services_.appState.setRecordingState(RecordingState::recording);
    services_.sounds.play(SoundCue::start);
    services_.panel.show(RecordingPanelPhase::connecting, RecordingPanelSource::dictation);
    const QPointer<DictationCoordinator> self(this);
    // Set before the queued capture start, so the first audio is not missed. The token keeps a
    // late call from an earlier session from changing the panel of the current one.
    services_.capture.onAudioFlowing = [self, token] {
        if (self && self->isCurrent(token))
            self->services_.panel.show(RecordingPanelPhase::recording, RecordingPanelSource::dictation);
    };
    return token;
}

std::unique_ptr<DictationCoordinator::EarlyRecognition> DictationCoordinator::takeEarlyRecognition(std::int64_t token)
{
    // The member is emptied whatever the token says, so a recognition is handed out at most once
    // and a stale one does not linger.
    std::unique_ptr<EarlyRecognition> early = std::move(earlyRecognition_);
    if (early && early->token != token)
        early.reset();
    return early;
}

std::optional<ASRLanguage> DictationCoordinator::language() const
{
    return services_.languageHint ? services_.languageHint() : std::nullopt;
}

// Clears what belongs to one session; the token counter, engine, swap flag and try-out sink stay.
// It does not stop the capture, so cancelSession does that itself beforehand.
void DictationCoordinator::resetSession()
{
    earlyRecognition_.reset();
    activeSession_.reset();
    sessionAction_.reset();
    sessionTranslationSettings_.reset();
    finishingSession_.reset();
    targetApplication_.reset();
    services_.panel.hide();
    services_.appState.setRecordingState(RecordingState::idle);
}

void DictationCoordinator::fail(ShortcutTrialFailure failure, const char* message)
{
    // Reset first, so whoever receives the failure finds no session in the way of a new press. A
    // try-out gets the failure kind in place of the message, which is otherwise looked up in the
    // interface language.
    resetSession();
    if (trialSink_)
        trialSink_(ShortcutTrialResult(failure));
    else if (services_.notify)
        services_.notify(Localized::string(message));
}
} // namespace mivato
