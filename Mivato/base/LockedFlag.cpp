/*
 * Copies the Boolean in or out under one mutex; value followed by set is not atomic.
 */
#include "base/LockedFlag.h"

namespace mivato {
bool LockedFlag::value() const
{
    std::lock_guard guard(lock_);
    return storage_;
}

void LockedFlag::set(bool value)
{
    std::lock_guard guard(lock_);
    storage_ = value;
}
} // namespace mivato
