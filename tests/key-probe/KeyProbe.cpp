// Shows one window that takes the keyboard focus and prints, one line each and
// flushed at once, what reaches it:
//     ready                         once it has the focus
//     key press 0xffeb ctrl         a key (support/KeyEventLine.h)
//     button press 8                the X button number
#include "support/KeyEventLine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>
#include <cstdio>

namespace {
// Output to a pipe is buffered in blocks, so without the flush a program reading these lines could
// wait for them until the probe exits.
void emitLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Translates Qt's buttons to X numbers. Back and forward are 8 and 9 because X uses 4 to 7 for
// scrolling. Other buttons give 0.
int xButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    case Qt::BackButton:
        return 8;
    case Qt::ForwardButton:
        return 9;
    default:
        return 0;
    }
}

class ProbeWindow : public QWidget {
protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            emitLine(mivato::test::keyEventLine(*static_cast<QKeyEvent*>(event)));
            // Returning here keeps the key from QWidget::event(), which would use Tab to move the
            // focus instead of leaving it as plain input.
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            emitLine(QStringLiteral("button %1 %2")
                         .arg(event->type() == QEvent::MouseButtonPress ? QStringLiteral("press")
                                                                        : QStringLiteral("release"))
                         .arg(xButton(mouse->button())));
            return true;
        }
        case QEvent::FocusIn:
            // Focus can be lost and gained again, but "ready" is printed for the first time only,
            // so a reader can take it as a single start signal. The event still goes on to
            // QWidget.
            if (!announced_) {
                announced_ = true;
                emitLine(QStringLiteral("ready"));
            }
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }

private:
    bool announced_ = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProbeWindow window;
    window.setWindowTitle(QStringLiteral("mivato key probe"));
    window.setFocusPolicy(Qt::StrongFocus);
    window.setGeometry(0, 0, 400, 300);
    window.show();
    window.activateWindow();
    // The window may not be active yet. Qt then remembers this widget and gives it the focus on
    // activation, so "ready" can come later, from within the event loop.
    window.setFocus();
    return app.exec();
}
