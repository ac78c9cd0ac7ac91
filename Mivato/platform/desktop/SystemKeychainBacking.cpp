/*
 * Runs each keychain operation as one QtKeychain job that a coroutine awaits. Read, write and
 * remove share the same path: make the job, prepare it, start it and wait for its signal, then
 * return its error code as the status.
 */
#include "platform/desktop/SystemKeychainBacking.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace mivato {
namespace {
// QtKeychain's statuses are ours: 0 is success and 1 is "no such entry".
static_assert(QKeychain::NoError == KeychainBacking::success);
static_assert(QKeychain::EntryNotFound == KeychainBacking::itemNotFound);

void prepare(QKeychain::Job& job, const QString& account)
{
    // The jobs are local objects of the coroutines, so QtKeychain must not delete them itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(account);
}

QCoro::Task<void> finished(QKeychain::Job& job)
{
    // The wait is set up before the start, so a job that finishes at once is not missed.
    auto done = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(done);
}
} // namespace

QCoro::Task<KeychainBacking::ReadResult> SystemKeychainBacking::read(QString service, QString account) const
{
    QKeychain::ReadPasswordJob job(service);
    prepare(job, account);
    QCoro::Task<void> running = finished(job);
    co_await std::move(running);
    ReadResult result;
    result.status = qint32(job.error());
    // On failure the data stays as default-constructed and the status tells why.
    if (job.error() == QKeychain::NoError)
        result.data = job.binaryData();
    co_return result;
}

QCoro::Task<qint32> SystemKeychainBacking::write(QString service, QString account, QByteArray data)
{
    QKeychain::WritePasswordJob job(service);
    prepare(job, account);
    job.setBinaryData(data);
    QCoro::Task<void> running = finished(job);
    co_await std::move(running);
    co_return qint32(job.error());
}

QCoro::Task<qint32> SystemKeychainBacking::remove(QString service, QString account)
{
    QKeychain::DeletePasswordJob job(service);
    prepare(job, account);
    QCoro::Task<void> running = finished(job);
    co_await std::move(running);
    co_return qint32(job.error());
}
} // namespace mivato
