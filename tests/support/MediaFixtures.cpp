/*
 * Makes media files in a temporary folder by running sox, espeak-ng and ffmpeg, and damaged
 * variants by cutting or overwriting the bytes of an existing file. The makers return the output
 * path even when the tool failed; `runTool` has then recorded a test failure, and the file may be
 * absent.
 */
#include "support/MediaFixtures.h"

#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace mivato::test {
bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    // Waits up to two minutes. The result is also false when the program could not be started, so
    // a missing tool ends up in the failure below.
    const bool finished = process.waitForFinished(120000);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // This failure does not stop the test. Standard error explains a tool that ran and failed,
    // `errorString` one that never started.
    ADD_FAILURE() << "`" << program.toStdString() << " " << arguments.join(' ').toStdString()
                  << "` failed: " << process.readAllStandardError().toStdString()
                  << process.errorString().toStdString();
    return false;
}

MediaFixtures::MediaFixtures()
{
    EXPECT_TRUE(dir_.isValid());
}

QString MediaFixtures::path(const QString& name) const
{
    return QDir(dir_.path()).filePath(name);
}

QString MediaFixtures::tone(const QString& name, const QString& seconds, int sampleRate, int channels, double volume)
{
    const QString output = path(name);
    runTool("sox",
        { "-r", QString::number(sampleRate), "-c", QString::number(channels), "-n", output, "synth", seconds, "sine",
            "440", "vol", QString::number(volume) });
    return output;
}

QString MediaFixtures::silence(const QString& name, const QString& seconds, int sampleRate, int channels)
{
    const QString output = path(name);
    // The null input `-n` is endless silence, so `trim` is what gives the file its length.
    runTool("sox",
        { "-r", QString::number(sampleRate), "-c", QString::number(channels), "-n", output, "trim", "0", seconds });
    return output;
}

QString MediaFixtures::speech(const QString& name, const QString& text)
{
    const QString output = path(name);
    runTool("espeak-ng", { "-w", output, text });
    return output;
}

QString MediaFixtures::ffmpeg(const QString& name, const QStringList& arguments)
{
    const QString output = path(name);
    // `-nostdin` keeps ffmpeg from reading the test's input, and `-y` overwrites an existing file
    // without asking. The output comes last because ffmpeg applies options to the file that
    // follows them.
    runTool("ffmpeg", QStringList { "-nostdin", "-v", "error", "-y" } + arguments + QStringList { output });
    return output;
}

QString MediaFixtures::truncated(const QString& name, const QString& source, qint64 bytes)
{
    // A `bytes` beyond the source's size gives a full copy, not an error.
    return file(name, readFile(source).left(bytes));
}

QString MediaFixtures::patched(const QString& name, const QString& source, qint64 offset, const QByteArray& bytes)
{
    QByteArray content = readFile(source);
    // The patch must lie inside the file so that its length stays the same: 4 bytes at offset 8
    // need at least 12 bytes of content.
    EXPECT_LE(offset + bytes.size(), content.size());
    content.replace(offset, bytes.size(), bytes);
    return file(name, content);
}

QString MediaFixtures::file(const QString& name, const QByteArray& content)
{
    const QString output = path(name);
    writeFile(output, content);
    return output;
}
} // namespace mivato::test
