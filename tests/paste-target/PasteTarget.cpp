// The application a paste goes into, for the paste tests under Xvfb. Shows one
// window whose focused widget is a line edit (or, with "--button", a button
// that takes no text) and prints, one line each and flushed at once:
//     ready                               once it has the focus
//     text 123456789 hello ✓              each text change, CLOCK_MONOTONIC in ns
//     key press 0x76 ctrl                 each key the field receives (support/KeyEventLine.h)
#include "support/KeyEventLine.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {
void emitLine(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}
// Shows which keys and modifiers the paste really arrived with.
class KeyLog : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            emitLine(mivato::test::keyEventLine(*static_cast<QKeyEvent*>(event)));
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool button = app.arguments().contains(QStringLiteral("--button"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("paste target"));
    auto* layout = new QVBoxLayout(&window);
    QWidget* focused = nullptr;
    if (button) {
        focused = new QPushButton(QStringLiteral("OK"), &window);
    } else {
        auto* edit = new QLineEdit(&window);
        QObject::connect(edit, &QLineEdit::textChanged, [](const QString& text) {
            // steady_clock is CLOCK_MONOTONIC here, the clock the tests read.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            emitLine(QStringLiteral("text %1 %2")
                         .arg(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
                         .arg(text));
        });
        focused = edit;
    }
    KeyLog keyLog;
    focused->installEventFilter(&keyLog);
    layout->addWidget(focused);
    window.resize(300, 80);
    window.show();
    // Xvfb runs no window manager: the window takes the focus itself.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.isActiveWindow()) {
            window.activateWindow();
            return;
        }
        focused->setFocus();
        if (focused->hasFocus()) {
            poll.stop();
            emitLine(QStringLiteral("ready"));
        }
    });
    poll.start(50);
    return app.exec();
}
