/*
 * Sorts the arguments into files, options meant for Qt and one action to take. parse goes through
 * them once from left to right and stops at the first help, version or refused option, so the
 * earlier one decides: "--help --x" shows the help, "--x --help" is refused. Options for Qt are
 * looked up in two name sets, because only the set tells whether the next argument is a value or
 * stands for itself.
 */
#include "app/CommandLine.h"

#include <QSet>

namespace mivato {
namespace {
// Qt's own options (QGuiApplication, QApplication and the xcb platform) by
// whether a value follows.
const QSet<QString>& qtOptionsWithValue()
{
    // Without dashes, as parse strips one or two before looking a name up.
    static const QSet<QString> names { QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("name"), QStringLiteral("title"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger") };
    return names;
}

const QSet<QString>& qtFlags()
{
    static const QSet<QString> names { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
        QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("visual"),
        QStringLiteral("testability") };
    return names;
}
} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    // Starts at the first entry, so the caller must leave out the program's own name or it would
    // count as a file.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.files.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            // From this index on, files holds what followed "--": for "a.wav -- -b.wav" it is 1
            // and files has both names.
            line.pathsFrom = line.files.size();
            continue;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.action = Action::help;
            return line;
        }
        if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            line.action = Action::version;
            return line;
        }
        // Qt takes -name and --name, and -name=value for options with a value.
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        if (inlineValue)
            name.truncate(equals);
        // A flag takes no value, so "-sync=1" falls through to the refusal at the end.
        if (qtFlags().contains(name) && !inlineValue) {
            line.qtArguments.append(argument);
            continue;
        }
        if (qtOptionsWithValue().contains(name)) {
            // Passed on as written, dashes and inline value included.
            line.qtArguments.append(argument);
            if (inlineValue)
                continue;
            if (i + 1 >= arguments.size()) {
                line.action = Action::refuse;
                line.problem
                    = QStringLiteral("Mivato: the option “%1” needs a value. Try “Mivato --help”.").arg(argument);
                return line;
            }
            // Taken whatever it looks like, so after "-title" even "--help" is a value; the
            // increment keeps the loop from reading it again.
            line.qtArguments.append(arguments[++i]);
            continue;
        }
        line.action = Action::refuse;
        line.problem = QStringLiteral("Mivato: unknown option “%1”. Try “Mivato --help”.").arg(argument);
        return line;
    }
    // Without "--" the index is the end of files, so no entry counts as having followed it.
    if (!optionsEnded)
        line.pathsFrom = line.files.size();
    return line;
}

QString CommandLine::usageText()
{
    // Kept by hand beside parse: an option added there must be listed here too.
    return QStringLiteral("Usage: Mivato [options] [files or links…]\n"
                          "\n"
                          "Dictation and transcription on this computer. Starts the tray application,\n"
                          "or hands the files to the copy that already runs for this user.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help       show this text and end\n"
                          "  -v, --version    show the version and end\n"
                          "  --               what follows are file names, even when they start with a dash\n"
                          "\n"
                          "Qt's own options (-platform, -display, -session, -style, …) are passed to Qt.\n");
}

QString CommandLine::versionText(const QString& version)
{
    return QStringLiteral("Mivato %1\n").arg(version);
}
} // namespace mivato
