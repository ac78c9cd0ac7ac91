#pragma once
// What the program was asked on its command line, read before anything
// graphical exists: a launcher, a file manager or a user in a terminal may
// all start it.
//
//     const CommandLine line = CommandLine::parse(arguments);   // without the program's name
//     switch (line.action) { case CommandLine::Action::help: ... }
//
// Our own options are --help (-h) and --version (-v). The options Qt reads
// for itself (-platform xcb, -display :0, -session id, …, also with two
// dashes or as -name=value) pass, with their values, to Qt. Any other
// argument that starts with a dash is refused; "--" ends the options, so a
// file whose name starts with a dash can still be opened. Everything else
// is a file or link to open. Stateless.
#include <QString>
#include <QStringList>

namespace mivato {
struct CommandLine {
    enum class Action {
        run, // start (or hand `files` over to the running copy)
        help, // print usageText() on standard output, status 0
        version, // print versionText() on standard output, status 0
        refuse, // print `problem` on standard error, status 2
    };
    static constexpr int refusedStatus = 2;

    Action action = Action::run;
    QStringList files; // in the order given
    // The index in `files` of the first argument given after "--"; those are
    // paths whatever they look like. `files.size()` when there was no "--".
    qsizetype pathsFrom = 0;
    QStringList qtArguments; // Qt's options with their values, for the application object
    QString problem; // refuse: one line that says what was wrong

    static CommandLine parse(const QStringList& arguments);
    static QString usageText();
    static QString versionText(const QString& version);
};
} // namespace mivato
