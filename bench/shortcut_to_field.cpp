// Shortcut key-up → text in the focused field, on the desktop backend this
// session chooses: X11 (RECORD for the release, the X11 selection and XTEST
// for the paste) or Wayland (the GlobalShortcuts portal's Deactivated,
// wl-copy and a RemoteDesktop Ctrl+V). No recording or transcription, which
// do not depend on the desktop: the end of a dictation starts the paste
// delivery of a short text at once. The time runs from just before the key-up
// is sent to the paste target's CLOCK_MONOTONIC stamp of the text. Rows:
// - push-to-talk on Ctrl+Alt+D, released after a hold;
// - toggle on Ctrl+Alt+T, whose stopping press is held 150 ms and 400 ms:
//   the delivery starts at the press and waits for the keys to be up, so a
//   held modifier does not ride along with the paste;
// - press → first captured sample, for the first dictation and a later one:
//   the microphone starts at the press (as a dictation's does), timed from
//   the press reaching the shortcut monitor to the first samples flowing in
//   (the time the key takes to arrive is shown apart), next to a bare libpulse stream's connect →
//   first samples on the same source. Speech is played into the microphone
//   100 ms after the press, as a person starts talking, and the row says
//   whether its first word is in what the capture hands over.
//
//     bench/run_shortcut_to_field.sh <build folder>      (both desktops, one run each)
//     build/bench/bench_shortcut_to_field                 (inside a test desktop)
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/audio/MicrophoneCapture.h"
#include "platform/audio/PulseClient.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/wayland/PortalHotkeySource.h"
#include "support/SpinUntil.h"

#include "BareRecorder.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
constexpr std::int64_t keyD = 2, keyT = 17, leftControl = 59, leftOption = 58;

// Waits look often, in short turns with a fifth of a millisecond's sleep
// between, so what they wait for is seen soon after it happens; they handle
// what is queued before their first look.
constexpr test::Turning closely { .eventsFirst = true, .slice = 2ms, .pause = 200us };

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QCoro::Task<> run(TextDelivery& delivery, QString text, std::optional<TextDeliveryResult>& result)
{
    auto task = delivery.deliver(std::move(text), std::nullopt);
    result = co_await task;
}

// A file's samples as 16 kHz mono floats, read through sox.
std::vector<float> samplesOf(const QString& file)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
        { file, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"), QStringLiteral("float"),
            QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("-r"), QStringLiteral("16000"),
            QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-") });
    sox.waitForFinished(30000);
    const QByteArray raw = sox.readAllStandardOutput();
    std::vector<float> samples(std::size_t(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

std::size_t firstSound(const std::vector<float>& samples)
{
    return std::size_t(
        std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 0.02f; }) - samples.begin());
}

// Whether the first word of `speech` (its first quarter second of sound)
// opens what was captured: the best normalized correlation of that stretch
// with the captured one around the first sound heard.
bool keepsFirstWord(const std::vector<float>& speech, const std::vector<float>& captured)
{
    constexpr std::size_t word = 4000, slack = 800;
    const std::size_t from = firstSound(speech);
    const std::size_t heard = firstSound(captured);
    if (from + word > speech.size() || heard >= captured.size())
        return false;
    double best = 0;
    for (std::size_t at = heard > slack ? heard - slack : 0; at <= heard + slack && at + word <= captured.size();
         ++at) {
        double product = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < word; ++i) {
            product += double(speech[from + i]) * captured[at + i];
            a += double(speech[from + i]) * speech[from + i];
            b += double(captured[at + i]) * captured[at + i];
        }
        if (a > 0 && b > 0)
            best = std::max(best, product / std::sqrt(a * b));
    }
    return best > 0.8;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DesktopInputBackends backends = makeDesktopInputBackends();
    const bool wayland = backends.kind == DesktopInputBackend::portal;
    auto* portal = wayland ? static_cast<PortalHotkeySource*>(backends.hotkeySource.get()) : nullptr;
    const std::uint64_t controlAlt = ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag;
    const ShortcutBindings bindings { { { ShortcutAction::pushToTalk, ShortcutTrigger::combination(keyD, controlAlt) },
        { ShortcutAction::toggleRecording, ShortcutTrigger::combination(keyT, controlAlt) } } };
    EventTapHotkeyMonitor monitor(bindings, std::move(backends.hotkeySource));
    ClipboardPasteDelivery delivery(*backends.clipboard, monitor);
    MicrophoneCapture capture(std::make_shared<PulseClient>());

    QString text;
    std::optional<TextDeliveryResult> result;
    bool started = false;
    bool captureWanted = false;
    long long firstSample = 0;
    long long pressSeen = 0;
    std::optional<QCoro::Task<AudioSession>> starting;
    monitor.onPressStart = [&](ShortcutAction) {
        started = true;
        if (captureWanted) {
            pressSeen = nowNs();
            capture.onAudioFlowing = [&] { firstSample = firstSample ? firstSample : nowNs(); };
            starting.emplace(capture.start());
        }
        return true;
    };
    monitor.onPressEnd = [&] {
        started = false;
        result.reset();
        run(delivery, text, result);
    };
    monitor.start();
    if (portal && !spinUntil([&] { return portal->isReady(); }, 10s, closely)) {
        std::fprintf(stderr, "the portal sessions did not start\n");
        return 1;
    }

    QProcess target;
    target.start(QStringLiteral(MIVATO_BINARY_DIR "/tests/mivato_paste_target"), {});
    QStringList lines;
    auto readLines = [&] {
        target.waitForReadyRead(0);
        while (target.canReadLine())
            lines.append(QString::fromUtf8(target.readLine()).trimmed());
    };
    if (!spinUntil(
            [&] {
                readLines();
                return lines.contains(QStringLiteral("ready"));
            },
            10s, closely)) {
        std::fprintf(stderr, "the paste target never took the focus\n");
        return 1;
    }
    spinUntil([] { return false; }, 500ms, closely);

    // Keys from another client, as a keyboard's would be: the source's own
    // posted keys are never fed to the shortcuts.
    auto sendChord = [&](std::int64_t key, bool down) {
        if (portal) {
            portal->postKeys(down ? std::vector<HotkeyEventSource::KeyStroke> { { leftControl, true },
                                 { leftOption, true }, { key, true } }
                                  : std::vector<HotkeyEventSource::KeyStroke> {
                                      { key, false }, { leftOption, false }, { leftControl, false } });
            return;
        }
        QProcess::execute(QStringLiteral("xdotool"),
            { down ? QStringLiteral("keydown") : QStringLiteral("keyup"),
                key == keyD ? QStringLiteral("ctrl+alt+d") : QStringLiteral("ctrl+alt+t") });
    };
    auto hold = [&](std::chrono::milliseconds held) { spinUntil([] { return false; }, held, closely); };
    // The time from the key-up to the text's stamp in the field.
    auto landed = [&](long long keyUp) -> std::optional<double> {
        long long stamp = 0;
        const bool arrived = spinUntil(
            [&] {
                readLines();
                for (const QString& line : lines)
                    if (line.startsWith(QStringLiteral("text ")) && line.endsWith(text))
                        stamp = line.section(QLatin1Char(' '), 1, 1).toLongLong();
                return stamp != 0;
            },
            10s, closely);
        spinUntil([&] { return result.has_value(); }, 10s, closely);
        if (!arrived)
            return std::nullopt;
        return double(stamp - keyUp) / 1e6;
    };
    const char* desktop = wayland ? "Wayland (KWin, portals)" : "X11";
    int row = 0;
    auto nextText
        = [&] { text = QStringLiteral("benchmark-%1-%2").arg(QCoreApplication::applicationPid()).arg(++row); };

    nextText();
    sendChord(keyD, true);
    if (!spinUntil([&] { return started; }, 5s, closely)) {
        std::fprintf(stderr, "the shortcut press never arrived\n");
        return 1;
    }
    hold(150ms);
    long long keyUp = nowNs();
    sendChord(keyD, false);
    const std::optional<double> pushToTalk = landed(keyUp);
    if (!pushToTalk) {
        std::fprintf(stderr, "the text never reached the field\n");
        return 1;
    }
    std::printf("%s: push-to-talk key-up -> text in the field %.1f ms\n", desktop, *pushToTalk);

    for (const std::chrono::milliseconds held : { 150ms, 400ms }) {
        nextText();
        sendChord(keyT, true);
        sendChord(keyT, false);
        spinUntil([&] { return started; }, 5s, closely);
        hold(300ms);
        sendChord(keyT, true);
        hold(held);
        keyUp = nowNs();
        sendChord(keyT, false);
        const std::optional<double> toggle = landed(keyUp);
        if (!toggle) {
            std::fprintf(stderr, "the text of the held toggle never reached the field\n");
            return 1;
        }
        std::printf("%s: toggle, stop held %lld ms: key-up -> text in the field %.1f ms\n", desktop,
            static_cast<long long>(held.count()), *toggle);
    }

    // Speech into the desktop's microphone, 100 ms after the press.
    QTemporaryDir folder;
    const QString spoken = folder.filePath(QStringLiteral("spoken.wav"));
    const QString speech = folder.filePath(QStringLiteral("speech.wav"));
    QProcess::execute(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), spoken, QStringLiteral("Hello world.") });
    QProcess::execute(QStringLiteral("sox"), { spoken, QStringLiteral("-r"), QStringLiteral("16000"), speech });
    const std::vector<float> speechSamples = samplesOf(speech);

    // The first dictation after launch, and a later one two seconds after
    // the one before.
    captureWanted = true;
    BareRecorder bare;
    for (const char* which : { "first", "later" }) {
        nextText();
        firstSample = 0;
        QProcess speaking;
        const long long pressed = nowNs();
        sendChord(keyT, true);
        sendChord(keyT, false);
        spinUntil([] { return false; }, 100ms, closely);
        speaking.start(QStringLiteral("paplay"), { QStringLiteral("-d"), QStringLiteral("micfeed"), speech });
        const bool flowing = spinUntil([&] { return firstSample != 0; }, 10s, closely);
        spinUntil([&] { return speaking.state() == QProcess::NotRunning; }, 10s, closely);
        hold(300ms);
        sendChord(keyT, true);
        sendChord(keyT, false);
        landed(nowNs());
        auto finishing = capture.finish();
        spinUntil([&] { return finishing.isReady(); }, 5s, closely);
        if (!flowing || !finishing.isReady()) {
            std::fprintf(stderr, "the microphone never delivered samples\n");
            return 1;
        }
        const std::vector<float> captured = QCoro::waitFor(finishing);
        std::printf("%s: speech 100 ms after the press, %s dictation: press -> first captured sample %.1f ms "
                    "(key sent -> press seen %.1f ms), first word %s\n",
            desktop, which, double(firstSample - pressSeen) / 1e6, double(pressSeen - pressed) / 1e6,
            keepsFirstWord(speechSamples, captured) ? "kept" : "lost");
        std::printf(
            "%s: bare libpulse stream on vmic: connect -> first samples %.1f ms\n", desktop, bare.firstSamples("vmic"));
        hold(2000ms);
    }
    capture.stop();
    target.kill();
    target.waitForFinished();
    return 0;
}
