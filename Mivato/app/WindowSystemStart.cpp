/*
 * Works out which window system is asked for and whether it needs a display, and turns a fatal Qt
 * message during the start into one prepared sentence and an exit. The constructor sets the
 * file-wide current and installs handle(), which collects messages in held_. The destructor puts
 * the earlier handler back and replays them. Both current and Qt's handler are process-wide, so
 * two of these objects must not overlap.
 */
#include "app/WindowSystemStart.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>

namespace mivato {
namespace {
WindowSystemStart* current = nullptr;

// The window system asked for: -platform (also --platform, -platform=name),
// else QT_QPA_PLATFORM; empty when Qt chooses.
QString requestedPlatform(const QStringList& qtArguments, const QProcessEnvironment& environment)
{
    for (qsizetype i = 0; i < qtArguments.size(); ++i) {
        const QString& argument = qtArguments[i];
        // Strips one or two dashes, so "--platform=xcb" becomes "platform=xcb", and mid(9) then
        // leaves "xcb".
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // A trailing -platform with no value is passed over, and the environment decides.
        if (name == QLatin1String("platform") && i + 1 < qtArguments.size())
            return qtArguments[i + 1];
        if (name.startsWith(QLatin1String("platform=")))
            return name.mid(9);
    }
    return environment.value(QStringLiteral("QT_QPA_PLATFORM"));
}

// X11 or Wayland, as Qt names them ("xcb", "wayland", "wayland-egl", … with
// ":options" after the name); a list ("wayland;xcb") needs a display when
// every entry does.
bool needsDisplay(const QString& platform)
{
    // An empty name leaves the choice to Qt, which is treated as needing a display.
    if (platform.isEmpty())
        return true;
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        // One entry that works without a display is enough: "wayland;offscreen" gives false,
        // "wayland;xcb:opt" gives true.
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

bool namesDisplay(const QProcessEnvironment& environment)
{
    // Tests only that a variable is set; whether a display answers shows when Qt connects.
    return !environment.value(QStringLiteral("DISPLAY")).isEmpty()
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}
} // namespace

std::optional<QString> WindowSystemStart::missingDisplay(
    const QStringList& qtArguments, const QProcessEnvironment& environment)
{
    if (!needsDisplay(requestedPlatform(qtArguments, environment)) || namesDisplay(environment))
        return std::nullopt;
    return QStringLiteral("Mivato needs a desktop: neither an X11 display (DISPLAY) nor a Wayland one "
                          "(WAYLAND_DISPLAY) is set.");
}

QString WindowSystemStart::failureSentence(const QStringList& qtArguments, const QProcessEnvironment& environment)
{
    const QString platform = requestedPlatform(qtArguments, environment);
    // Comes first because a platform such as "offscreen" can fail with no display involved.
    if (!needsDisplay(platform))
        return QStringLiteral("Mivato could not open its windows: the window system “%1” is not available.")
            .arg(platform);
    if (const auto missing = missingDisplay(qtArguments, environment))
        return *missing;
    return QStringLiteral("Mivato could not reach the desktop’s display; start it from inside your desktop session.");
}

// The sentence is made into bytes up front, so the fatal path only has to write it out.
WindowSystemStart::WindowSystemStart(const QStringList& qtArguments, const QProcessEnvironment& environment)
    : sentence_(failureSentence(qtArguments, environment).toLocal8Bit() + '\n')
{
    // Set before the handler is installed, since handle() drops messages while current is null.
    current = this;
    previous_ = qInstallMessageHandler(&WindowSystemStart::handle);
}

WindowSystemStart::~WindowSystemStart()
{
    // Must come before the replay, or the messages would land in held_ again while it is being
    // walked.
    qInstallMessageHandler(previous_);
    current = nullptr;
    // The start went well: what Qt said on the way is not hidden.
    for (const Held& held : held_) {
        const QMessageLogger logger(nullptr, 0, nullptr, held.category.constData());
        const QByteArray text = held.message.toLocal8Bit();
        switch (held.type) {
        case QtDebugMsg:
            // The "%s" keeps percent signs in a message from being read as format codes.
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            logger.critical("%s", text.constData());
            break;
        }
    }
}

void WindowSystemStart::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!current)
        return;
    if (type == QtFatalMsg) {
        std::fputs(current->sentence_.constData(), stderr);
        std::fflush(stderr);
        // Leaves before Qt can abort and without running destructors; the flush comes first
        // because _Exit need not do it.
        std::_Exit(failedStatus);
    }
    // The category is copied because the context's pointer may not outlast this call.
    current->held_.push_back({ type, QByteArray(context.category ? context.category : "default"), message });
}
} // namespace mivato
