// Fetches a 100 MB stream from a range-capable server on 127.0.0.1 with the
// link source's ranged download (5 MiB requests, written as they arrive) and
// with curl of the same location in one request, alternating which goes
// first, and prints the median throughput of each and their ratio (and, per
// round, the connections the ranged download took). Both sides time the
// transfer alone: the source by its own "youtube.bytes" line (the scripted
// stand-in for the stream extractor and the media check lie outside it),
// curl by its own total time, so starting the curl program is not charged
// to curl.
//
//     build/bench/bench_link_download [rounds]      (default 5)
#include "base/TestHost.h"
#include "history/TemporaryMediaStorage.h"
#include "queue/YouTubeLinkAudioSource.h"
#include "support/FakeStreamExtractor.h"
#include "support/LocalHTTPServer.h"
#include "support/RangedContent.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace mivato;

namespace {
constexpr qint64 fileSize = 100LL * 1000 * 1000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The transfer's throughput in KB/s as the source's own timing line states it.
double lastThroughput = -1;
QtMessageHandler previousHandler = nullptr;
void readThroughput(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression line(QStringLiteral("^youtube\\.bytes: .* \\| (\\d+) KB/s$"));
    if (const auto match = line.match(message); match.hasMatch())
        lastThroughput = match.captured(1).toDouble() * 1024 / 1e6;
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// MB/s of one ranged download.
double ours(YouTubeLinkAudioSource& source)
{
    QEventLoop loop;
    bool failed = false;
    lastThroughput = -1;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            auto fetching
                = source.download(QStringLiteral("https://youtu.be/abcdefghijk"), QUuid::createUuid(), {}, {});
            co_await fetching;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "download failed: %s\n", error.what());
            failed = true;
        }
        loop.quit();
    };
    auto task = run();
    loop.exec();
    return failed ? -1 : lastThroughput;
}

// MB/s of curl, from curl's own time from the start of the request to the
// last byte. The server answers on this thread, so the wait runs the event loop.
double curl(const QUrl& url, const QString& folder)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start("curl", { "-s", "-f", "-o", folder + "/curl.bin", "-w", "%{time_total}", url.toString() });
    loop.exec();
    bool read = false;
    const double seconds = process.readAllStandardOutput().trimmed().toDouble(&read);
    return process.exitCode() == 0 && read && seconds > 0 ? double(fileSize) / 1e6 / seconds : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setTestHost(true); // plain http to 127.0.0.1
    QLoggingCategory::setFilterRules(QStringLiteral("app.mivato.Mivato.timing.debug=true"));
    previousHandler = qInstallMessageHandler(readThroughput);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const QByteArray content(fileSize, 'a');
    test::LocalHTTPServer server;
    server.setHandler(
        [&](const test::LocalHTTPServer::Request& request) { return test::rangedReply(content, request); });
    const QUrl url = server.url(QStringLiteral("/stream.m4a"));
    test::FakeStreamExtractor extractor;
    extractor.answer(
        QStringLiteral(R"({"title":"bench","formats":[{"format_id":"139","url":"%1"}]})").arg(url.toString()).toUtf8());

    QTemporaryDir base;
    TemporaryMediaStorage media(base.filePath(QStringLiteral("media")));
    YouTubeLinkAudioSource::Options options;
    options.extractorProgram = extractor.program();
    options.inspect = [](QString) -> QCoro::Task<MediaProbeOutcome> { co_return MediaProbeOutcome::accepted(1, 1); };
    YouTubeLinkAudioSource source(media, options);

    std::vector<double> oursRates;
    std::vector<double> curlRates;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir target;
        const bool oursFirst = round % 2 == 0;
        double a = 0;
        double b = 0;
        // The connections the server accepted, less curl's one.
        const int connectionsBefore = server.connectionCount();
        if (oursFirst) {
            a = ours(source);
            b = curl(url, target.path());
        } else {
            b = curl(url, target.path());
            a = ours(source);
        }
        const int oursConnections = server.connectionCount() - connectionsBefore - 1;
        media.remove(media.baseDirectory());
        if (a < 0 || b < 0)
            return 1;
        oursRates.push_back(a);
        curlRates.push_back(b);
        std::printf("round %d (%s first): ranged download %.1f MB/s over %d connection(s), curl %.1f MB/s\n", round + 1,
            oursFirst ? "ours" : "curl", a, oursConnections, b);
    }
    const double oursMedian = median(oursRates);
    const double curlMedian = median(curlRates);
    std::printf("ranged download: median %.1f MB/s (20 requests of 5 MiB)\n", oursMedian);
    std::printf("curl:            median %.1f MB/s (one request)\n", curlMedian);
    std::printf("ratio of medians (ours / curl): %.2f over %d rounds\n", oursMedian / curlMedian, rounds);
    return 0;
}
