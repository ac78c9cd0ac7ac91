/*
 * Calls glibc's malloc_trim with a pad of 0, keeping no spare top space.
 */
#include "platform/files/HeapTrim.h"

#include <malloc.h>

namespace mivato::HeapTrim {
void releaseFreeMemory()
{
    ::malloc_trim(0);
}
} // namespace mivato::HeapTrim
