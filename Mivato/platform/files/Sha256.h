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
