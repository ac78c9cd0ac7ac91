#pragma once
// The SHA-256 digest computed on a worker of its own, so a download can hand
// each chunk over and go on reading the network while it is hashed.
//
//     BackgroundSha256 hash;
//     hash.addData(chunk);
//     const QByteArray hex = hash.hexResult();
//
// Thread rule: one feeding thread at a time; no chunk after `hexResult`.
#include "base/SerialWorker.h"
#include "platform/files/Sha256.h"

#include <QByteArray>

namespace mivato {
class BackgroundSha256 {
public:
    void addData(QByteArray chunk); // shares the chunk's bytes, no copy
    QByteArray hexResult(); // waits for every chunk handed over

private:
    Sha256 hash_;
    SerialWorker worker_; // last: its thread ends before the hash goes
};
} // namespace mivato
