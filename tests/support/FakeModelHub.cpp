/*
 * Answers a model client's listing and download requests from files in memory. The constructor
 * installs one handler that matches the request path and passes it to the listing or the file
 * route, or replies 404. Both routes look up what addFile and publish stored, then bend the reply
 * according to the switches. These are read anew for each request, so a test can reconfigure the
 * hub between two of them.
 */
#include "support/FakeModelHub.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrlQuery>

namespace mivato::test {
namespace {
// For example "org/repo@main"; the same repository at another revision is a separate entry.
QString key(const QString& repository, const QString& revision)
{
    return repository + u'@' + revision;
}

LocalHTTPServer::Reply notFound()
{
    LocalHTTPServer::Reply reply;
    reply.status = 404;
    return reply;
}
} // namespace

FakeModelHub::FakeModelHub()
{
    // The handler keeps a pointer to this hub, so the hub must stay at its address while the
    // server can call it.
    server_.setHandler([this](const LocalHTTPServer::Request& request) {
        const QUrl address(QString::fromLatin1(request.path));
        const QString path = address.path(QUrl::FullyDecoded);
        static const QRegularExpression tree(QStringLiteral("^/api/models/([^/]+/[^/]+)/tree/([^/]+)$"));
        // Just the last group may contain slashes: /org/repo/resolve/main/a/b.bin gives org/repo,
        // main and a/b.bin.
        static const QRegularExpression resolve(QStringLiteral("^/([^/]+/[^/]+)/resolve/([^/]+)/(.+)$"));
        if (const auto m = tree.match(path); m.hasMatch())
            return listing(m.captured(1), m.captured(2), QUrlQuery(address).queryItemValue("page").toInt());
        if (const auto m = resolve.match(path); m.hasMatch())
            return file(m.captured(1), m.captured(2), m.captured(3), request);
        return notFound();
    });
}

void FakeModelHub::addFile(
    const QString& repository, const QString& revision, const QString& path, const QByteArray& data)
{
    // Adding a path again at the same revision replaces its bytes and digest.
    repositories_[key(repository, revision)][path]
        = File { path, data, QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() };
}

ModelDescriptor FakeModelHub::publish(
    ModelDescriptor model, const QString& revision, const std::function<QByteArray(const QString& path)>& content)
{
    // The total is rebuilt from the generated data: components of 3 and 5 bytes give 8, whatever
    // the entry stated before.
    model.approximateTotalSizeBytes = 0;
    for (ModelComponent& component : model.components) {
        const QByteArray data = content(component.path);
        addFile(model.repoRemotePath, revision, component.path, data);
        component.bytes = data.size();
        component.sha256 = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
        model.approximateTotalSizeBytes += data.size();
    }
    return model;
}

LocalHTTPServer::Reply FakeModelHub::listing(const QString& repository, const QString& revision, int page) const
{
    const auto found = repositories_.find(key(repository, revision));
    // An unknown repository stays a 404 even when a replacement listing body is set.
    if (switches_.missingListing || found == repositories_.end())
        return notFound();
    if (switches_.listingBody)
        return Reply::json(200, *switches_.listingBody);
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [path, file] : found->second) {
        // Overrides change just what the listing declares; the file route still sends the stored
        // bytes, so the two can be made to disagree.
        const auto size = switches_.sizeOverride.count(path) ? switches_.sizeOverride.at(path) : file.data.size();
        const QByteArray digest
            = switches_.sha256Override.count(path) ? switches_.sha256Override.at(path) : file.sha256;
        nlohmann::json entry
            = { { "type", "file" }, { "path", path.toStdString() }, { "size", size }, { "oid", std::string(40, '1') } };
        if (!switches_.plain.contains(path))
            entry["lfs"] = { { "oid", digest.toStdString() }, { "size", size } };
        entries.push_back(std::move(entry));
    }
    // Added before the paging below, so extra entries count towards the page size.
    for (const nlohmann::json& extra : switches_.listingExtra)
        entries.push_back(extra);

    const auto pageSize = std::size_t(switches_.pageSize);
    // With 5 entries and a page size of 2, page 1 covers entries 2 and 3 and links to page 2,
    // which holds the last entry and has no link. Clamping makes a page past the end an empty
    // array. The page size must be positive, or the pages would never advance.
    const std::size_t from = std::min(entries.size(), std::size_t(page) * pageSize);
    const std::size_t to = std::min(entries.size(), from + pageSize);
    const nlohmann::json chunk(entries.begin() + std::ptrdiff_t(from), entries.begin() + std::ptrdiff_t(to));
    Reply reply = Reply::json(200, QByteArray::fromStdString(chunk.dump()));
    if (to < entries.size()) {
        const QUrl next
            = server_.url(QStringLiteral("/api/models/%1/tree/%2?page=%3").arg(repository, revision).arg(page + 1));
        reply.headers.append({ "Link", "<" + next.toEncoded() + ">; rel=\"next\"" });
    }
    return reply;
}

LocalHTTPServer::Reply FakeModelHub::file(const QString& repository, const QString& revision, const QString& path,
    const LocalHTTPServer::Request& request) const
{
    const auto found = repositories_.find(key(repository, revision));
    if (found == repositories_.end() || !found->second.count(path))
        return notFound();
    const QByteArray& data = found->second.at(path).data;
    qint64 start = 0;
    static const QRegularExpression range(QStringLiteral("^bytes=(\\d+)-$"));
    // Just the open form "bytes=N-" is honoured; other ranges get the whole file. For a 10-byte
    // file "bytes=4-" yields status 206, "bytes 4-9/10" and 6 bytes.
    if (const auto m = range.match(QString::fromLatin1(request.header("Range"))); m.hasMatch() && !switches_.noRange)
        start = std::min<qint64>(m.captured(1).toLongLong(), data.size());

    Reply reply;
    if (start > 0) {
        reply.status = 206;
        reply.headers.append({ "Content-Range",
            "bytes " + QByteArray::number(start) + '-' + QByteArray::number(data.size() - 1) + '/'
                + QByteArray::number(data.size()) });
    }
    // Shares the stored bytes when the whole file goes out.
    reply.body = start > 0 ? data.mid(start) : data;
    if (switches_.throttled.contains(path)) {
        reply.mode = Reply::Mode::trickle;
        reply.interval = switches_.throttleInterval;
    }
    // The switch is an offset in the file, the reply counts from its own body: a cut at 6 on a
    // transfer resumed at 4 leaves 2 bytes. Resuming past the cut sends none.
    if (const auto cut = switches_.cutAfter.find(path); cut != switches_.cutAfter.end())
        reply.cutAfter = std::max<qint64>(0, cut->second - start);
    // A path mapped to no value drops the length; a value is announced as it stands, without
    // changing the body.
    if (const auto length = switches_.contentLength.find(path); length != switches_.contentLength.end()) {
        reply.length = length->second ? Reply::Length::stated : Reply::Length::omitted;
        reply.statedLength = length->second.value_or(0);
    }
    return reply;
}
} // namespace mivato::test
