#pragma once
// A stand-in for the yt-dlp program: a small shell script in a temporary
// folder that records its argument list and its process id, then answers as
// scripted: standard output, standard error, an exit status, or a long
// sleep (as the process itself, so killing it ends it).
//
//     FakeStreamExtractor extractor;
//     extractor.answer(R"({"title":"T","formats":[...]})");
//     VideoStreamExtractor real(extractor.program());
//     ... extractor.arguments() ...
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace mivato::test {
class FakeStreamExtractor {
public:
    FakeStreamExtractor();

    QString program() const;
    // Prints `json` and exits with 0.
    void answer(const QByteArray& json);
    // Prints `standardError` and exits with `status`.
    void fail(const QByteArray& standardError, int status = 1);
    // Sleeps for `seconds` before anything else.
    void hang(int seconds);

    // The last run's arguments, one per element; empty before any run.
    QStringList arguments() const;
    int runCount() const;
    std::optional<long> lastProcessID() const;

private:
    void write(const QString& name, const QByteArray& content) const;
    QTemporaryDir dir_;
};
} // namespace mivato::test
