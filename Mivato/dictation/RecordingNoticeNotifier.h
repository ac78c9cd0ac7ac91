#pragma once
// Shows recording notices as desktop notifications titled "Mivato". A notice
// goes out only when a notification server answers; without one it is dropped
// silently. Each notice is a new notification, even for the same text.
//
//     RecordingNoticeNotifier notifier(&center);
//     notifier.deliver(text);      // plain text; escaped where the server reads markup
//
// GUI thread only.
#include "dictation/MCPVocabularyChangeNotifying.h"
#include "dictation/RecordingNoticeDelivering.h"

#include <QObject>

namespace mivato {
class NotificationCenter;

class RecordingNoticeNotifier final : public QObject,
                                      public RecordingNoticeDelivering,
                                      public MCPVocabularyChangeNotifying {
    Q_OBJECT
public:
    explicit RecordingNoticeNotifier(NotificationCenter* center, QObject* parent = nullptr);

    void requestAuthorizationIfNeeded() override;
    void deliver(const QString& text) override;
    void notifyVocabularyChange(const QString& text) override { deliver(text); }

private:
    void schedule(const QString& text);

    NotificationCenter* center_;
};
} // namespace mivato
