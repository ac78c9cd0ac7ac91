#pragma once
// Why the queue stopped its running job. The queue holds an optional one:
// none means no stop was asked for. A user's cancel ends the job; a dictation
// sets it back to waiting to run anew once the dictation is over.
namespace mivato {
enum class TranscriptionQueueStopReason { userCancelled, dictation };
} // namespace mivato
