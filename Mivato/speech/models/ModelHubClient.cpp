/*
 * Lists a hub repository page by page and brings single files to disk. A listing is read on the
 * caller's thread within one byte budget for all its pages, then turned into checked entries. A
 * download checks its request first, then streams on a worker thread into a .partial file that is
 * hashed as it grows; back in the coroutine the outcome becomes either an error or a rename to the
 * final name. The worker and the coroutine share one PartialFileDownload, which the coroutine
 * reads again only after the worker has ended.
 */
#include "speech/models/ModelHubClient.h"

#include "base/DecodingError.h"
#include "base/JsonFields.h"
#include "base/OffThread.h"
#include "platform/files/BackgroundSha256.h"
#include "platform/net/HttpFileDownload.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStoreError.h"

#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <memory>
#include <nlohmann/json.hpp>

namespace mivato {
namespace {
QNetworkRequest makeRequest(const QUrl& url, int stallTimeoutMs)
{
    QNetworkRequest request(url);
    // Redirects are followed, but never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Aborts the request when no bytes move for this long; a slow transfer that keeps moving is
    // not cut off.
    request.setTransferTimeout(stallTimeoutMs);
    return request;
}

void refuseWhileOffline()
{
    if (ModelNetworkGate::isOffline())
        throw ModelStoreError::networkBlocked(QStringLiteral("Model downloads are not allowed right now."));
}

bool isMainBranch(const QString& revision)
{
    return revision == QLatin1String(ModelHubClient::mainBranch);
}

// Any other branch or tag name is refused like an empty revision, because what it points to can
// change between the listing and the download.
void requireFetchable(const QString& revision)
{
    if (!ModelHubClient::isCommitId(revision) && !isMainBranch(revision))
        throw ModelStoreError::interrupted(
            QStringLiteral("The model has no pinned commit of its repository: \"") + revision + u'"');
}

// Reads the reply's body as it arrives and waits for its end, aborting it
// when a stop is requested or when more than `limit` bytes come. Returns
// nothing in that last case; what came beyond the limit is never kept.
QCoro::Task<std::optional<QByteArray>> readBounded(
    QNetworkReply* reply, std::int64_t limit, const std::stop_token& cancel)
{
    QPointer<QNetworkReply> guard(reply);
    // A stop may be requested from another thread, while a reply may be touched only on its own.
    // The queued call moves the abort there, and the guarded pointer turns it into nothing if the
    // reply has gone by then.
    auto abortLater = [guard] {
        QMetaObject::invokeMethod(
            guard.data(),
            [guard] {
                if (guard)
                    guard->abort();
            },
            Qt::QueuedConnection);
    };
    // If the stop was requested before this line, the callback runs at once; the abort still waits
    // for the event loop.
    std::stop_callback onStop(cancel, abortLater);
    auto body = std::make_shared<QByteArray>();
    auto overLimit = std::make_shared<bool>(false);
    auto take = [reply, body, overLimit, limit, abortLater] {
        // Read even after the limit was passed: the abort is only queued, so more data may arrive
        // first and is drained and dropped here.
        const QByteArray chunk = reply->readAll();
        if (*overLimit)
            return;
        // Tested before appending, so the body never exceeds the limit: with a limit of 10 and 8
        // bytes held, a chunk of 3 makes 11 and discards everything.
        if (body->size() + chunk.size() > limit) {
            *overLimit = true;
            body->clear();
            abortLater();
            return;
        }
        *body += chunk;
    };
    const auto connection = QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // A reply that has already finished will not send the signal again, so waiting for it would
    // never end.
    if (!reply->isFinished()) {
        auto ending = qCoro(reply, &QNetworkReply::finished);
        co_await ending;
    }
    QObject::disconnect(connection);
    // Picks up bytes still in the reply's buffer, including those of a reply that finished before
    // the connection was made.
    take();
    if (*overLimit)
        co_return std::nullopt;
    co_return *body;
}

int statusOf(QNetworkReply* reply)
{
    // A missing attribute converts to 0, so 0 means that no HTTP answer came; listFiles depends on
    // that to tell network errors from HTTP errors.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<QUrl> nextPage(QNetworkReply* reply)
{
    static const QRegularExpression link(QStringLiteral(R"(<([^>]*)>\s*;\s*rel="?next"?)"));
    const auto match = link.match(QString::fromLatin1(reply->rawHeader("Link")));
    if (!match.hasMatch())
        return std::nullopt;
    // A relative address is resolved against the page just read; an absolute one stays as it is.
    return reply->url().resolved(QUrl(match.captured(1)));
}

// A next page must be a page of the same listing: same host, same
// repository, same commit; only the query may differ.
bool sameListing(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port() && a.path() == b.path();
}

QString encodedPath(const QString& path)
{
    // Encoded segment by segment so that the slashes survive: "a b/c#d" becomes "a%20b/c%23d".
    // Unencoded, the "#" would start a fragment and cut the path short.
    QStringList parts;
    for (const QString& part : path.split(u'/'))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return parts.join(u'/');
}

ModelStoreError unsafePath(const QString& path)
{
    return ModelStoreError::interrupted(QStringLiteral("The model repository lists an unsafe path: ") + path);
}

// A listed size: a whole number from 0 to the largest file we accept.
std::int64_t listedSize(const nlohmann::json& holder, const QString& path)
{
    const nlohmann::json& size = JsonFields::required(holder, "size");
    // Unsigned numbers are compared as unsigned before any conversion: 18446744073709551615 read
    // as a signed number would become -1. A fraction such as 1.5 is neither unsigned nor integer
    // and is refused, as is a size in quotes.
    const bool inRange = size.is_number_unsigned()
        ? size.get<std::uint64_t>() <= std::uint64_t(ModelHubClient::maxFileBytes)
        : size.is_number_integer() && size.get<std::int64_t>() >= 0
            && size.get<std::int64_t>() <= ModelHubClient::maxFileBytes;
    if (!inRange)
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an impossible size for ") + path
            + QStringLiteral(": ") + QString::fromStdString(size.dump()));
    return size.get<std::int64_t>();
}

// One listed file, or nothing for a folder. Throws ModelStoreError for what
// may not be listed, DecodingError for an entry of the wrong shape.
std::optional<ModelHubFile> listedFile(const nlohmann::json& entry)
{
    const QString path = JsonFields::string(entry, "path");
    // Checked before the type, so an unsafe folder name also makes the whole listing fail.
    if (!ModelHubClient::isSafeRelativePath(path))
        throw unsafePath(path);
    if (JsonFields::optionalString(entry, "type") != QStringLiteral("file"))
        return std::nullopt;
    ModelHubFile file { path, listedSize(entry, path), std::nullopt };
    const nlohmann::json* lfs = JsonFields::optional(entry, "lfs");
    if (lfs && lfs->is_object() && !lfs->empty()) {
        // For a file with a large-file pointer, the size and hash of the pointer's target replace
        // the entry's own size.
        file.size = listedSize(*lfs, path);
        const QByteArray oid = JsonFields::optionalString(*lfs, "oid").value_or(QString()).toLatin1().toLower();
        // An identifier of another length is ignored rather than refused; the file then has no
        // checksum, and download() accepts it only at a commit.
        if (oid.size() == 64)
            file.sha256 = oid;
    }
    return file;
}
} // namespace

ModelHubClient::ModelHubClient(ModelHubSettings settings)
    : settings_(std::move(settings))
    , network_(new QNetworkAccessManager)
{
    // Without a cookie jar, no cookie from one answer is sent with a later request.
    network_->setCookieJar(nullptr);
}

ModelHubClient::~ModelHubClient()
{
    // Deferred to the event loop, because the destructor may run inside a signal of the manager or
    // of one of its replies.
    network_->deleteLater();
}

bool ModelHubClient::isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\') || path.contains(QChar(0)))
        return false;
    for (const QString& segment : path.split(u'/')) {
        // An empty segment comes from a doubled or trailing slash, so "a//b" and "a/" are refused
        // as well as "a/../b".
        if (segment.isEmpty() || segment == QStringLiteral(".") || segment == QStringLiteral(".."))
            return false;
    }
    return true;
}

bool ModelHubClient::isCommitId(const QString& revision)
{
    static const QRegularExpression commit(QStringLiteral("^[0-9a-fA-F]{40}$"));
    return commit.match(revision).hasMatch();
}

QCoro::Task<QList<ModelHubFile>> ModelHubClient::listFiles(QString repository, QString revision, std::stop_token cancel)
{
    requireFetchable(revision);
    refuseWhileOffline();
    QUrl url = settings_.baseUrl;
    url.setPath(url.path() + QStringLiteral("/api/models/") + repository + QStringLiteral("/tree/") + revision);
    // Later pages are compared with this first address, not with the page before.
    const QUrl origin = url;
    QList<ModelHubFile> files;
    std::int64_t listingBytes = 0;
    while (true) {
        // Released through deleteLater because the coroutine resumes from the reply's own finished
        // signal, where deleting it directly would destroy the sender.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
            network_->get(makeRequest(url, settings_.stallTimeoutMs)), [](QNetworkReply* r) { r->deleteLater(); });
        // The budget covers all pages together: after a first page of 3 MiB, the second may bring
        // 1 MiB. This also ends a listing whose pages keep pointing to further non-empty pages.
        auto reading = readBounded(reply.get(), maxListingBytes - listingBytes, cancel);
        const std::optional<QByteArray> body = co_await reading;
        if (!body)
            throw ModelStoreError::interrupted(
                QStringLiteral("The model repository's file list is larger than %1 bytes.").arg(maxListingBytes));
        listingBytes += body->size();
        const int status = statusOf(reply.get());
        // Qt reports an error for a 404 too, but with its status set; such an answer goes on to
        // the status check below, which names the code.
        if (reply->error() != QNetworkReply::NoError && status == 0)
            throw ModelStoreError::fromNetworkError(reply->error(), reply->errorString());
        if (status != 200)
            throw ModelStoreError::unexpectedStatusCode(status, repository);
        // Parsing without exceptions: broken or empty text yields a discarded value, which is not
        // an array and so counts as a missing listing. An empty array is a valid listing without
        // files.
        const nlohmann::json document = nlohmann::json::parse(body->cbegin(), body->cend(), nullptr, false);
        if (!document.is_array())
            throw ModelStoreError::manifestMissing();
        for (const nlohmann::json& entry : document) {
            try {
                if (std::optional<ModelHubFile> file = listedFile(entry))
                    files.append(std::move(*file));
            } catch (const DecodingError& error) {
                // Only wrong shapes are translated here; the ModelStoreError for an unsafe path or
                // impossible size passes through unchanged.
                throw ModelStoreError::interrupted(
                    QStringLiteral("The model repository's file list cannot be read: ") + error.localizedDescription());
            }
        }
        const auto next = nextPage(reply.get());
        if (!next)
            break;
        if (!sameListing(*next, origin))
            throw ModelStoreError::interrupted(QStringLiteral("The model repository listing points elsewhere."));
        url = *next;
    }
    co_return files;
}

namespace {
// Streams one file into its .partial file on the calling (worker) thread,
// hashing as it goes. Resumes from what is there when the server answers a
// range request with 206; anything else starts the file again. Nothing past
// the listed size is ever written.
struct PartialFileDownload {
    enum class Refusal { none, status, announcedLength, tooLong, writeFailed };

    QString partialPath;
    std::int64_t expected = 0; // the listed size
    std::int64_t existing = 0;
    std::function<void(std::int64_t)> progress;

    QFile file {};
    BackgroundSha256 hash;
    QByteArray digest; // lower-case hex, once the transfer is over
    std::int64_t onDisk = 0;
    bool opened = false;
    Refusal refusal = Refusal::none;
    std::int64_t refusedLength = 0; // announced, or reached when it passed the listed size
    QString writeError;

    // Takes one chunk on the worker thread. Returning false ends the transfer, and `refusal` keeps
    // the reason for throwIfIncomplete.
    bool receive(const HttpFileDownload::Response& response, const char* data, std::size_t size)
    {
        if (response.status != 200 && response.status != 206) {
            refusal = Refusal::status; // an error page: nothing of it is read
            return false;
        }
        if (!opened) {
            // A 200 in answer to a range request carries the whole file from its first byte, so it
            // must overwrite the partial file, not extend it.
            const bool resume = existing > 0 && response.status == 206;
            if (response.contentLength) {
                // A 206 announces only the remainder. With 600 of 1000 bytes present, a 206 must
                // announce 400 and a 200 must announce 1000.
                const std::int64_t announced = (resume ? existing : 0) + *response.contentLength;
                if (announced != expected) {
                    refusal = Refusal::announcedLength;
                    refusedLength = announced;
                    return false;
                }
            }
            if (!open(resume))
                return false;
        }
        // Keeps `onDisk` from ever passing `expected`: with 900 of 1000 bytes written, a chunk of
        // 101 exceeds the remaining 100 and is refused with length 1001, before any of it is
        // written.
        if (std::int64_t(size) > expected - onDisk) {
            refusal = Refusal::tooLong;
            refusedLength = onDisk + std::int64_t(size);
            return false;
        }
        if (file.write(data, qint64(size)) != qint64(size)) {
            refusal = Refusal::writeFailed;
            writeError = file.errorString();
            return false;
        }
        // The hash gets its own copy of the bytes, as it may still be working after this call has
        // returned.
        hash.addData(QByteArray(data, qsizetype(size)));
        onDisk += std::int64_t(size);
        // Counts resumed bytes too, so progress continues from where the earlier attempt stopped.
        if (progress)
            progress(onDisk);
        return true;
    }

    bool open(bool resume)
    {
        opened = true;
        file.setFileName(partialPath);
        // ReadWrite keeps the present content for resuming; Truncate discards it. Unbuffered
        // passes each write straight on, so a failure shows at that write.
        if (!file.open(resume ? QIODevice::ReadWrite | QIODevice::Unbuffered
                              : QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            refusal = Refusal::writeFailed;
            writeError = file.errorString();
            return false;
        }
        if (resume) {
            // The checksum covers the whole file, so the bytes of the earlier attempt are hashed
            // first, 1 MiB at a time. Reading to the end also leaves the position where the next
            // write must append.
            while (!file.atEnd())
                hash.addData(file.read(1 << 20));
            onDisk = existing;
        }
        return true;
    }
};

// Refuses a file that may not be fetched, before anything is written.
void requireDownloadable(const QString& revision, const ModelHubFile& file)
{
    requireFetchable(revision);
    // A branch may be moved to other bytes at any time; only a check of the
    // content makes what it holds safe to keep.
    if (isMainBranch(revision) && !file.sha256)
        throw ModelStoreError::interrupted(QStringLiteral("The model file has no pinned checksum for the branch \"")
            + revision + QStringLiteral("\": ") + file.path);
    // Repeated here because the caller may have built the ModelHubFile itself instead of taking it
    // from listFiles.
    if (!ModelHubClient::isSafeRelativePath(file.path))
        throw unsafePath(file.path);
    if (file.size < 0 || file.size > ModelHubClient::maxFileBytes)
        throw ModelStoreError::interrupted(QStringLiteral("The model repository lists an impossible size for ")
            + file.path + QStringLiteral(": ") + QString::number(file.size));
}

// Where the file ends up inside `folder`; refuses a path that would leave it.
QString targetPath(const QString& folder, const QString& path)
{
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString target = QDir::cleanPath(root + u'/' + path);
    // The added slash keeps a sibling out: for the root "/m/x", "/m/x/a" passes and "/m/xy/a" does
    // not.
    if (!target.startsWith(root + u'/'))
        throw unsafePath(path);
    return target;
}

// The error of a transfer that did not bring the whole body.
void throwIfIncomplete(
    const HttpFileDownload::Result& result, const PartialFileDownload& transfer, const ModelHubFile& file)
{
    using Failure = HttpFileDownload::Result::Failure;
    using Refusal = PartialFileDownload::Refusal;
    // Comes first because the reason for this failure lies in `transfer`, not in the result. Apart
    // from a wrong length, the failures handled in this function leave the partial file for a
    // later attempt.
    if (result.failure == Failure::writeRefused) {
        switch (transfer.refusal) {
        case Refusal::announcedLength:
        case Refusal::tooLong:
            // Not the file the listing describes: nothing of it may be resumed.
            QFile::remove(transfer.partialPath);
            throw ModelStoreError::sizeMismatch(file.path, file.size, transfer.refusedLength);
        case Refusal::status:
            throw ModelStoreError::unexpectedStatusCode(int(result.status), file.path);
        case Refusal::none:
        case Refusal::writeFailed:
            break;
        }
        throw ModelStoreError::interrupted(
            QStringLiteral("Cannot write ") + transfer.partialPath + QStringLiteral(": ") + transfer.writeError);
    }
    if (result.failure == Failure::cancelled)
        throw ModelStoreError::cancelled();
    if (result.failure == Failure::unreachable)
        throw ModelStoreError::networkBlocked(QString::fromStdString(result.error));
    // An error answer without a body never reaches receive(), so its status has to be caught here.
    // Status 0 means none was received and is left to the check below.
    if (result.status != 0 && result.status != 200 && result.status != 206)
        throw ModelStoreError::unexpectedStatusCode(int(result.status), file.path);
    if (result.failure == Failure::transfer)
        throw ModelStoreError::interrupted(QString::fromStdString(result.error));
}

// Checks the whole .partial file against the listing and gives it the final name.
void putInPlace(const PartialFileDownload& transfer, const ModelHubFile& file, const QString& target)
{
    // Without a chunk, receive() never opened the file. Creating or emptying it lets a listed size
    // of 0 succeed, while any other size fails the comparison below.
    if (!transfer.opened) { // an empty body
        QFile empty(transfer.partialPath);
        if (!empty.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ModelStoreError::interrupted(empty.errorString());
    }
    // Measured on disk, which also catches a body that ended early without having announced its
    // length.
    const std::int64_t actual = QFileInfo(transfer.partialPath).size();
    if (actual != file.size) {
        QFile::remove(transfer.partialPath);
        throw ModelStoreError::sizeMismatch(file.path, file.size, actual);
    }
    if (file.sha256 && transfer.digest != *file.sha256) {
        // Whatever an earlier attempt left under the final name is not the file either.
        QFile::remove(transfer.partialPath);
        QFile::remove(target);
        throw ModelStoreError::checksumMismatch(file.path);
    }
    // QFile::rename does not overwrite, so an older file must go first; this happens only once the
    // new one has passed its checks.
    QFile::remove(target);
    if (!QFile::rename(transfer.partialPath, target))
        throw ModelStoreError::interrupted(QStringLiteral("Cannot move the downloaded file into place: ") + target);
}
} // namespace

QCoro::Task<void> ModelHubClient::download(QString repository, QString revision, ModelHubFile file, QString folder,
    std::function<void(std::int64_t)> progress, std::stop_token cancel)
{
    requireDownloadable(revision, file);
    const QString target = targetPath(folder, file.path);
    QDir().mkpath(QFileInfo(target).absolutePath());

    // Shared with the worker, so the state lives on even if this coroutine is destroyed during the
    // transfer.
    auto transfer = std::make_shared<PartialFileDownload>();
    transfer->partialPath = target + QStringLiteral(".partial");
    transfer->expected = file.size;
    transfer->progress = std::move(progress);
    const QFileInfo partialInfo(transfer->partialPath);
    // Only a shorter partial file can be continued: 600 of 1000 bytes resume at 600, while 1000 or
    // more start again at 0, since no range would be left to ask for.
    transfer->existing = partialInfo.isFile() && partialInfo.size() < file.size ? partialInfo.size() : 0;

    refuseWhileOffline();
    QUrl url = settings_.baseUrl;
    url.setPath(url.path() + u'/' + repository + QStringLiteral("/resolve/") + revision + u'/');
    // The file path is appended as text, already encoded; setPath would have to interpret its
    // percent signs again.
    const std::string address = (url.toString() + encodedPath(file.path)).toStdString();
    HttpFileDownload::Options options;
    options.rangeStart = transfer->existing > 0 ? std::optional(transfer->existing) : std::nullopt;
    // Whole seconds, at least 1: 60000 ms gives 60, and 500 ms would otherwise round down to 0.
    options.stallSeconds = std::max(1, settings_.stallTimeoutMs / 1000);
    options.minimumBytesPerSecond = settings_.minimumBytesPerSecond;
    options.slowWindow = settings_.slowTransferWindow;

    // `progress` is called from this worker thread, so it must not touch objects bound to the
    // caller's thread.
    auto running = runOffThread([transfer, address, options, cancel] {
        auto receive = [&](const HttpFileDownload::Response& response, const char* data, std::size_t size) {
            return transfer->receive(response, data, size);
        };
        HttpFileDownload download;
        HttpFileDownload::Result r = download.get(address, options, receive, cancel);
        transfer->file.close(); // what arrived stays as the .partial file, to resume from
        // Here, not on the caller's thread: the hash may still be catching up with the last chunks.
        transfer->digest = transfer->hash.hexResult();
        return r;
    });
    const HttpFileDownload::Result result = co_await running;
    // Must precede putInPlace, which assumes a transfer that ended normally.
    throwIfIncomplete(result, *transfer, file);
    putInPlace(*transfer, file, target);
}
} // namespace mivato
