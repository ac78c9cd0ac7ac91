#pragma once
// The language-model integration screen: the user types a service key,
// checks it with the service and, once accepted, it is kept in the system
// keyring. A stored key is never shown, only its status; it can be removed.
//
// The stored key's status is read from the keyring after the screen is built
// (the keyring answers over D-Bus): until then the status row is empty and
// "Remove key" hidden. Every check and removal takes a new generation, and a
// result whose generation is no longer current is dropped, so a removal wins
// over a check still waiting for the service, and either over the first read.
//
//     auto* screen = new IntegrationsView(sections.integrationsActions, openLink, pane);
//
// GUI thread only.
#include "text/translation/TranslationSections.h"
#include "ui/settings/IntegrationsViewLogic.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace mivato {
class GhostButton;
class PrimaryActionButton;
class SymbolTextLabel;

class IntegrationsView : public QWidget {
    Q_OBJECT
public:
    using KeyQuota = IntegrationsViewLogic::KeyQuota;
    using StoredKeyStatus = IntegrationsViewLogic::StoredKeyStatus;
    using VerificationOutcome = IntegrationsViewLogic::VerificationOutcome;

    // The actions' service base URL names the service in the privacy note and
    // leads to its privacy policy, which `openLink` opens.
    IntegrationsView(TranslationSections::IntegrationsActions actions, std::function<void(const QUrl&)> openLink,
        QWidget* parent = nullptr);

    // None until the keyring answered.
    const std::optional<StoredKeyStatus>& storedKey() const { return storedKey_; }
    const std::optional<VerificationOutcome>& lastAttempt() const { return lastAttempt_; }
    bool isVerifying() const { return isVerifying_; }
    bool canVerify() const;

    // The actions of Verify (and Return in the field) and of "Remove key".
    void verify();
    void removeKey();

    // The privacy policy on the service's web host.
    static QUrl privacyPolicyURL(const QUrl& serviceBaseURL);

signals:
    // The status, the last attempt or the verifying flag changed.
    void stateChanged();

private:
    static QCoro::Task<void> readInitialStatus(QPointer<IntegrationsView> view, qint64 generation);
    static QCoro::Task<void> runVerification(QPointer<IntegrationsView> view, qint64 generation, QString typed);
    static QCoro::Task<void> runRemoval(QPointer<IntegrationsView> view, qint64 generation);
    void refresh();

    TranslationSections::IntegrationsActions actions_;
    std::optional<StoredKeyStatus> storedKey_;
    std::optional<VerificationOutcome> lastAttempt_;
    std::optional<QString> removeErrorText_;
    bool isVerifying_ = false;
    qint64 generation_ = 0;

    QLineEdit* keyField_;
    PrimaryActionButton* verifyButton_;
    GhostButton* removeButton_;
    SymbolTextLabel* verifiedLabel_;
    QLabel* quotaLabel_;
    QLabel* statusProblemLabel_;
    QLabel* failureLabel_;
    QLabel* removeErrorLabel_;
};
} // namespace mivato
