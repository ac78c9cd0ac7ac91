/*
 * Queues each chunk as a task for the worker and fetches the digest through that same worker.
 */
#include "platform/files/BackgroundSha256.h"

namespace mivato {
void BackgroundSha256::addData(QByteArray chunk)
{
    worker_.post([this, chunk = std::move(chunk)] { hash_.addData(chunk); });
}

QByteArray BackgroundSha256::hexResult()
{
    QByteArray result;
    worker_.runAndWait([&] { result = hash_.hexResult(); });
    return result;
}
} // namespace mivato
