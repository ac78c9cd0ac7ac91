#pragma once
// Stands between the program and Qt while the application object connects to
// the desktop. Qt answers a missing display or a window system it cannot load
// with several lines and an abort (a core dump for a user who only started a
// program from the wrong terminal); here that is one plain sentence and
// status 1.
//
//     if (auto sentence = WindowSystemStart::missingDisplay(line.qtArguments, environment))
//         ... print it, return WindowSystemStart::failedStatus
//     std::optional<WindowSystemStart> starting(std::in_place, line.qtArguments, environment);
//     QApplication app(argc, argv);
//     starting.reset();   // Qt's messages from the start go out as usual
//
// One at a time, on the main thread, before and during the application
// object's construction. While it lives it holds Qt's messages back.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace mivato {
class WindowSystemStart {
public:
    static constexpr int failedStatus = 1;

    // The sentence when the window system asked for (by -platform, by
    // QT_QPA_PLATFORM, else Qt's choice of X11 or Wayland) needs a display
    // and none is named in the environment; none otherwise.
    static std::optional<QString> missingDisplay(
        const QStringList& qtArguments, const QProcessEnvironment& environment);
    // The sentence for a start that Qt gave up on.
    static QString failureSentence(const QStringList& qtArguments, const QProcessEnvironment& environment);

    WindowSystemStart(const QStringList& qtArguments, const QProcessEnvironment& environment);
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_ = nullptr;
    QByteArray sentence_;
    std::vector<Held> held_;
};
} // namespace mivato
