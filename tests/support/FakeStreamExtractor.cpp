/*
 * The constructor writes a shell script, and from then on the class and the script talk only
 * through small files in one temporary folder. `answer`, `fail` and `hang` write files that the
 * script reads on its next run, while `arguments`, `runCount` and `lastProcessID` read what
 * earlier runs left there. The reply can therefore change between runs without writing the script
 * again.
 */
#include "support/FakeStreamExtractor.h"

#include <QFile>

namespace mivato::test {
FakeStreamExtractor::FakeStreamExtractor()
{
    const QString d = dir_.path();
    // The arguments, the run count and the process id are written before the check for `hang`, so
    // a run that is killed while sleeping still leaves its record. `exec` puts the sleep in the
    // shell's place, which keeps the id in `pid` valid for it.
    const QByteArray script = "#!/bin/sh\n"
                              "d='"
        + d.toUtf8()
        + "'\n"
          "printf '%s\\n' \"$@\" > \"$d/args\"\n"
          "echo x >> \"$d/runs\"\n"
          "echo $$ > \"$d/pid\"\n"
          "if [ -f \"$d/hang\" ]; then exec sleep \"$(cat \"$d/hang\")\"; fi\n"
          "[ -f \"$d/stderr\" ] && cat \"$d/stderr\" >&2\n"
          "[ -f \"$d/stdout\" ] && cat \"$d/stdout\"\n"
          "exit \"$(cat \"$d/status\" 2>/dev/null || echo 0)\"\n";
    write(QStringLiteral("yt-dlp"), script);
    QFile::setPermissions(program(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    answer("{}");
}

QString FakeStreamExtractor::program() const
{
    return dir_.filePath(QStringLiteral("yt-dlp"));
}

void FakeStreamExtractor::answer(const QByteArray& json)
{
    // The script looks for `hang` first, so a file left by an earlier `hang` call would keep this
    // answer from being printed.
    QFile::remove(dir_.filePath(QStringLiteral("hang")));
    write(QStringLiteral("stdout"), json);
    write(QStringLiteral("stderr"), {});
    write(QStringLiteral("status"), "0");
}

void FakeStreamExtractor::fail(const QByteArray& standardError, int status)
{
    QFile::remove(dir_.filePath(QStringLiteral("hang")));
    write(QStringLiteral("stdout"), {});
    write(QStringLiteral("stderr"), standardError);
    write(QStringLiteral("status"), QByteArray::number(status));
}

void FakeStreamExtractor::hang(int seconds)
{
    write(QStringLiteral("hang"), QByteArray::number(seconds));
}

QStringList FakeStreamExtractor::arguments() const
{
    QFile file(dir_.filePath(QStringLiteral("args")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // The script ends each argument with a newline. Without the chop, "-J\nurl\n" would split into
    // three elements, the last one empty.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

int FakeStreamExtractor::runCount() const
{
    QFile file(dir_.filePath(QStringLiteral("runs")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

std::optional<long> FakeStreamExtractor::lastProcessID() const
{
    QFile file(dir_.filePath(QStringLiteral("pid")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const long pid = file.readAll().trimmed().toLong(&ok);
    // Redirection creates the file before the id is in it, so an early read can find no number and
    // gives nullopt.
    return ok ? std::optional<long>(pid) : std::nullopt;
}

void FakeStreamExtractor::write(const QString& name, const QByteArray& content) const
{
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}
} // namespace mivato::test
