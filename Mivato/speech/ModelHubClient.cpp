/*
 * Lists the files of a model repository over HTTP and downloads a single file into a folder. Both
 * operations are coroutines: they ask the offline gate, send a request through the client's
 * network manager, wait in finished() and throw ModelStoreError on failure. A listing yields the
 * path, size and, where given, SHA-256 that download() needs. The download grows in a .partial
 * file beside the target, is resumed from it where possible, and takes the final name only after
 * size and checksum agree.
 */
#include "speech/ModelHubClient.h"

#include "speech/ModelNetworkGate.h"
#include "speech/ModelStoreError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <memory>

namespace mivato {
namespace {
QNetworkRequest makeRequest(const QUrl& url, int stallTimeoutMs)
{
    QNetworkRequest request(url);
    // Redirects are followed, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Limits the time without any transferred data, not the total time, so a slow but steady
    // download goes on.
    request.setTransferTimeout(stallTimeoutMs);
    return request;
}

void refuseWhileOffline()
{
    if (ModelNetworkGate::isOffline())
        throw ModelStoreError::networkBlocked(QStringLiteral("Model downloads are not allowed right now."));
}

// Waits for the reply, aborting it when a stop is requested meanwhile.
QCoro::Task<void> finished(QNetworkReply* reply, const std::stop_token& cancel)
{
    QPointer<QNetworkReply> guard(reply);
    std::stop_callback onStop(cancel, [guard] {
        // The stop may be requested on another thread, and the callback runs there. The queued
        // call moves the abort to the reply's own thread, and the inner test covers a reply
        // deleted before the call is delivered.
        QMetaObject::invokeMethod(guard.data(), [guard] { if (guard) guard->abort(); }, Qt::QueuedConnection);
    });
    // A reply that has already finished does not emit the signal again, so waiting for it would
    // not end.
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);
}

int statusOf(QNetworkReply* reply)
{
    // Gives 0 when no HTTP response arrived; callers use this to tell a network failure from a
    // server's answer.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<QUrl> nextPage(QNetworkReply* reply)
{
    // Takes the address between the angle brackets: </tree?cursor=b>; rel="next" gives
    // /tree?cursor=b, which is then resolved against the address of the reply.
    static const QRegularExpression link(QStringLiteral(R"(<([^>]*)>\s*;\s*rel="?next"?)"));
    const auto match = link.match(QString::fromLatin1(reply->rawHeader("Link")));
    if (!match.hasMatch())
        return std::nullopt;
    return reply->url().resolved(QUrl(match.captured(1)));
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // The port is compared as written: port() is -1 when none is given, so an address that spells
    // out 443 differs from one that does not.
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

QString encodedPath(const QString& path)
{
    QStringList parts;
    // Encodes segment by segment to keep the slashes: "a b/c#1" becomes "a%20b/c%231".
    for (const QString& part : path.split(u'/'))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(u'/');
}
} // namespace

ModelHubClient::ModelHubClient(ModelHubSettings settings)
    : settings_(std::move(settings)), network_(new QNetworkAccessManager)
{
    // Without a jar, cookies are neither kept nor sent.
    network_->setCookieJar(nullptr);
}

ModelHubClient::~ModelHubClient()
{
    network_->deleteLater();
}

bool ModelHubClient::isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)))
        return false;
    // "a//b" and "a/" are refused because splitting leaves an empty segment; "a/../b" is refused
    // for its "..", while "a..b" is an ordinary name.
    for (const QString& segment : path.split(u'/')) {
        if (segment.isEmpty() || segment == QStringLiteral(".") || segment == QStringLiteral(".."))
            return false;
    }
    return true;
}

QCoro::Task<QList<ModelHubFile>> ModelHubClient::listFiles(QString repository, std::stop_token cancel)
{
    refuseWhileOffline();
    QUrl url = settings_.baseUrl;
    url.setPath(url.path() + QStringLiteral("/api/models/") + repository + QStringLiteral("/tree/")
                + settings_.revision);
    // Each further page is compared with this first address, not with the page before it.
    const QUrl origin = url;
    QList<ModelHubFile> files;
    while (true) {
        // The deleter uses deleteLater because the reply may still be delivering the signal that
        // resumed this coroutine; it also runs when an exception leaves the loop.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            network_->get(makeRequest(url, settings_.stallTimeoutMs)), [](QNetworkReply* r) { r->deleteLater(); });
        co_await finished(reply.get(), cancel);
        const int status = statusOf(reply.get());
        if (status == 404)
            throw ModelStoreError::manifestMissing();
        // Only a failure without an HTTP status is a network error here. A status such as 503 also
        // sets error(), but is reported by its number below.
        if (reply->error() != QNetworkReply::NoError && status == 0)
            throw ModelStoreError::fromNetworkError(reply->error(), reply->errorString());
        if (status != 200)
            throw ModelStoreError::unexpectedStatusCode(status, repository);
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (!document.isArray())
            throw ModelStoreError::manifestMissing();
        for (const QJsonValue& value : document.array()) {
            const QJsonObject entry = value.toObject();
            const QString path = entry.value(QStringLiteral("path")).toString();
            // Checked before the type, so a directory with a bad path, or an entry without one,
            // ends the whole listing.
            if (!isSafeRelativePath(path))
                throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + path);
            if (entry.value(QStringLiteral("type")).toString() != QStringLiteral("file"))
                continue;
            ModelHubFile file{path, std::int64_t(entry.value(QStringLiteral("size")).toDouble()), std::nullopt};
            const QJsonObject lfs = entry.value(QStringLiteral("lfs")).toObject();
            // Where an "lfs" object is present, its size replaces the one of the entry itself.
            if (!lfs.isEmpty()) {
                file.size = std::int64_t(lfs.value(QStringLiteral("size")).toDouble());
                const QByteArray oid = lfs.value(QStringLiteral("oid")).toString().toLatin1().toLower();
                // 64 hex digits are the length of a SHA-256. Lower case matters because download()
                // compares the text with toHex(), which writes lower case. With another length no
                // checksum is set and only the size is checked.
                if (oid.size() == 64)
                    file.sha256 = oid;
            }
            files.append(file);
        }
        const auto next = nextPage(reply.get());
        if (!next)
            break;
        if (!sameOrigin(*next, origin))
            throw ModelStoreError::interrupted(QStringLiteral("The model repository listing points elsewhere."));
        url = *next;
    }
    co_return files;
}

QCoro::Task<void> ModelHubClient::download(QString repository, ModelHubFile file, QString folder,
                                           std::function<void(std::int64_t)> progress, std::stop_token cancel)
{
    if (!isSafeRelativePath(file.path))
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + file.path);
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString target = QDir::cleanPath(root + u'/' + file.path);
    // The slash at the end matters: with the root /models/a, the path /models/ab/x would otherwise
    // pass as lying inside.
    if (!target.startsWith(root + u'/'))
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + file.path);
    QDir().mkpath(QFileInfo(target).absolutePath());

    const QString partialPath = target + QStringLiteral(".partial");
    QFile partial(partialPath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::int64_t existing = QFileInfo(partialPath).isFile() ? QFileInfo(partialPath).size() : 0;
    // Only a shorter partial file can be continued. With a size of 100, a partial of 40 bytes asks
    // for "bytes=40-", while one of 100 or more starts again from 0.
    if (existing >= file.size)
        existing = 0;

    refuseWhileOffline();
    QUrl url = settings_.baseUrl;
    url.setPath(url.path() + u'/' + repository + QStringLiteral("/resolve/") + settings_.revision + u'/');
    // The file path is added already encoded, so a "#" or "?" in a name stays part of the path.
    url = QUrl(url.toString() + encodedPath(file.path));
    QNetworkRequest request = makeRequest(url, settings_.stallTimeoutMs);
    if (existing > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(qlonglong(existing)) + '-');

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network_->get(request),
                                                                   [](QNetworkReply* r) { r->deleteLater(); });
    bool opened = false;
    bool writeFailed = false;
    std::int64_t onDisk = 0;
    auto openFor = [&](int status) {
        // A server may ignore the range and answer 200 with the whole file; the partial is then
        // truncated and the count starts at 0.
        const bool resume = existing > 0 && status == 206;
        if (resume) {
            if (!partial.open(QIODevice::ReadWrite))
                return false;
            // The hash must cover the whole file, so the bytes already on disk are fed in first.
            // Reading to the end also leaves the position there, and new data is appended.
            while (!partial.atEnd())
                hash.addData(partial.read(1 << 20));
            onDisk = existing;
        } else if (!partial.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        return true;
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const int status = statusOf(reply.get());
        // The body of an error answer must not reach the partial file, which a later attempt can
        // still resume.
        if (status != 200 && status != 206)
            return;
        if (!opened) {
            // The file is opened with the first data, when the status is known and decides between
            // resuming and truncating.
            opened = true;
            if (!openFor(status)) {
                writeFailed = true;
                reply->abort();
                return;
            }
        }
        const QByteArray chunk = reply->readAll();
        if (partial.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        hash.addData(chunk);
        onDisk += chunk.size();
        // Reports the total on disk, including the resumed bytes, not the size of this chunk.
        if (progress)
            progress(onDisk);
    });
    co_await finished(reply.get(), cancel);
    // The handler refers to locals of this coroutine and must not run during the checks below.
    QObject::disconnect(reply.get(), &QNetworkReply::readyRead, nullptr, nullptr);

    const int status = statusOf(reply.get());
    if (status != 0 && status != 200 && status != 206)
        throw ModelStoreError::unexpectedStatusCode(status, file.path);
    // Tested before error(), because the abort after a failed write also sets a network error and
    // would hide the cause.
    if (writeFailed)
        throw ModelStoreError::interrupted(QStringLiteral("Cannot write ") + partialPath + QStringLiteral(": ")
                                           + partial.errorString());
    if (reply->error() != QNetworkReply::NoError) {
        partial.close(); // what arrived stays as the .partial file, to resume from
        // A stop request ends the reply by an abort, which looks like a network error; the token
        // tells the two apart.
        if (cancel.stop_requested())
            throw ModelStoreError::cancelled();
        throw ModelStoreError::fromNetworkError(reply->error(), reply->errorString());
    }
    // No data means the handler never opened the file. Creating it empty lets a file of size 0
    // pass the checks below.
    if (!opened) { // an empty body
        if (!partial.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ModelStoreError::interrupted(partial.errorString());
    }
    partial.flush();
    // Closed first, so that buffered data is written before the size is read from disk.
    partial.close();

    const std::int64_t actual = QFileInfo(partialPath).size();
    if (actual != file.size) {
        // Removed, so that the next attempt starts afresh and does not resume from wrong content.
        QFile::remove(partialPath);
        throw ModelStoreError::sizeMismatch(file.path, file.size, actual);
    }
    if (file.sha256 && hash.result().toHex() != *file.sha256) {
        QFile::remove(partialPath);
        throw ModelStoreError::checksumMismatch(file.path);
    }
    // QFile::rename does not replace an existing file, so an older target has to go first.
    QFile::remove(target);
    if (!QFile::rename(partialPath, target))
        throw ModelStoreError::interrupted(QStringLiteral("Cannot move the downloaded file into place: ") + target);
}
} // namespace mivato
