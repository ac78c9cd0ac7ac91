#pragma once
// Our client of the model hub: lists a repository's files at a pinned
// revision and downloads the ones a model needs, resuming a partial file
// where the server allows it and checking size and checksum before a file
// takes its final name. Paths from the hub are outside input: nothing it
// names can land outside the model's folder. Failures are ModelStoreError.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

class QNetworkAccessManager;

namespace mivato {
struct ModelHubFile {
    QString path;
    std::int64_t size = 0;
    std::optional<QByteArray> sha256; // hex, from the large-file pointer where the hub gives one
};

struct ModelHubSettings {
    QUrl baseUrl = QUrl(QStringLiteral("https://huggingface.co"));
    QString revision = QStringLiteral("main");
    int stallTimeoutMs = 60'000;
};

class ModelHubClient {
public:
    explicit ModelHubClient(ModelHubSettings settings = {});
    ~ModelHubClient();

    // Every entry of the repository's listing; refuses absolute paths and ".."
    // anywhere in it. Throws manifestMissing when there is no listing.
    QCoro::Task<QList<ModelHubFile>> listFiles(QString repository, std::stop_token cancel = {});

    // Downloads one listed file to <folder>/<path>, through <path>.partial.
    // `progress` gets the bytes of this file that are on disk.
    QCoro::Task<void> download(QString repository, ModelHubFile file, QString folder,
        std::function<void(std::int64_t)> progress, std::stop_token cancel = {});

    // A relative path without "." or ".." segments, backslashes or NULs.
    static bool isSafeRelativePath(const QString& path);

private:
    ModelHubSettings settings_;
    QNetworkAccessManager* network_;
};
} // namespace mivato
