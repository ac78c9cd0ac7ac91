/*
 * Passes each notice to the notification center in two steps: deliver requests authorization, and
 * the callback of that request hands the text to schedule, which posts it. Errors are logged or
 * dropped and never returned to the caller. The authorization callbacks hold a QPointer, so a
 * reply that comes after the notifier is destroyed does nothing.
 */
#include "dictation/RecordingNoticeNotifier.h"

#include "base/Log.h"
#include "platform/desktop/NotificationCenter.h"

#include <QPointer>

namespace mivato {
RecordingNoticeNotifier::RecordingNoticeNotifier(NotificationCenter* center, QObject* parent)
    : QObject(parent)
    , center_(center)
{
}

void RecordingNoticeNotifier::requestAuthorizationIfNeeded()
{
    QPointer<RecordingNoticeNotifier> self(this);
    center_->requestAuthorization([self](const QString& error) {
        if (!self || error.isEmpty())
            return;
        qCCritical(log::recordingNotice).noquote() << "failed to request notification authorization: " + error;
    });
}

void RecordingNoticeNotifier::deliver(const QString& text)
{
    // Without an answering server the notice is dropped without a word.
    QPointer<RecordingNoticeNotifier> self(this);
    center_->requestAuthorization([self, text](const QString& error) {
        if (self && error.isEmpty())
            self->schedule(text);
    });
}

void RecordingNoticeNotifier::schedule(const QString& text)
{
    // This callback captures nothing, so it needs no such guard.
    center_->post(QStringLiteral("Mivato"), text, [](const QString& error) {
        if (!error.isEmpty())
            qCCritical(log::recordingNotice).noquote() << "failed to schedule recording notice: " + error;
    });
}
} // namespace mivato
