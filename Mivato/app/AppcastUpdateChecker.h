#pragma once
// Our own update check: fetches the release feed (AppcastFeed) over HTTPS,
// compares its versions with the application's, and offers a newer release by
// opening its download page in the browser once the user agrees. Nothing is
// downloaded or run by the application itself.
//
// One check at a time makes a session: it starts with `check` and ends with
// `sessionWillFinish` once its prompt or notice is closed (or at once when
// there is nothing to show). A user-initiated check reports "up to date" and
// failures in a notice; a scheduled one only logs them.
//
//     AppcastUpdateChecker checker({.feedURL = url, .currentVersion = "1.0.0"});
//     connect(&checker, &AppcastUpdateChecker::willShowUpdate, ...);
//     checker.check(AppcastUpdateChecker::Origin::user);
//
// The feed is outside input: only an https feed (plain http only to this
// computer) is fetched, only an https download link is ever opened, and the
// feed's texts are shown as plain text.
//
// GUI thread only.
#include "app/AppcastFeed.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <optional>

class QNetworkReply;

namespace mivato {
class UpdateCheckError;

class AppcastUpdateChecker : public QObject {
    Q_OBJECT
public:
    struct Configuration {
        QUrl feedURL = defaultFeedURL();
        // Empty: the application's version.
        QString currentVersion;
        std::chrono::milliseconds transferTimeout { 20000 };
    };
    enum class Origin { user, scheduled };
    enum class Outcome { updateAvailable, upToDate, failed };
    Q_ENUM(Origin)
    Q_ENUM(Outcome)

    explicit AppcastUpdateChecker(Configuration configuration, QObject* parent = nullptr);
    ~AppcastUpdateChecker() override;

    static QUrl defaultFeedURL();
    // https anywhere; http only to a loopback address.
    static bool isAllowedFeedAddress(const QUrl& address);
    // https with a host, nothing else.
    static bool isAllowedDownloadLink(const QUrl& link);

    const Configuration& configuration() const { return configuration_; }
    // From `check` until `sessionWillFinish`.
    bool isSessionActive() const { return sessionActive_; }
    // Ignored while a session is active.
    void check(Origin origin);

    // The prompt or notice on screen, if any (objectName "updatePrompt" or "updateNotice").
    QMessageBox* visibleDialog() const { return dialog_; }

signals:
    void willShowUpdate();
    void sessionWillFinish();
    // `detail` is the offered version, the current version, or the error text.
    void checkEnded(mivato::AppcastUpdateChecker::Outcome outcome, const QString& detail);

private:
    void onReplyFinished();
    void conclude(const QByteArray& body);
    void fail(const UpdateCheckError& error);
    void offer(const AppcastItem& item, const QUrl& link);
    void showNotice(const QString& title, const QString& text, bool warning);
    void finishSession();
    QString currentVersion() const;

    Configuration configuration_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QPointer<QMessageBox> dialog_;
    Origin origin_ = Origin::scheduled;
    bool sessionActive_ = false;
    bool tooLarge_ = false;
    bool refusedRedirect_ = false;
};
} // namespace mivato
