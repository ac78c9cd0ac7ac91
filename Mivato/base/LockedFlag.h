#pragma once
// A Boolean that any thread may read while its owner's worker is busy, e.g.
// an engine's readiness. Each access holds the lock for that access alone.
#include <mutex>

namespace mivato {
class LockedFlag {
public:
    LockedFlag() = default;
    LockedFlag(const LockedFlag&) = delete;
    LockedFlag& operator=(const LockedFlag&) = delete;

    bool value() const;
    void set(bool value);

private:
    mutable std::mutex lock_;
    bool storage_ = false;
};
} // namespace mivato
