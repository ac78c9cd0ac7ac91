// What the dictation pipeline adds to recognition, end to end.
//
// Inside the test desktop (scripts/test-env.sh: Xvfb, PulseAudio with the
// "micfeed" sink), the real pipeline runs repeatedly: the X11 shortcut monitor,
// the PulseAudio microphone, a Parakeet engine, the clipboard paste into the Qt
// text-field program and a history file. Each dictation plays a spoken WAV into
// "micfeed"; then the key event that ends it is posted through XTEST. The time
// from that event to the text appearing in the target (both CLOCK_MONOTONIC)
// is set beside the recognition time of exactly those samples on the same
// engine: inside the run through a forwarding engine, and afterwards as a bare
// transcribe call. Push-to-talk (ended by the release) and toggle (ended by the
// second press) are reported separately. Target: ratio (end -> paste) over the
// bare recognition at most 1.10 on the real-size model.
//
//     bench/run_dictation_pipeline.sh <build folder> [runs] [real-shape]
//     build/bench/bench_dictation_pipeline <model folder> <wav>... [--runs N]
#include "dictation/AppState.h"
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/DictationCoordinator.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "dictation/RecordingPanelPresenting.h"
#include "dictation/SoundEffectPlaying.h"
#include "history/TranscriptHistory.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/input/TargetApplication.h"
#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11HotkeySource.h"
#include "speech/engines/ParakeetASREngine.h"
#include "support/SpinUntil.h"
#include "text/TextPostProcessor.h"

#include <QApplication>
#include <QCoroTask>
#include <QProcess>
#include <QTemporaryDir>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
// Waits look often, in short turns with a fifth of a millisecond's sleep
// between, so what they wait for is seen soon after it happens; they handle
// what is queued before their first look.
constexpr test::Turning closely { .eventsFirst = true, .slice = 2ms, .pause = 200us };

std::int64_t monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Forwards to the real engine and times each transcription, keeping its samples.
class TimedEngine final : public ASREngine {
public:
    explicit TimedEngine(std::shared_ptr<ASREngine> wrapped)
        : wrapped_(std::move(wrapped))
    {
    }
    bool isReady() const override { return wrapped_->isReady(); }
    QCoro::Task<void> prepare() override { return wrapped_->prepare(); }
    QCoro::Task<void> unload() override { return wrapped_->unload(); }
    QCoro::Task<Transcript> transcribe(std::vector<float> samples, std::optional<ASRLanguage> language) override
    {
        lastSamples = samples;
        const std::int64_t begin = monotonicNanoseconds();
        auto transcribing = wrapped_->transcribe(std::move(samples), language);
        Transcript transcript = co_await transcribing;
        lastSeconds = double(monotonicNanoseconds() - begin) / 1e9;
        co_return transcript;
    }

    std::vector<float> lastSamples;
    double lastSeconds = 0;

private:
    std::shared_ptr<ASREngine> wrapped_;
};

class QuietPanel final : public RecordingPanelPresenting {
public:
    bool recording = false;
    void show(RecordingPanelPhase phase, RecordingPanelSource) override
    {
        recording = phase == RecordingPanelPhase::recording;
    }
    void showNotice(const QString&) override { }
    void setPhase(RecordingPanelPhase) override { recording = false; }
    void updateCallLevelProvider(std::function<float()>) override { }
    void hide() override { recording = false; }
};

class NoSounds final : public SoundEffectPlaying {
public:
    void play(SoundCue) override { }
};

// Posts key events through XTEST on a connection of its own.
class KeyPoster {
public:
    KeyPoster()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~KeyPoster() { xcb_disconnect(connection_); }
    bool ok() const { return !xcb_connection_has_error(connection_); }
    void post(xcb_keysym_t keysym, bool press)
    {
        xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycodeOf(keysym), XCB_CURRENT_TIME,
            XCB_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

private:
    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        auto* mapping = xcb_get_keyboard_mapping_reply(connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
            nullptr);
        xcb_keycode_t result = 0;
        for (int i = 0; mapping && i <= setup->max_keycode - setup->min_keycode && !result; ++i)
            if (xcb_get_keyboard_mapping_keysyms(mapping)[i * mapping->keysyms_per_keycode] == keysym)
                result = xcb_keycode_t(setup->min_keycode + i);
        free(mapping);
        return result;
    }
    xcb_connection_t* connection_;
};

// The Qt text-field program; each text change arrives as "text <ns> <text>".
class Target {
public:
    Target()
    {
        process_.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), QStringList {});
        ready_ = spinUntil([&] { return read(), ready_; }, 10s, closely);
    }
    ~Target()
    {
        process_.kill();
        process_.waitForFinished();
    }
    bool ready() const { return ready_; }
    std::size_t changes() const { return stamps_.size(); }
    const std::vector<std::int64_t>& stamps() const { return stamps_; }
    void read()
    {
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            if (line == QLatin1String("ready"))
                ready_ = true;
            else if (line.startsWith(QStringLiteral("text ")))
                stamps_.push_back(line.section(QLatin1Char(' '), 1, 1).toLongLong());
        }
    }

private:
    QProcess process_;
    bool ready_ = false;
    std::vector<std::int64_t> stamps_;
};

void play(const QString& wav)
{
    QProcess player;
    player.start(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("micfeed"), wav });
    spinUntil([&] { return player.state() == QProcess::NotRunning; }, 60s, closely);
}

QCoro::Task<double> bareRecognition(ASREngine& engine, std::vector<float> samples)
{
    const std::int64_t begin = monotonicNanoseconds();
    auto transcribing = engine.transcribe(std::move(samples), std::nullopt);
    co_await transcribing;
    co_return double(monotonicNanoseconds() - begin) / 1e9;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    int runs = 5;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--runs")); at >= 0 && at + 1 < arguments.size()) {
        runs = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    if (arguments.size() < 2 || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "usage (inside scripts/test-env.sh): %s <model folder> <wav>... [--runs N]\n", argv[0]);
        return 2;
    }
    const QString modelFolder = arguments.takeFirst();

    QTemporaryDir data;
    AppState state;
    ShortcutBindings bindings = ShortcutBindings::defaults();
    // Right Control (stored code 62) holds a push-to-talk dictation.
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(62);
    X11Clipboard clipboard;
    EventTapHotkeyMonitor hotkey(bindings, std::make_unique<X11HotkeySource>());
    ClipboardPasteDelivery delivery(clipboard, hotkey);
    MicrophoneCapture capture(std::make_shared<PulseClient>());
    auto real
        = std::make_shared<ParakeetASREngine>(modelFolder, ParakeetModelVersion::v3, ParakeetEncoderPrecision::int8);
    auto timed = std::make_shared<TimedEngine>(real);
    TextPostProcessor postProcessor;
    TranscriptHistory history(data.filePath(QStringLiteral("history.jsonl")));
    QuietPanel panel;
    NoSounds sounds;
    QString lastNotice;
    DictationCoordinator coordinator(DictationServices { hotkey, capture, delivery, postProcessor, history, panel,
                                         state, sounds, [&](const QString& text) { lastNotice = text; } },
        timed);

    Target target;
    KeyPoster keys;
    if (!target.ready() || !keys.ok()) {
        std::fprintf(stderr, "no paste target or X connection\n");
        return 1;
    }
    {
        auto preparing = real->prepare();
        QCoro::waitFor(preparing);
    }
    coordinator.start();

    // ratio: end->paste over the in-run recognition, median of the runs;
    // /bare: the medians' ratio to the bare call; added: end->paste minus the
    // in-run recognition, median of the runs.
    std::printf("%-12s %-14s %6s %12s %12s %12s %8s %8s %10s\n", "mode", "utterance", "runs", "end->paste",
        "in-run asr", "bare asr", "ratio", "/bare", "added");
    for (const QString& wav : arguments) {
        for (const bool pushToTalk : { true, false }) {
            const xcb_keysym_t key = pushToTalk ? XK_Control_R : XK_Super_R;
            std::vector<double> latencies, inRun, bare, ratios, added;
            double audioSeconds = 0;
            for (int run = 0; run < runs; ++run) {
                keys.post(key, true);
                if (!pushToTalk)
                    keys.post(key, false);
                if (!spinUntil([&] { return panel.recording; }, 10s, closely)) {
                    std::fprintf(stderr, "the dictation did not start\n");
                    return 1;
                }
                play(wav);
                // Let the last buffers of the sink's monitor reach the capture.
                spinUntil([] { return false; }, 100ms, closely);
                const std::size_t before = target.changes();
                const std::int64_t ended = monotonicNanoseconds();
                keys.post(key, !pushToTalk);
                if (!pushToTalk)
                    keys.post(key, false);
                if (!spinUntil([&] { return target.read(), target.changes() > before; }, 60s, closely)) {
                    std::fprintf(stderr, "no text arrived (%s)\n", qPrintable(lastNotice));
                    return 1;
                }
                latencies.push_back(double(target.stamps()[before] - ended) / 1e9);
                spinUntil([&] { return state.recordingState() == RecordingState::idle; }, 30s, closely);
                inRun.push_back(timed->lastSeconds);
                audioSeconds = double(timed->lastSamples.size()) / 16000.0;
                auto recognising = bareRecognition(*real, timed->lastSamples);
                bare.push_back(QCoro::waitFor(recognising));
                // Paired per run, so a slower moment of the machine weighs on both sides alike.
                ratios.push_back(latencies.back() / inRun.back());
                added.push_back(latencies.back() - inRun.back());
                // The toggle's debounce and the next key event stay apart.
                spinUntil([] { return false; }, 300ms, closely);
            }
            const double endToPaste = median(latencies);
            const double bareAsr = median(bare);
            std::printf("%-12s %-14s %6d %10.1f ms %10.1f ms %10.1f ms %8.3f %8.3f %7.1f ms\n",
                pushToTalk ? "push-to-talk" : "toggle",
                qPrintable(QStringLiteral("%1 s audio").arg(audioSeconds, 0, 'f', 1)), runs, endToPaste * 1000,
                median(inRun) * 1000, bareAsr * 1000, median(ratios), bareAsr > 0 ? endToPaste / bareAsr : 0,
                median(added) * 1000);
            std::fflush(stdout);
        }
    }
    return 0;
}
