#pragma once
// Hands memory the allocator keeps after a large buffer is freed back to the
// system. Freed memory of a worker thread's heap stays with the process
// otherwise, so one large frame would raise the resident size for good.
//
//     HeapTrim::releaseFreeMemory();   // after a large frame is done with
//
// Any thread.
namespace mivato::HeapTrim {
void releaseFreeMemory();
} // namespace mivato::HeapTrim
