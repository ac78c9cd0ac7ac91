#include "platform/files/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace mivato {
struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
};

Sha256::Sha256()
    : context_(std::make_unique<Context>())
{
    context_->md = EVP_MD_CTX_new();
    if (!context_->md || EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is unavailable");
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(context_->md);
}

void Sha256::addData(const char* data, qsizetype size)
{
    EVP_DigestUpdate(context_->md, data, size_t(size));
}

QByteArray Sha256::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest, &length);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}
} // namespace mivato

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace mivato {
struct BackgroundSha256::State {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<QByteArray> queue;
    bool finishing = false;
    Sha256 hash;
    std::thread worker;

    void run()
    {
        std::unique_lock guard(lock);
        while (true) {
            changed.wait(guard, [this] { return finishing || !queue.empty(); });
            if (queue.empty())
                return;
            QByteArray chunk = std::move(queue.front());
            queue.pop_front();
            guard.unlock();
            hash.addData(chunk);
            guard.lock();
        }
    }
};

BackgroundSha256::BackgroundSha256()
    : state_(std::make_unique<State>())
{
    state_->worker = std::thread([state = state_.get()] { state->run(); });
}

BackgroundSha256::~BackgroundSha256()
{
    {
        std::lock_guard guard(state_->lock);
        state_->finishing = true;
    }
    state_->changed.notify_one();
    if (state_->worker.joinable())
        state_->worker.join();
}

void BackgroundSha256::addData(QByteArray chunk)
{
    {
        std::lock_guard guard(state_->lock);
        state_->queue.push_back(std::move(chunk));
    }
    state_->changed.notify_one();
}

QByteArray BackgroundSha256::hexResult()
{
    {
        std::lock_guard guard(state_->lock);
        state_->finishing = true;
    }
    state_->changed.notify_one();
    if (state_->worker.joinable())
        state_->worker.join();
    return state_->hash.hexResult();
}
} // namespace mivato
