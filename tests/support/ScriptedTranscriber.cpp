/*
 * Each call is recorded for the test, suspends until its finished signal, then rethrows the stored
 * error or returns the stored result.
 */
#include "support/ScriptedTranscriber.h"

#include "base/Cancellation.h"

#include <QCoro/QCoroSignal>
#include <QMetaObject>

namespace mivato::test {
QCoro::Task<Transcript> ScriptedTranscriber::transcribe(
    QString filePath, std::optional<ASRLanguage> language, ProgressHandler progress, std::stop_token cancel)
{
    auto call = std::make_shared<PendingTranscription>();
    call->path = filePath;
    call->language = language;
    call->progress = std::move(progress);
    call->honoursStop = honoursStop;
    calls.append(call);
    std::stop_callback onStop(cancel, [weak = std::weak_ptr(call)] {
        auto pending = weak.lock();
        if (!pending || !pending->honoursStop)
            return;
        // A stop can be requested from any thread, so the failure is queued to the call's own
        // thread; by then the test may have answered, hence the check there.
        QMetaObject::invokeMethod(
            pending.get(),
            [pending] {
                if (!pending->settled)
                    pending->fail(std::make_exception_ptr(CancellationError()));
            },
            Qt::QueuedConnection);
    });
    // A signal emitted before the wait began would be missed, so a settled call skips it.
    if (!call->settled) {
        auto waiting = qCoro(call.get(), &PendingTranscription::finished);
        co_await waiting;
    }
    if (call->error)
        std::rethrow_exception(call->error);
    co_return *call->result;
}
} // namespace mivato::test
