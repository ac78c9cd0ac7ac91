/*
 * Applies the once-only rules for asking permission and announcing a finished batch, then hands
 * the work to the notification center. The shared flags are set before each request goes out, and
 * failures are only logged, so a failed request is not repeated by these steps.
 */
#include "queue/CompletionNotifier.h"

#include "base/Localized.h"
#include "base/Log.h"
#include "platform/desktop/NotificationCenter.h"

#include <QPointer>

namespace mivato {
void CompletionNotifying::mediaPrepared(double durationSeconds)
{
    // A file below the threshold leaves the flag unset, so a later one of 300 seconds or more
    // still asks.
    if (durationSeconds < permissionThresholdSeconds || hasRequestedPermission)
        return;
    hasRequestedPermission = true;
    requestAuthorization();
}

void CompletionNotifying::batchEnded(long long finishedCount)
{
    // A batch end skipped here leaves the flag unset, so another call before the next batch starts
    // may still post.
    if (finishedCount <= 0 || alreadyNotifiedForBatch || (isWindowActive() && isSectionOpen()))
        return;
    alreadyNotifiedForBatch = true;
    postCompletionNotification(finishedCount);
}

CompletionNotifier::CompletionNotifier(
    NotificationCenter* center, std::function<bool()> windowActive, std::function<bool()> sectionOpen, QObject* parent)
    : QObject(parent)
    , center_(center)
{
    isWindowActive = std::move(windowActive);
    isSectionOpen = std::move(sectionOpen);
}

QString CompletionNotifier::title()
{
    return Localized::string("Transcription complete");
}

QString CompletionNotifier::body(long long count)
{
    if (count == 1)
        return Localized::string("1 file is ready.");
    return Localized::string("%lld files are ready.", { count });
}

void CompletionNotifier::requestAuthorization()
{
    // The callback may run after this object is destroyed; the guarded pointer is then null and
    // the callback does nothing.
    QPointer<CompletionNotifier> self(this);
    center_->requestAuthorization([self](const QString& error) {
        if (!self || error.isEmpty())
            return;
        qCCritical(log::completionNotifier).noquote() << "failed to request notification authorization: " + error;
    });
}

void CompletionNotifier::postCompletionNotification(long long count)
{
    center_->post(title(), body(count), [](const QString& error) {
        if (!error.isEmpty())
            qCCritical(log::completionNotifier).noquote() << "failed to schedule completion notification: " + error;
    });
}
} // namespace mivato
