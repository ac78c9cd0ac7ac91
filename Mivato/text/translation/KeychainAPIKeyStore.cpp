/*
 * Reads, writes and removes a single keyring item through the backend and turns its status codes
 * into results or APIKeyStoreError. Saving checks the key's form first, while reading checks just
 * that the bytes are UTF-8.
 */
#include "text/translation/KeychainAPIKeyStore.h"

#include "text/translation/APIKeyFormat.h"
#include "text/translation/APIKeyStoreError.h"

#include <QStringDecoder>

namespace mivato {
KeychainAPIKeyStore::KeychainAPIKeyStore(std::shared_ptr<KeychainBacking> backend)
    : backend_(std::move(backend))
{
}

QCoro::Task<std::optional<QString>> KeychainAPIKeyStore::readKey() const
{
    QCoro::Task<KeychainBacking::ReadResult> reading = backend_->read(service, account);
    const KeychainBacking::ReadResult result = co_await std::move(reading);
    // Tested before the general failure below, because having no key is an ordinary answer and not
    // an error.
    if (result.status == KeychainBacking::itemNotFound)
        co_return std::nullopt;
    if (result.status != KeychainBacking::success)
        throw APIKeyStoreError::unhandledStatus(result.status);
    // Success without data is reported as invalid data, so it is not mistaken for a missing key.
    if (!result.data)
        throw APIKeyStoreError::invalidStoredData();
    // Stateless makes a multi-byte sequence cut off at the end count as an error instead of being
    // held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() returns a lazy object, and the conversion to QString does the work. Declaring this
    // as auto would make the hasError() test below run before any byte was decoded.
    const QString key = decoder.decode(*result.data);
    if (decoder.hasError())
        throw APIKeyStoreError::invalidStoredData();
    co_return key;
}

QCoro::Task<void> KeychainAPIKeyStore::saveKey(QString key)
{
    APIKeyFormat::require(key);
    // One replacing write: deleting first would lose the user's key whenever
    // the write after it failed.
    QCoro::Task<qint32> writing = backend_->write(service, account, key.toUtf8());
    const qint32 status = co_await std::move(writing);
    if (status != KeychainBacking::success)
        throw APIKeyStoreError::unhandledStatus(status);
}

QCoro::Task<void> KeychainAPIKeyStore::deleteKey()
{
    QCoro::Task<qint32> removing = backend_->remove(service, account);
    const qint32 status = co_await std::move(removing);
    if (status != KeychainBacking::success && status != KeychainBacking::itemNotFound)
        throw APIKeyStoreError::unhandledStatus(status);
}
} // namespace mivato
