/*
 * Turns start at login on and off by writing or removing one desktop entry in the user's autostart
 * folder. That file is the only record of the setting: it is read again at each query, so changes
 * made to it elsewhere count. Enabling quotes the program path for the Exec key and replaces the
 * whole entry. Failures to change the entry are thrown, while an entry that cannot be opened reads
 * as off.
 */
#include "platform/desktop/LoginItemService.h"

#include "platform/files/AppPaths.h"
#include "platform/files/AtomicFile.h"

#include "common/UserHome.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mivato {
namespace {
// The value of a desktop-entry key of type string: backslash and line ends escaped.
QString escapedValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else
            out += c;
    }
    return out;
}

bool isTrue(const QString& value)
{
    // Case matters: "True" does not count.
    return value.trimmed() == QStringLiteral("true");
}
} // namespace

// An empty path means the running program, whose path Qt knows only once the application object
// exists.
LoginItemService::LoginItemService(QString programPath)
    : programPath_(programPath.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(programPath))
{
}

QString LoginItemService::entryPath() const
{
    return QString::fromStdString(userConfigFolder()) + QStringLiteral("/autostart/app.mivato.Mivato.desktop");
}

// Quotes first and escapes second, since a reader undoes the two layers in the opposite order. The
// path /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b"; a backslash in the path ends up as
// four.
QString LoginItemService::execLine(const QString& programPath)
{
    // Inside double quotes the characters " ` $ \ take a backslash, and a
    // literal % is written %% so it is no field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return escapedValue(quoted);
}

bool LoginItemService::isEnabled() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    bool inEntry = false;
    bool hasExec = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Any other group header switches this off again, so an Exec key in an action group
            // does not count.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        // Splits at the first equals sign, so a command that contains one stays whole.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1);
        // Hidden or a disabled autostart key decides at once, wherever Exec stands in the entry.
        if (key == QStringLiteral("Hidden") && isTrue(value))
            return false;
        if (key == QStringLiteral("X-GNOME-Autostart-enabled") && value.trimmed() == QStringLiteral("false"))
            return false;
        if (key == QStringLiteral("Exec") && !value.trimmed().isEmpty())
            hasExec = true;
    }
    // An entry without a command starts nothing, so it counts as off.
    return hasExec;
}

void LoginItemService::setEnabled(bool enabled)
{
    const QString path = entryPath();
    if (!enabled) {
        // A missing entry is already the wanted state, so disabling twice is no error.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw LoginItemError(LoginItemError::Kind::removeFailed, path);
        return;
    }
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw LoginItemError(LoginItemError::Kind::createFailed, QFileInfo(path).absolutePath());
    // The path goes in through a single arg call, which does not scan the inserted text, so
    // percent signs in it survive.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Mivato\n"
                                         "Comment=Dictation and transcription\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execLine(programPath_));
    const AtomicFile::Result result = AtomicFile::write(path, entry.toUtf8());
    if (!result.ok)
        throw LoginItemError(LoginItemError::Kind::writeFailed, path, result.error);
}
} // namespace mivato
