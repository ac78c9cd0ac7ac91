// Downloads a 200 MB model file from the test hub on 127.0.0.1 with our hub
// client and with curl, several times each, alternating which side goes
// first, and prints the median time of each side and the ratio of the
// medians. One transfer per side swings too much to compare; the order
// alternates so neither side always meets a cold or a warm page cache.
//
//     build/bench/bench_model_download [rounds]      (default 7)
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "support/FakeModelHub.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace mivato;

namespace {
constexpr qint64 fileSize = 200LL * 1000 * 1000;
const QString commit = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds for one download with our client; the listing is fetched before
// the clock starts (curl has no such step).
double ours(ModelHubClient& client, const QString& folder)
{
    QEventLoop loop;
    QElapsedTimer timer;
    bool failed = false;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            auto body = [&]() -> QCoro::Task<void> {
                auto listing = client.listFiles("org/big", commit);
                const QList<ModelHubFile> files = co_await listing;
                timer.start();
                auto fetching = client.download("org/big", commit, files.first(), folder, {});
                co_await fetching;
            };
            auto gated = ModelNetworkGate::withNetworkAccess(body);
            co_await gated;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "download failed: %s\n", error.what());
            failed = true;
        }
        loop.quit();
    };
    auto task = run();
    loop.exec();
    return failed ? -1 : double(timer.nsecsElapsed()) / 1e9;
}

// Seconds for one download with curl. The hub answers on this thread, so the
// wait runs the event loop instead of blocking it.
double curl(const QUrl& base, const QString& folder)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    process.start("curl",
        { "-s", "-f", "-o", folder + "/curl.bin", base.toString() + "/org/big/resolve/" + commit + "/model.bin" });
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return process.exitCode() == 0 ? seconds : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    test::FakeModelHub hub;
    hub.addFile("org/big", commit, "model.bin", QByteArray(fileSize, 'm'));
    ModelHubClient client(ModelHubSettings { hub.url(), 60000 });

    std::vector<double> ourTimes;
    std::vector<double> curlTimes;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir target;
        const bool oursFirst = round % 2 == 0;
        double a = 0;
        double b = 0;
        if (oursFirst) {
            a = ours(client, target.path());
            b = curl(hub.url(), target.path());
        } else {
            b = curl(hub.url(), target.path());
            a = ours(client, target.path());
        }
        if (a < 0 || b < 0)
            return 1;
        ourTimes.push_back(a);
        curlTimes.push_back(b);
        std::printf(
            "round %d (%s first): hub client %.3f s, curl %.3f s\n", round + 1, oursFirst ? "ours" : "curl", a, b);
    }

    const double mb = double(fileSize) / 1e6;
    const double oursMedian = median(ourTimes);
    const double curlMedian = median(curlTimes);
    std::printf("hub client: median %.3f s, %.1f MB/s (with the SHA-256 check)\n", oursMedian, mb / oursMedian);
    std::printf("curl:       median %.3f s, %.1f MB/s\n", curlMedian, mb / curlMedian);
    std::printf("ratio of medians (our throughput / curl's): %.2f over %d rounds\n", curlMedian / oursMedian, rounds);
    return 0;
}
