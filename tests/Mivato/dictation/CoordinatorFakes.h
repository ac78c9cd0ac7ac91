/*
 * Each awaited fake notes its arguments and hands the caller a task tied to a new Reply in a
 * public vector. The test answers that Reply by index with succeed or fail, which opens its Gate
 * and resumes the caller. Arguments are noted at the call itself, so a test can check them before
 * it answers. Calls that need no wait are counted, listed or given a fixed value, and public flags
 * choose a failure or a held flush. Nothing is locked, so calls and answers belong on one thread.
 */
#pragma once
// Scripted stand-ins for every collaborator of the dictation coordinator. Each
// awaited call leaves a Reply behind that completes only when the test says,
// so a test can act (cancel, stop again, swap the engine) while a step waits.
#include "dictation/HotkeyMonitor.h"
#include "dictation/RecordingPanelPresenting.h"
#include "dictation/SoundEffectPlaying.h"
#include "dictation/TextDelivery.h"
#include "history/TranscriptStoring.h"
#include "platform/audio/AudioCapture.h"
#include "speech/engines/ASREngine.h"
#include "text/TextPostProcessing.h"
#include "text/translation/TextTranslating.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace mivato::test {
// The signal half of a Reply, kept in a class of its own because Qt's moc does not accept Q_OBJECT
// in a class template.
class Gate : public QObject {
    Q_OBJECT
public:
    bool isOpen = false;
    void open()
    {
        // Set before the signal goes out: a caller that awaits after the answer sees the flag and
        // does not wait for a signal that has already passed.
        isOpen = true;
        emit opened();
    }
signals:
    void opened();
};

// One pending answer of an awaited call.
template <typename T> class Reply {
public:
    void succeed(T value)
    {
        value_ = std::move(value);
        gate_.open();
    }
    template <typename E> void fail(E error)
    {
        // The error keeps its own type, so a catch clause for that type matches as it would with a
        // real collaborator.
        error_ = std::make_exception_ptr(std::move(error));
        gate_.open();
    }
    bool isAnswered() const { return gate_.isOpen; }

    // Static, with the shared pointer taken by value, so the coroutine frame holds the Reply while
    // it waits, even when the fake and its vector are gone. A QCoro task runs at once up to its
    // first wait.
    static QCoro::Task<T> await(std::shared_ptr<Reply> reply)
    {
        if (!reply->gate_.isOpen)
            co_await qCoro(&reply->gate_, &Gate::opened);
        // A failed Reply has no value, so the error must be looked at before the optional is
        // dereferenced.
        if (reply->error_)
            std::rethrow_exception(reply->error_);
        co_return *reply->value_;
    }

private:
    Gate gate_;
    std::optional<T> value_;
    std::exception_ptr error_;
};

template <typename T> using Replies = std::vector<std::shared_ptr<Reply<T>>>;

// Adds the Reply before the wait begins, so the vector's size counts the calls made so far and
// index 0 is the first call. The shared pointers keep earlier Replies in place when the vector
// grows.
template <typename T> QCoro::Task<T> nextReply(Replies<T>& replies)
{
    replies.push_back(std::make_shared<Reply<T>>());
    return Reply<T>::await(replies.back());
}

class FakeHotkeyMonitor final : public HotkeyMonitor {
public:
    int starts = 0;
    void start() override { ++starts; }
    void stop() override { }
    void updateBindings(const ShortcutBindings&) override { }
    bool postKeys(const std::vector<HotkeyEventSource::KeyStroke>&) override { return true; }
};

class FakeCapture final : public AudioCapture {
public:
    Replies<AudioSession> starts;
    Replies<std::vector<float>> finishes;
    // Counts stop and stopSession together, so a test sees how often the capture was ended but not
    // by which call.
    int stops = 0;
    // What a look at the running capture finds; none: it cannot be looked at.
    std::optional<std::vector<float>> soFar;

    QCoro::Task<AudioSession> start() override { return nextReply(starts); }
    QCoro::Task<std::vector<float>> finish() override { return nextReply(finishes); }
    std::optional<std::vector<float>> samplesSoFar() const override { return soFar; }
    void stop() override { ++stops; }
    void stopSession(const QUuid&) override { ++stops; }
    void selectDevice(const std::optional<QString>&) override { }
    std::vector<AudioInputDevice> availableDevices() const override { return {}; }
    std::optional<AudioInputDevice> currentDevice() const override { return std::nullopt; }
    std::function<float()> levelProvider() const override
    {
        return [] { return 0.0f; };
    }
    bool isCapturing() const override { return false; }
};

class FakeEngine final : public ASREngine {
public:
    bool ready = true;
    Replies<Transcript> transcriptions;
    std::vector<std::size_t> sampleCounts;
    std::vector<std::optional<ASRLanguage>> languages;

    bool isReady() const override { return ready; }
    QCoro::Task<void> prepare() override { co_return; }
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override
    {
        // Noted together with the new Reply, so entry i of both lists belongs to
        // transcriptions[i]. Of the samples only their number is kept.
        sampleCounts.push_back(samples.size());
        languages.push_back(language);
        return nextReply(transcriptions);
    }
    QCoro::Task<void> unload() override { co_return; }
};

class FakeDelivery final : public TextDelivery {
public:
    Replies<TextDeliveryResult> deliveries;
    QStringList texts;
    std::vector<std::optional<TargetApplication>> targets;

    QCoro::Task<TextDeliveryResult> deliver(QString text, std::optional<TargetApplication> target) override
    {
        texts.append(text);
        targets.push_back(target);
        return nextReply(deliveries);
    }
};

class FakeTranslator final : public TextTranslating {
public:
    Replies<TranslationResult> translations;
    std::vector<TranslationRequest> requests;

    QCoro::Task<TranslationResult> translate(TranslationRequest request, std::stop_token) override
    {
        requests.push_back(request);
        return nextReply(translations);
    }
};

// Upper-cases the text; answers the empty text for "<silence>".
class FakePostProcessor final : public TextPostProcessing {
public:
    QString process(const QString& text) const override
    {
        return text == QStringLiteral("<silence>") ? QString() : text.toUpper();
    }
};

class FakeHistory final : public TranscriptStoring {
public:
    struct Update {
        QUuid id;
        TranscriptDeliveryOutcome outcome;
        std::optional<QString> targetApplication;
    };
    std::vector<TranscriptRecord> records;
    std::vector<Update> updates;
    bool appendFails = false;
    // When set, each flush waits until the test answers it.
    bool holdsFlushes = false;
    // The bool carries no meaning: Reply needs a type that std::optional can hold, which rules out
    // void, and flushed() ignores the value.
    Replies<bool> flushes;

    void append(const TranscriptRecord& record) override
    {
        if (appendFails)
            throw std::runtime_error("the disk is full");
        records.push_back(record);
    }
    void updateOutcome(const QUuid& id, const TranscriptDeliveryOutcome& outcome,
        const std::optional<QString>& targetApplication) override
    {
        // Noted before the lookup, so an update for an unknown id is listed as well as thrown.
        updates.push_back({ id, outcome, targetApplication });
        for (TranscriptRecord& record : records) {
            if (record.id == id) {
                record.outcome = outcome;
                // Without a name the record keeps the one it was stored with.
                if (targetApplication)
                    record.targetApplication = targetApplication;
                return;
            }
        }
        throw std::runtime_error("no record with that id");
    }
    QCoro::Task<void> flushed() override
    {
        if (!holdsFlushes)
            co_return;
        auto waiting = nextReply(flushes);
        co_await waiting;
    }
};

// Writes each call as one line: "show connecting", "show recording",
// "notice <text>", "phase processing", "hide".
class FakePanel final : public RecordingPanelPresenting {
public:
    QStringList calls;
    void show(RecordingPanelPhase phase, RecordingPanelSource source) override
    {
        // Shows from another source are left out of the list. Phase, notice and hide calls carry
        // no source and are listed in any case.
        if (source == RecordingPanelSource::dictation)
            calls.append(QStringLiteral("show ") + name(phase));
    }
    void showNotice(const QString& text) override { calls.append(QStringLiteral("notice ") + text); }
    void setPhase(RecordingPanelPhase phase) override { calls.append(QStringLiteral("phase ") + name(phase)); }
    void updateCallLevelProvider(std::function<float()>) override { }
    void hide() override { calls.append(QStringLiteral("hide")); }

private:
    static QString name(RecordingPanelPhase phase)
    {
        switch (phase) {
        case RecordingPanelPhase::connecting:
            return QStringLiteral("connecting");
        case RecordingPanelPhase::recording:
            return QStringLiteral("recording");
        case RecordingPanelPhase::processing:
            return QStringLiteral("processing");
        }
        return {};
    }
};

class FakeSounds final : public SoundEffectPlaying {
public:
    std::vector<SoundCue> cues;
    void play(SoundCue cue) override { cues.push_back(cue); }
};
} // namespace mivato::test
