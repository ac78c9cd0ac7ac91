/*
 * Runs one child process per call as a coroutine and reports its exit status and both outputs.
 * run() waits for the start to settle, then for the end, each wait bounded by the time limit. A
 * failed start, a stop at the limit and a crash give status -1; the result's last field is true
 * just for the stop.
 */
#include "mcp/SystemMCPProcessRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <qcoro/qcorosignal.h>

namespace mivato {
namespace {
// Output that is not valid UTF-8 reads as nothing rather than as mojibake.
QString decoded(const QByteArray& bytes)
{
    // The conversion runs when decode()'s result becomes the QString, so hasError() has to be
    // asked after it. Stateless makes a character cut off at the end an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

QString secondsText(std::chrono::milliseconds limit)
{
    const double seconds = double(limit.count()) / 1000.0;
    // Six significant digits, no trailing zeros: 60000 ms reads "60", 1500 ms reads "1.5".
    return QString::number(seconds, 'g', 6);
}
} // namespace

SystemMCPProcessRunner::SystemMCPProcessRunner(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit)
{
}

QCoro::Task<MCPProcessResult> SystemMCPProcessRunner::run(
    QString executable, QStringList arguments, QString workingFolder)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);

    // Not QCoro's start(): it waits for `started` alone, so a tool that fails
    // to start would hold the caller for its whole time-out.
    process.start();
    if (process.state() == QProcess::Starting) {
        auto settled = qCoro(&process, &QProcess::stateChanged, timeLimit_);
        co_await settled;
    }
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart)
        co_return MCPProcessResult { -1, {}, process.errorString(), false };
    if (process.state() != QProcess::NotRunning) {
        auto finished = qCoro(&process, &QProcess::finished, timeLimit_);
        const auto ended = co_await finished;
        if (!ended && process.state() != QProcess::NotRunning) {
            process.kill();
            // Lets the process end with the event loop running; destroying a QProcess that still
            // runs blocks until it has ended.
            auto killed = qCoro(&process, &QProcess::finished, std::chrono::seconds(5));
            co_await killed;
            const QString tool = QFileInfo(executable).fileName();
            co_return MCPProcessResult { -1, decoded(process.readAllStandardOutput()),
                tool + QStringLiteral(" did not finish within ") + secondsText(timeLimit_)
                    + QStringLiteral(" seconds and was stopped."),
                true };
        }
    }
    // exitCode() means nothing after a crash, so -1 stands in for it.
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    co_return MCPProcessResult { status, decoded(process.readAllStandardOutput()),
        decoded(process.readAllStandardError()), false };
}
} // namespace mivato
