/*
 * The outcome is stored before settle() raises the flag and emits finished(), so a waiter woken by
 * the signal finds it.
 */
#include "support/PendingTranscription.h"

#include <utility>

namespace mivato::test {
void PendingTranscription::succeed(Transcript transcript)
{
    result = std::move(transcript);
    settle();
}

void PendingTranscription::fail(std::exception_ptr failure)
{
    error = std::move(failure);
    settle();
}

void PendingTranscription::settle()
{
    settled = true;
    emit finished();
}
} // namespace mivato::test
