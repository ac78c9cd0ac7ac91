#pragma once
// The model hub of the tests and the download benchmark: routes of the hub's
// protocol on a LocalHTTPServer, over files held in memory.
//
//   GET /api/models/<owner>/<repo>/tree/<revision>[?page=N]   JSON listing, in pages linked by Link rel="next"
//   GET /<owner>/<repo>/resolve/<revision>/<path>             the file, with Range support
//
// A file exists only at the revision it was added at, so a test can publish a
// repository again under another revision and see which one a client takes.
// `Switches` make the hub misbehave in the ways a client must survive.
//
//     FakeModelHub hub;
//     hub.addFile("org/repo", commit, "model.bin", bytes);
//     hub.configure({ .pageSize = 2 });
//     ModelHubClient client({ hub.url(), 5000 });
//
// A catalogue entry cannot be served with its real files; `publish` serves
// generated ones under the real names and pins the entry to them:
//
//     const ModelDescriptor model = hub.publish(catalogueModel("whisper-small-216mb"), "main", generate);
//
// Thread rule: as LocalHTTPServer.
#include "speech/models/ModelDescriptor.h"
#include "support/LocalHTTPServer.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

namespace mivato::test {
class FakeModelHub {
public:
    // Every member has a default, so a test names only the switches it turns.
    struct Switches {
        int pageSize = 1000;
        bool noRange = false; // answer every request with the whole file
        bool missingListing = false; // every listing is 404
        std::map<QString, qint64> cutAfter {}; // path: the connection drops at this file offset
        std::set<QString>
            throttled {}; // paths sent one byte per `throttleInterval`, so a transfer can be caught midway
        std::chrono::milliseconds throttleInterval { 50 };
        std::map<QString, qint64> sizeOverride {}; // path: the size the listing declares
        std::map<QString, QByteArray> sha256Override {}; // path: the checksum the listing declares
        std::set<QString> plain {}; // paths listed as ordinary files, without a large-file hash (tokens.txt on the hub)
        std::map<QString, std::optional<qint64>> contentLength {}; // path: announced instead (none: not at all)
        std::vector<nlohmann::json> listingExtra {}; // entries added to every listing
        std::optional<QByteArray> listingBody {}; // sent as every listing page instead
    };

    FakeModelHub();

    QUrl url() const { return server_.url(QString()); }
    void addFile(const QString& repository, const QString& revision, const QString& path, const QByteArray& data);
    // Adds every file of `model` at `revision` with the bytes `content` makes
    // for its path; returns the model pinned to exactly those bytes.
    ModelDescriptor publish(
        ModelDescriptor model, const QString& revision, const std::function<QByteArray(const QString& path)>& content);
    void configure(Switches switches) { switches_ = std::move(switches); }
    const QList<LocalHTTPServer::Request>& requests() const { return server_.requests(); }
    // The requests for a file whose path ends in `/path`; only those asking
    // for a range when `ranged`.
    qsizetype fileRequests(const QString& path, bool ranged = false) const
    {
        qsizetype count = 0;
        for (const auto& request : requests())
            if (request.path.endsWith(u'/' + path.toUtf8()) && (!ranged || request.hasHeader("Range")))
                ++count;
        return count;
    }

private:
    struct File {
        QString path;
        QByteArray data;
        QByteArray sha256;
    };
    using Reply = LocalHTTPServer::Reply;

    Reply listing(const QString& repository, const QString& revision, int page) const;
    Reply file(const QString& repository, const QString& revision, const QString& path,
        const LocalHTTPServer::Request& request) const;

    LocalHTTPServer server_;
    std::map<QString, std::map<QString, File>> repositories_; // "<repository>@<revision>" -> path -> file
    Switches switches_;
};
} // namespace mivato::test
