/*
 * Lets the user check, store and remove an OpenRouter key, and shows what is known about the
 * stored one. The constructor starts a read of the key store; the Verify and Remove buttons start
 * coroutines that change the members and then call refresh, the one place that turns those members
 * into widget states. Each verification or removal raises generation_, so a slower, older task can
 * tell that its result is out of date. The coroutines work on a copy of the actions and a QPointer
 * to the view, because the screen may be closed while they wait.
 */
#include "ui/settings/IntegrationsView.h"

#include "base/Localized.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/KitTextField.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/PrimaryActionButton.h"
#include "ui/kit/ScreenPage.h"
#include "ui/kit/SymbolTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace mivato {
using Tone = MivatoTheme::SemanticTone;

IntegrationsView::IntegrationsView(
    TranslationSections::IntegrationsActions actions, std::function<void(const QUrl&)> openLink, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
{
    const QUrl serviceBaseURL = actions_.serviceBaseURL;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new ScreenPage(Localized::string("Integrations"), this);
    outer->addWidget(page);

    auto* card = new MivatoBlock;
    card->setContentsMargins(16, 16, 16, 16);
    auto* rows = new QVBoxLayout(card);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);

    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    header->addWidget(makeLabel(QStringLiteral("OpenRouter"), { .size = 13, .weight = QFont::DemiBold }));
    header->addWidget(makeLabel(Localized::string("Powers dictate-with-translation. Your own key, your own usage."),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }));
    rows->addLayout(header);

    keyField_ = new KitTextField;
    keyField_->setEchoMode(QLineEdit::Password);
    keyField_->setFont(kitMonospacedFont(13));
    keyField_->setPlaceholderText(QStringLiteral("sk-or-…"));
    keyField_->setMaximumWidth(360);
    keyField_->setAccessibleName(Localized::string("OpenRouter API key"));
    rows->addWidget(keyField_);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    verifyButton_ = new PrimaryActionButton(Localized::string("Verify"));
    verifyButton_->setMaximumWidth(140);
    removeButton_ = new GhostButton(Localized::string("Remove key"), GhostButton::Emphasis::quiet);
    buttons->addWidget(verifyButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch(1);
    rows->addLayout(buttons);

    auto* status = new QVBoxLayout;
    status->setSpacing(4);
    verifiedLabel_ = new SymbolTextLabel(QStringLiteral("checkmark.circle.fill"), Localized::string("Verified"),
        { .size = 12, .weight = QFont::DemiBold, .tone = Tone::success });
    quotaLabel_ = makeLabel(QString(), { .size = 11, .tone = Tone::secondary, .wordWrap = true });
    status->addWidget(verifiedLabel_);
    status->addWidget(quotaLabel_);
    rows->addLayout(status);
    statusProblemLabel_ = makeLabel(QString(), { .size = 11, .tone = Tone::danger, .wordWrap = true });
    failureLabel_ = makeLabel(QString(), { .size = 11, .tone = Tone::danger, .wordWrap = true });
    removeErrorLabel_ = makeLabel(QString(), { .size = 11, .tone = Tone::danger, .wordWrap = true });
    rows->addWidget(statusProblemLabel_);
    rows->addWidget(failureLabel_);
    rows->addWidget(removeErrorLabel_);

    auto* privacy = new QVBoxLayout;
    privacy->setSpacing(4);
    privacy->addWidget(makeLabel(
        Localized::string(
            "Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and "
            "to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the "
            "model list from there. Audio never leaves this computer.",
            { serviceBaseURL.host() }),
        { .size = 11, .tone = Tone::tertiary, .wordWrap = true }));
    auto* link
        = new GhostButton(Localized::string("Read the OpenRouter privacy policy"), GhostButton::Emphasis::prominent);
    const QUrl policy = privacyPolicyURL(serviceBaseURL);
    // Both the callback and the address are captured by value, as the constructor's own are gone
    // when the link is clicked. The check is needed because calling an empty std::function throws.
    connect(link, &QAbstractButton::clicked, this, [openLink = std::move(openLink), policy] {
        if (openLink)
            openLink(policy);
    });
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(link);
    linkRow->addStretch(1);
    privacy->addLayout(linkRow);
    rows->addLayout(privacy);

    page->column()->addWidget(card);
    page->column()->addStretch(1);

    connect(keyField_, &QLineEdit::textChanged, this, &IntegrationsView::refresh);
    connect(keyField_, &QLineEdit::returnPressed, this, &IntegrationsView::verify);
    connect(verifyButton_, &QAbstractButton::clicked, this, &IntegrationsView::verify);
    connect(removeButton_, &QAbstractButton::clicked, this, &IntegrationsView::removeKey);
    // The labels were created without parents and have them only now that the layouts are
    // attached. Calling setVisible(true) on a widget without a parent would open it as a window of
    // its own.
    refresh();
    // Passes the generation without raising it, so a verification or removal started during the
    // read makes its result stale. The returned task is dropped; the coroutine runs on without it.
    if (actions_.keyStore)
        readInitialStatus(this, generation_);
}

// Keeps the scheme, host and port of the service and drops its path and query: a base with port
// 8443 and path /api/v1 gives port 8443 and path /privacy. Without an explicit port, port() is -1,
// which setPort takes as unset.
QUrl IntegrationsView::privacyPolicyURL(const QUrl& serviceBaseURL)
{
    QUrl url;
    url.setScheme(serviceBaseURL.scheme());
    url.setHost(serviceBaseURL.host());
    url.setPort(serviceBaseURL.port());
    url.setPath(QStringLiteral("/privacy"));
    return url;
}

bool IntegrationsView::canVerify() const
{
    // A field holding only spaces counts as empty, since the trimmed text is what would be stored.
    return !isVerifying_ && !keyField_->text().trimmed().isEmpty();
}

void IntegrationsView::verify()
{
    // Return in the key field comes here without passing the button, so the button's disabled
    // state is not enough and the condition is tested again.
    if (!canVerify() || !actions_.api)
        return;
    // Set before the coroutine starts, so refresh locks the field and both buttons and a second
    // press is turned away by canVerify.
    isVerifying_ = true;
    refresh();
    runVerification(this, ++generation_, keyField_->text());
}

void IntegrationsView::removeKey()
{
    if (!actions_.keyStore)
        return;
    runRemoval(this, ++generation_);
}

QCoro::Task<void> IntegrationsView::readInitialStatus(QPointer<IntegrationsView> view, qint64 generation)
{
    const auto actions = view->actions_;
    auto reading = readStoredAPIKey(*actions.keyStore);
    const StoredAPIKey stored = co_await reading;
    // After the wait the view may be gone, another action may have begun, or a status may already
    // be set. In each case the value just read must not replace what is newer.
    if (!view || view->generation_ != generation || view->storedKey_)
        co_return;
    const bool rejected = actions.isStoredKeyRejected && actions.isStoredKeyRejected();
    view->storedKey_ = IntegrationsViewLogic::initialStatus(stored, rejected);
    view->refresh();
}

QCoro::Task<void> IntegrationsView::runVerification(QPointer<IntegrationsView> view, qint64 generation, QString typed)
{
    const auto actions = view->actions_;
    auto checking = IntegrationsViewLogic::verify(typed, actions.api);
    VerificationOutcome outcome = co_await checking;
    if (!view)
        co_return;
    // Reset before the generation is compared, because a superseded check must also unlock the
    // controls. It then ends without saving the key or calling any callback.
    view->isVerifying_ = false;
    if (view->generation_ != generation) {
        view->refresh();
        co_return;
    }
    if (outcome.kind == VerificationOutcome::Kind::accepted) {
        // The key is saved only after it was accepted, and without the surrounding spaces: " abc "
        // is stored as "abc". If the save throws, the outcome becomes a store failure, so the code
        // below does not report the key as verified.
        try {
            auto saving = actions.keyStore->saveKey(typed.trimmed());
            co_await saving;
        } catch (const std::exception&) {
            outcome = VerificationOutcome::storeWriteFailed();
        }
    }
    const bool accepted = outcome.kind == VerificationOutcome::Kind::accepted;
    // The save was another wait, so the view is tested once more.
    if (view) {
        if (accepted)
            view->storedKey_ = StoredKeyStatus { StoredKeyStatus::Kind::verified, outcome.quota };
        view->lastAttempt_ = outcome;
        view->removeErrorText_.reset();
        // The field is cleared only if it still holds the text that was checked, so a newer entry
        // survives. Clearing sends textChanged and runs refresh at once, when the new status is
        // already set.
        if (accepted && view->keyField_->text() == typed)
            view->keyField_->clear();
        view->refresh();
    }
    // The key is stored whether or not the screen is still there.
    if (accepted) {
        if (actions.storedKeyChanged)
            actions.storedKeyChanged();
        if (actions.keyVerified)
            actions.keyVerified();
    }
    // Called for a refused key too, unlike the two callbacks above, which need an accepted and
    // saved one.
    if (actions.keyChanged)
        actions.keyChanged();
}

QCoro::Task<void> IntegrationsView::runRemoval(QPointer<IntegrationsView> view, qint64 generation)
{
    const auto actions = view->actions_;
    try {
        auto deleting = actions.keyStore->deleteKey();
        co_await deleting;
    } catch (const std::exception&) {
        // On failure the stored status stays as it was and no callback runs, because the key was
        // not removed.
        if (view) {
            view->removeErrorText_ = Localized::string("Couldn't remove the key. Try again.");
            view->refresh();
        }
        co_return;
    }
    // If a verification began during the wait, the display is left to it. The callbacks below run
    // all the same, since the key was deleted from the store.
    if (view && view->generation_ == generation) {
        view->storedKey_ = StoredKeyStatus { StoredKeyStatus::Kind::notSet, std::nullopt };
        view->lastAttempt_.reset();
        view->keyField_->clear();
        view->removeErrorText_.reset();
        view->refresh();
    }
    if (actions.storedKeyChanged)
        actions.storedKeyChanged();
    if (actions.keyChanged)
        actions.keyChanged();
}

// Derives every widget state from the members, so it can be called after any change and as often
// as needed. It also runs on each edit of the key field.
void IntegrationsView::refresh()
{
    keyField_->setEnabled(!isVerifying_);
    verifyButton_->setEnabled(canVerify());
    verifyButton_->setText(isVerifying_ ? Localized::string("Verifying…") : Localized::string("Verify"));
    // An unset storedKey_ means the store has not been read yet, which differs from notSet, a
    // known absence. The button is hidden in both cases.
    removeButton_->setVisible(storedKey_ && storedKey_->kind != StoredKeyStatus::Kind::notSet);
    removeButton_->setEnabled(!isVerifying_);

    const bool verified = storedKey_ && storedKey_->kind == StoredKeyStatus::Kind::verified;
    verifiedLabel_->setVisible(verified);
    // The quota needs both a verified key and a figure, as a key can be verified without one.
    quotaLabel_->setVisible(verified && storedKey_->quota);
    if (verified && storedKey_->quota)
        quotaLabel_->setText(IntegrationsViewLogic::quotaText(*storedKey_->quota));
    const std::optional<QString> problem
        = storedKey_ ? IntegrationsViewLogic::statusProblemText(*storedKey_) : std::nullopt;
    statusProblemLabel_->setVisible(problem.has_value());
    statusProblemLabel_->setText(problem.value_or(QString()));
    const std::optional<QString> failure
        = lastAttempt_ ? IntegrationsViewLogic::failureText(*lastAttempt_) : std::nullopt;
    failureLabel_->setVisible(failure.has_value());
    failureLabel_->setText(failure.value_or(QString()));
    removeErrorLabel_->setVisible(removeErrorText_.has_value());
    removeErrorLabel_->setText(removeErrorText_.value_or(QString()));
    // Sent on each call, even if nothing visible changed, so a listener must accept repeats.
    emit stateChanged();
}
} // namespace mivato
