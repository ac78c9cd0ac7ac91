// Shortcut release → text in the focused field, on the desktop backend this
// session chooses: X11 (RECORD for the release, the X11 selection and XTEST
// for the paste) or Wayland (the GlobalShortcuts portal's Deactivated,
// wl-copy and a RemoteDesktop Ctrl+V). Push-to-talk is bound to Ctrl+Alt+D;
// the combination is held, then released, and the release starts the paste
// delivery of a short text at once (no recording or transcription, which do
// not depend on the desktop). The time runs from just before the release is
// sent to the paste target's CLOCK_MONOTONIC stamp of the text.
//
//     bench/run_shortcut_to_field.sh <build folder>      (both desktops, one run each)
//     build/bench/bench_shortcut_to_field                 (inside a test desktop)
#include "dictation/ClipboardPasteDelivery.h"
#include "dictation/EventTapHotkeyMonitor.h"
#include "platform/desktop/DesktopInputBackends.h"
#include "platform/desktop/PortalHotkeySource.h"
#include "support/SpinUntil.h"

#include <QApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>

using namespace mivato;
using mivato::test::spinUntil;
using namespace std::chrono_literals;

namespace {
constexpr std::int64_t keyD = 2, leftControl = 59, leftOption = 58;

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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DesktopInputBackends backends = makeDesktopInputBackends();
    const bool wayland = backends.kind == DesktopInputBackend::portal;
    auto* portal = wayland ? static_cast<PortalHotkeySource*>(backends.hotkeySource.get()) : nullptr;
    const ShortcutBindings bindings { { { ShortcutAction::pushToTalk,
        ShortcutTrigger::combination(keyD, ShortcutTrigger::controlFlag | ShortcutTrigger::optionFlag) } } };
    EventTapHotkeyMonitor monitor(bindings, std::move(backends.hotkeySource));
    ClipboardPasteDelivery delivery(*backends.clipboard, monitor);

    const QString text = QStringLiteral("benchmark-%1").arg(QCoreApplication::applicationPid());
    std::optional<TextDeliveryResult> result;
    bool held = false;
    monitor.onPressStart = [&](ShortcutAction) { return held = true; };
    monitor.onPressEnd = [&] {
        held = false;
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
        while (target.canReadLine())
            lines.append(QString::fromUtf8(target.readLine()).trimmed());
    };
    if (!spinUntil(
            [&] {
                target.waitForReadyRead(1);
                readLines();
                return lines.contains(QStringLiteral("ready"));
            },
            10s, closely)) {
        std::fprintf(stderr, "the paste target never took the focus\n");
        return 1;
    }
    spinUntil([] { return false; }, 500ms, closely);

    auto sendChord = [&](bool down) {
        if (portal) {
            portal->postKeys(down ? std::vector<HotkeyEventSource::KeyStroke> { { leftControl, true },
                                 { leftOption, true }, { keyD, true } }
                                  : std::vector<HotkeyEventSource::KeyStroke> {
                                      { keyD, false }, { leftOption, false }, { leftControl, false } });
            return;
        }
        // Keys from another client, as a keyboard's would be: the source's
        // own posted keys are never fed to the shortcuts.
        QProcess::execute(QStringLiteral("xdotool"),
            { down ? QStringLiteral("keydown") : QStringLiteral("keyup"), QStringLiteral("ctrl+alt+d") });
    };
    sendChord(true);
    if (!spinUntil([&] { return held; }, 5s, closely)) {
        std::fprintf(stderr, "the shortcut press never arrived\n");
        return 1;
    }
    const long long released = nowNs();
    sendChord(false);
    long long stamp = 0;
    const bool landed = spinUntil(
        [&] {
            readLines();
            for (const QString& line : lines)
                if (line.startsWith(QStringLiteral("text ")) && line.endsWith(text))
                    stamp = line.section(QLatin1Char(' '), 1, 1).toLongLong();
            return stamp != 0;
        },
        10s, closely);
    spinUntil([&] { return result.has_value(); }, 10s, closely);
    target.kill();
    target.waitForFinished();
    if (!landed) {
        std::fprintf(stderr, "the text never reached the field\n");
        return 1;
    }
    std::printf("%s: shortcut release -> text in the field %.1f ms\n", wayland ? "Wayland (KWin, portals)" : "X11",
        double(stamp - released) / 1e6);
    return 0;
}
