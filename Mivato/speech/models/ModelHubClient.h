#pragma once
// Our client of the model hub: lists a repository's files at a pinned commit
// (or at its main branch, for files known by content) and downloads the ones
// a model needs, resuming a partial file where the server allows it and
// checking size and checksum before a file takes its final name. Everything
// the hub sends is outside input and bounded: a listing is read up to
// `maxListingBytes`, a listed size must be a whole number from 0 to
// `maxFileBytes`, and a file transfer stops as soon as it would pass the
// listed size (or announces another length). Paths from the hub cannot land
// outside the model's folder. Failures are ModelStoreError.
//
//     ModelHubClient hub;
//     auto listing = hub.listFiles("org/repo", commit);
//     const QList<ModelHubFile> files = co_await listing;
//     auto fetching = hub.download("org/repo", commit, files.first(), folder, onBytes);
//     co_await fetching;
//
// Thread rule: use from the thread that made it (it owns a network access
// manager); file transfers run off that thread.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

class QNetworkAccessManager;

namespace mivato {
struct ModelHubFile {
    QString path;
    std::int64_t size = 0;
    // Lower-case hex: from the large-file pointer where the hub gives one, or
    // the content a file must have, set by the caller before downloading.
    std::optional<QByteArray> sha256;
};

struct ModelHubSettings {
    QUrl baseUrl = QUrl(QStringLiteral("https://huggingface.co"));
    int stallTimeoutMs = 60'000;
    // A file transfer that brings fewer bytes a second than this over a
    // whole window ends as interrupted, its partial file kept to resume from.
    std::int64_t minimumBytesPerSecond = 1024;
    std::chrono::milliseconds slowTransferWindow { 30'000 };
};

class ModelHubClient {
public:
    // A repository of the catalogue lists a few dozen files in a few kilobytes.
    static constexpr std::int64_t maxListingBytes = 4 * 1024 * 1024;
    // Far above any speech model; a larger size is a broken or hostile listing.
    static constexpr std::int64_t maxFileBytes = std::int64_t(1) << 40;

    // The branch a repository is read from when no commit is known.
    static constexpr const char* mainBranch = "main";

    explicit ModelHubClient(ModelHubSettings settings = {});
    ~ModelHubClient();

    // Every entry of the repository's listing at `revision`, which must be a
    // commit id or the main branch; refuses absolute paths and ".." anywhere
    // in it, and sizes that are not whole numbers within bounds. Throws
    // manifestMissing when there is no listing.
    QCoro::Task<QList<ModelHubFile>> listFiles(QString repository, QString revision, std::stop_token cancel = {});

    // Downloads one listed file at `revision` to <folder>/<path>, through
    // <path>.partial. `progress` gets the bytes of this file that are on disk.
    // A transfer refused for its length leaves no partial file behind; one
    // whose bytes do not hash to `file.sha256` leaves no file at all. From
    // the main branch only a file with a known SHA-256 is fetched.
    QCoro::Task<void> download(QString repository, QString revision, ModelHubFile file, QString folder,
        std::function<void(std::int64_t)> progress, std::stop_token cancel = {});

    // A relative path without "." or ".." segments, backslashes or NULs.
    static bool isSafeRelativePath(const QString& path);
    // Forty hexadecimal digits: a commit, never a branch or tag that can move.
    static bool isCommitId(const QString& revision);

private:
    ModelHubSettings settings_;
    QNetworkAccessManager* network_;
};
} // namespace mivato
