#pragma once
// Hands memory the allocator keeps after a large buffer is freed back to the
// system. Freed memory of a worker thread's heap stays with the process
// otherwise, so one large frame, or one pass over a whole store, would raise
// the resident size for good. In the lowest platform layer, so the file
// readers can use it as well as the socket server.
//
//     HeapTrim::releaseFreeMemory();   // after a large frame is done with
//
// Any thread.
namespace mivato::HeapTrim {
void releaseFreeMemory();
} // namespace mivato::HeapTrim
