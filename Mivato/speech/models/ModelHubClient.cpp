#include "speech/models/ModelHubClient.h"

#include "platform/files/Sha256.h"
#include "platform/net/HttpFileDownload.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroSignal>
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
#include <QtConcurrent>
#include <memory>

namespace mivato {
namespace {
QNetworkRequest makeRequest(const QUrl& url, int stallTimeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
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
        QMetaObject::invokeMethod(
            guard.data(),
            [guard] {
                if (guard)
                    guard->abort();
            },
            Qt::QueuedConnection);
    });
    if (!reply->isFinished())
        co_await qCoro(reply, &QNetworkReply::finished);
}

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<QUrl> nextPage(QNetworkReply* reply)
{
    static const QRegularExpression link(QStringLiteral(R"(<([^>]*)>\s*;\s*rel="?next"?)"));
    const auto match = link.match(QString::fromLatin1(reply->rawHeader("Link")));
    if (!match.hasMatch())
        return std::nullopt;
    return reply->url().resolved(QUrl(match.captured(1)));
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

QString encodedPath(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split(u'/'))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(u'/');
}
} // namespace

ModelHubClient::ModelHubClient(ModelHubSettings settings)
    : settings_(std::move(settings))
    , network_(new QNetworkAccessManager)
{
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
    url.setPath(
        url.path() + QStringLiteral("/api/models/") + repository + QStringLiteral("/tree/") + settings_.revision);
    const QUrl origin = url;
    QList<ModelHubFile> files;
    while (true) {
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            network_->get(makeRequest(url, settings_.stallTimeoutMs)), [](QNetworkReply* r) { r->deleteLater(); });
        co_await finished(reply.get(), cancel);
        const int status = statusOf(reply.get());
        if (status == 404)
            throw ModelStoreError::manifestMissing();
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
            if (!isSafeRelativePath(path))
                throw ModelStoreError::interrupted(
                    QStringLiteral("The model repository lists an unsafe path: ") + path);
            if (entry.value(QStringLiteral("type")).toString() != QStringLiteral("file"))
                continue;
            ModelHubFile file { path, std::int64_t(entry.value(QStringLiteral("size")).toDouble()), std::nullopt };
            const QJsonObject lfs = entry.value(QStringLiteral("lfs")).toObject();
            if (!lfs.isEmpty()) {
                file.size = std::int64_t(lfs.value(QStringLiteral("size")).toDouble());
                const QByteArray oid = lfs.value(QStringLiteral("oid")).toString().toLatin1().toLower();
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

namespace {
// Streams one file into its .partial file on the calling (worker) thread,
// hashing as it goes. Resumes from what is there when the server answers a
// range request with 206; anything else starts the file again.
struct PartialFileDownload {
    QString partialPath;
    std::int64_t existing = 0;
    std::function<void(std::int64_t)> progress;

    QFile file {};
    BackgroundSha256 hash;
    std::int64_t onDisk = 0;
    bool opened = false;
    QString writeError;

    bool receive(long status, const char* data, std::size_t size)
    {
        if (status != 200 && status != 206)
            return true; // an error page: nothing of it is kept
        if (!opened && !open(status))
            return false;
        if (file.write(data, qint64(size)) != qint64(size)) {
            writeError = file.errorString();
            return false;
        }
        hash.addData(QByteArray(data, qsizetype(size)));
        onDisk += std::int64_t(size);
        if (progress)
            progress(onDisk);
        return true;
    }

    bool open(long status)
    {
        opened = true;
        file.setFileName(partialPath);
        const bool resume = existing > 0 && status == 206;
        if (!file.open(resume ? QIODevice::ReadWrite | QIODevice::Unbuffered
                              : QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            writeError = file.errorString();
            return false;
        }
        if (resume) {
            while (!file.atEnd())
                hash.addData(file.read(1 << 20));
            onDisk = existing;
        }
        return true;
    }
};
} // namespace

QCoro::Task<void> ModelHubClient::download(QString repository, ModelHubFile file, QString folder,
    std::function<void(std::int64_t)> progress, std::stop_token cancel)
{
    if (!isSafeRelativePath(file.path))
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + file.path);
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString target = QDir::cleanPath(root + u'/' + file.path);
    if (!target.startsWith(root + u'/'))
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + file.path);
    QDir().mkpath(QFileInfo(target).absolutePath());

    auto transfer = std::make_shared<PartialFileDownload>();
    transfer->partialPath = target + QStringLiteral(".partial");
    transfer->progress = std::move(progress);
    const QFileInfo partialInfo(transfer->partialPath);
    transfer->existing = partialInfo.isFile() && partialInfo.size() < file.size ? partialInfo.size() : 0;

    refuseWhileOffline();
    QUrl url = settings_.baseUrl;
    url.setPath(url.path() + u'/' + repository + QStringLiteral("/resolve/") + settings_.revision + u'/');
    const std::string address = (url.toString() + encodedPath(file.path)).toStdString();
    const int stallSeconds = std::max(1, settings_.stallTimeoutMs / 1000);
    const std::optional<std::int64_t> range = transfer->existing > 0 ? std::optional(transfer->existing) : std::nullopt;

    // Named objects, not temporaries, around co_await: g++ 12 destroys some
    // temporaries of a co_await expression twice.
    auto work = [transfer, address, range, cancel, stallSeconds] {
        auto receive
            = [&](long status, const char* data, std::size_t size) { return transfer->receive(status, data, size); };
        HttpFileDownload::Result r = HttpFileDownload::get(address, range, receive, cancel, stallSeconds);
        transfer->file.close(); // what arrived stays as the .partial file, to resume from
        return r;
    };
    QFuture<HttpFileDownload::Result> running = QtConcurrent::run(work);
    co_await running;
    const HttpFileDownload::Result result = running.result();

    using Failure = HttpFileDownload::Result::Failure;
    if (result.failure == Failure::writeRefused)
        throw ModelStoreError::interrupted(
            QStringLiteral("Cannot write ") + transfer->partialPath + QStringLiteral(": ") + transfer->writeError);
    if (result.failure == Failure::cancelled)
        throw ModelStoreError::cancelled();
    if (result.failure == Failure::unreachable)
        throw ModelStoreError::networkBlocked(QString::fromStdString(result.error));
    if (result.status != 0 && result.status != 200 && result.status != 206)
        throw ModelStoreError::unexpectedStatusCode(int(result.status), file.path);
    if (result.failure == Failure::transfer)
        throw ModelStoreError::interrupted(QString::fromStdString(result.error));
    if (!transfer->opened) { // an empty body
        QFile empty(transfer->partialPath);
        if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ModelStoreError::interrupted(empty.errorString());
    }

    const std::int64_t actual = QFileInfo(transfer->partialPath).size();
    if (actual != file.size) {
        QFile::remove(transfer->partialPath);
        throw ModelStoreError::sizeMismatch(file.path, file.size, actual);
    }
    if (file.sha256 && transfer->hash.hexResult() != *file.sha256) {
        QFile::remove(transfer->partialPath);
        throw ModelStoreError::checksumMismatch(file.path);
    }
    QFile::remove(target);
    if (!QFile::rename(transfer->partialPath, target))
        throw ModelStoreError::interrupted(QStringLiteral("Cannot move the downloaded file into place: ") + target);
}
} // namespace mivato
