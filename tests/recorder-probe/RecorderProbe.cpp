// Shows the Toggle Recording row of the shortcut recorder (default bindings)
// above a focused line edit, starts recording once the window has the focus
// and again for every "record" line on its standard input, and prints, one
// line each and flushed at once:
//     recording                      the row listens
//     assigned {"modifier":{...}}    the row wrote the action's trigger (stored JSON)
//     field <text>                   the line edit's text changed
//     key release 0xffeb super       a key that reached the window (support/KeyEventLine.h)
#include "support/KeyEventLine.h"
#include "ui/settings/RecorderBindings.h"
#include "ui/settings/RecordingSlot.h"
#include "ui/settings/ShortcutRecorderView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>

namespace {
void emitLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Installed before any row starts recording, so it runs after the row's own
// filter and sees only what the row let through.
class KeyLogger : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            emitLine(mivato::test::keyEventLine(*static_cast<QKeyEvent*>(event)));
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    KeyLogger logger;
    app.installEventFilter(&logger);
    using namespace mivato;
    RecorderBindings bindings(ShortcutBindings::defaults());
    RecordingSlot slot;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Mivato recorder probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* row = new ShortcutRecorderView(ShortcutAction::toggleRecording, QStringLiteral("Toggle Recording"),
        QStringLiteral("Starts and stops recording"), bindings, slot, &window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(row);
    layout->addWidget(field);

    const auto record = [&] {
        row->startRecording();
        // Keys that got past the recorder would land here.
        field->setFocus();
        emitLine(QStringLiteral("recording"));
    };
    QObject::connect(&bindings, &RecorderBindings::written, [&](const ShortcutBindings& value) {
        const auto found = value.bindings.find(ShortcutAction::toggleRecording);
        emitLine(QStringLiteral("assigned ")
            + (found == value.bindings.end() ? QStringLiteral("none")
                                             : QString::fromStdString(toJson(found->second).dump())));
    });
    QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) { emitLine("field " + text); });

    window.resize(420, 140);
    // Keys go to the focused window, so recording starts once it has the focus.
    bool started = false;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* focused) {
        if (!started && focused == window.windowHandle()) {
            started = true;
            record();
        }
    });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return app.quit();
        if (QByteArray(line).trimmed() == "record")
            record();
    });
    window.show();
    window.activateWindow();
    return app.exec();
}
