#pragma once
// Incremental SHA-256 through OpenSSL, which uses the processor's SHA
// instructions; fast enough to check a model file while it downloads.
#include <QByteArray>
#include <memory>

namespace mivato {
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(const char* data, qsizetype size);
    void addData(const QByteArray& data) { addData(data.constData(), data.size()); }
    // Lower-case hex of the digest; the hash cannot be fed afterwards.
    QByteArray hexResult();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};
} // namespace mivato

namespace mivato {
// The same digest computed on a thread of its own, so a download can hand
// each chunk over and go on reading the network while it is hashed.
class BackgroundSha256 {
public:
    BackgroundSha256();
    ~BackgroundSha256();
    BackgroundSha256(const BackgroundSha256&) = delete;
    BackgroundSha256& operator=(const BackgroundSha256&) = delete;

    void addData(QByteArray chunk); // shares the chunk's bytes, no copy
    QByteArray hexResult(); // waits for every chunk handed over

private:
    struct State;
    std::unique_ptr<State> state_;
};
} // namespace mivato
