// Downloads a 200 MB model file from the test hub on 127.0.0.1 with our hub
// client, then with curl, and prints both throughputs and their ratio.
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace mivato;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr qint64 size = 200LL * 1000 * 1000;
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/org/big");
    {
        QFile file(root.path() + "/org/big/model.bin");
        file.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, 'm');
        for (qint64 written = 0; written < size; written += block.size())
            file.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
    QProcess hub;
    hub.start("/usr/bin/python3", { MIVATO_SOURCE_DIR "/tests/fixtures/fake_model_hub.py", root.path() });
    hub.waitForReadyRead(10000);
    const int port = hub.readLine().trimmed().toInt();
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);

    ModelHubClient client(ModelHubSettings { QUrl(base), "main", 60000 });
    QTemporaryDir target;
    double ours = 0;
    {
        QEventLoop loop;
        QElapsedTimer timer;
        timer.start();
        auto run = [&]() -> QCoro::Task<void> {
            try {
                co_await ModelNetworkGate::withNetworkAccess([&]() -> QCoro::Task<void> {
                    const auto files = co_await client.listFiles("org/big");
                    timer.start(); // the listing hashes the file on the server side; curl has no such step
                    co_await client.download("org/big", files.first(), target.path(), {});
                });
            } catch (const std::exception& error) {
                std::fprintf(stderr, "download failed: %s\n", error.what());
            }
            loop.quit();
        };
        auto task = run();
        loop.exec();
        ours = timer.nsecsElapsed() / 1e9;
    }
    QElapsedTimer timer;
    timer.start();
    QProcess::execute("curl", { "-s", "-o", target.path() + "/curl.bin", base + "/org/big/resolve/main/model.bin" });
    const double curl = timer.nsecsElapsed() / 1e9;
    hub.kill();
    hub.waitForFinished();

    const double mb = size / 1e6;
    std::printf("hub client: %.2f s, %.1f MB/s (with the SHA-256 check)\n", ours, mb / ours);
    std::printf("curl:       %.2f s, %.1f MB/s\n", curl, mb / curl);
    std::printf("ratio (our throughput / curl's): %.2f\n", curl / ours);
    return 0;
}
