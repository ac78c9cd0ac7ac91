#pragma once
// Tells the user that the transcription queue has finished its files: at most
// one notification per batch. The queue owns the decisions and flips the flags.
#include <QObject>
#include <functional>

namespace mivato {
class NotificationCenter;

class CompletionNotifying {
public:
    virtual ~CompletionNotifying() = default;
    virtual void requestAuthorization() = 0;
    virtual void postCompletionNotification(long long count) = 0;

    // The queue's steps, in one place so every queue follows the same rules:
    // ask for permission once a file of five minutes or more was prepared;
    // post once when a batch ends with finished files, unless the user is
    // looking at the results; a job started from idle opens a new batch.
    void mediaPrepared(double durationSeconds);
    void batchEnded(long long finishedCount);
    void batchStarted() { alreadyNotifiedForBatch = false; }

    static constexpr double permissionThresholdSeconds = 300;

    // Read and written by the queue on the main thread.
    bool hasRequestedPermission = false;
    bool alreadyNotifiedForBatch = false;
    std::function<bool()> isWindowActive = [] { return false; };
    std::function<bool()> isSectionOpen = [] { return false; };
};

class CompletionNotifier : public QObject, public CompletionNotifying {
    Q_OBJECT
public:
    CompletionNotifier(NotificationCenter* center, std::function<bool()> isWindowActive,
        std::function<bool()> isSectionOpen, QObject* parent = nullptr);

    void requestAuthorization() override;
    void postCompletionNotification(long long count) override;

    // The texts of a notification for `count` finished files.
    static QString title();
    static QString body(long long count);

private:
    NotificationCenter* center_;
};
} // namespace mivato
