/*
 * Shows the requests awaiting an answer as rows and keeps them in step with the queue. Each
 * refresh, whether from the timer, the queue's signal or a pressed button, hands the current
 * requests to tracker_ and rebuilds the rows only if the tracker's list differs from shown_, the
 * list on screen. The timer runs only while the view is shown, whereas the signal is followed at
 * any time. A confirmation that throws opens a message box, and the list is refreshed all the
 * same.
 */
#include "ui/settings/MCPConfirmationListView.h"

#include "base/Error.h"
#include "base/Localized.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;
}

// tracker_ is built from the member actions_, as the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so actions_ must be declared before
// tracker_.
MCPConfirmationListView::MCPConfirmationListView(MCPViewActions actions, QWidget* parent)
    : MivatoBlock(parent)
    , actions_(std::move(actions))
    , tracker_(actions_.pendingConfirmations(), actions_.confirmationStatus)
{
    auto* layout = new QVBoxLayout(this);
    setContentsMargins(16, 16, 16, 16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(makeLabel(Localized::string("Pending confirmations"), { .size = 13, .weight = QFont::DemiBold }));

    empty_ = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(4);
    emptyLayout->addWidget(makeLabel(Localized::string("Nothing waiting for you"),
        { .size = 12, .weight = QFont::Medium, .tone = Tone::secondary }));
    emptyLayout->addWidget(
        makeLabel(Localized::string("Mivato will show a request here whenever a connected agent asks to remove a "
                                    "vocabulary rule or remove a model. Reading files needs no confirmation: an agent "
                                    "may transcribe any file your account can open."),
            { .size = 11, .tone = Tone::tertiary, .wordWrap = true }));
    layout->addWidget(empty_);

    list_ = new QWidget(this);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(10);
    layout->addWidget(list_);

    timer_ = new QTimer(this);
    timer_->setInterval(refreshIntervalMs);
    connect(timer_, &QTimer::timeout, this, &MCPConfirmationListView::refresh);
    // Without a queue object the timer and the row buttons alone drive the refresh.
    if (actions_.confirmations)
        connect(actions_.confirmations.data(), &MCPConfirmationQueue::changed, this, &MCPConfirmationListView::refresh);
    // Called directly, because refresh would do nothing if the tracker starts out empty like
    // shown_, and the choice between the empty text and the list would never be made.
    rebuild();
}

void MCPConfirmationListView::refresh()
{
    tracker_.refresh(actions_.pendingConfirmations(), actions_.confirmationStatus);
    // An unchanged list keeps its widgets; rebuilding on every tick could replace a button between
    // press and release.
    if (tracker_.current() != shown_)
        rebuild();
}

void MCPConfirmationListView::confirmRow(const MCPUUID& id)
{
    try {
        // The failure is caught here because an exception must not escape into Qt's event loop.
        // The Error handler comes first so that its localized description is used.
        actions_.confirmConfirmation(id);
    } catch (const Error& error) {
        showFailure(error.localizedDescription());
    } catch (const std::exception& error) {
        showFailure(QString::fromUtf8(error.what()));
    }
    refresh();
}

void MCPConfirmationListView::denyRow(const MCPUUID& id)
{
    actions_.denyConfirmation(id);
    refresh();
}

void MCPConfirmationListView::showFailure(const QString& description)
{
    failureText_ = Localized::string("Mivato couldn't complete this action: ") + description;
    // A box that is still open is reused with the new text, so repeated failures don't pile up
    // boxes.
    if (!alert_) {
        alert_ = new QMessageBox(QMessageBox::Warning, Localized::string("Couldn't complete this action"), QString(),
            QMessageBox::NoButton, this);
        // Plain text, so a description containing angle brackets is shown as written and not read
        // as markup.
        alert_->setTextFormat(Qt::PlainText);
        alert_->addButton(Localized::string("OK"), QMessageBox::AcceptRole);
        alert_->setAttribute(Qt::WA_DeleteOnClose);
        // However it closes (OK, Escape, the window's close box) the failure is done with.
        connect(alert_.data(), &QDialog::finished, this, [this] { failureText_.reset(); });
    }
    alert_->setText(*failureText_);
    // Returns at once, so confirmRow goes on to refresh the list while the box is still up.
    alert_->open();
}

void MCPConfirmationListView::rebuild()
{
    shown_ = tracker_.current();
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (item->widget()) {
            // Hidden at once, since the deletion waits for the event loop and the old row would
            // otherwise stay visible beside the new ones.
            item->widget()->hide();
            // Deferred: the pressed button may be one of these.
            item->widget()->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting it leaves its widget alone.
        delete item;
    }
    for (const auto& row : shown_) {
        auto* card = new MivatoBlock(list_);
        auto* cardLayout = new QVBoxLayout(card);
        card->setContentsMargins(12, 12, 12, 12);
        cardLayout->setContentsMargins(0, 0, 0, 0);
        cardLayout->setSpacing(8);
        auto* summary = makeLabel(row.summary, { .size = 12, .wordWrap = true }, card);
        summary->setObjectName(QStringLiteral("summary"));
        cardLayout->addWidget(summary);
        // An expired request keeps its summary but gets no buttons, as it can't be answered any
        // more.
        if (row.isExpired) {
            cardLayout->addWidget(makeLabel(Localized::string("Expired — no longer waiting for a response"),
                { .size = 11, .weight = QFont::Medium, .tone = Tone::warning, .wordWrap = true }, card));
        } else {
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(10);
            auto* confirm = new GlassCapsuleButton(Localized::string("Confirm"), ButtonEmphasis::prominent, card);
            auto* deny = new GlassCapsuleButton(Localized::string("Deny"), ButtonEmphasis::quiet, card);
            // A copy, because the click leads to a refresh that may replace shown_ while the
            // handler is still using the id.
            const MCPUUID id = row.id;
            connect(confirm, &QAbstractButton::clicked, this, [this, id] { confirmRow(id); });
            connect(deny, &QAbstractButton::clicked, this, [this, id] { denyRow(id); });
            buttons->addWidget(confirm);
            buttons->addWidget(deny);
            buttons->addStretch(1);
            cardLayout->addLayout(buttons);
        }
        listLayout_->addWidget(card);
        // At once, not when the layout gets round to it: the row is there as soon as the request is.
        card->show();
    }
    empty_->setVisible(shown_.empty());
    list_->setVisible(!shown_.empty());
}

void MCPConfirmationListView::showEvent(QShowEvent* event)
{
    MivatoBlock::showEvent(event);
    // The first tick comes a full interval after the show; until then the rows are those of the
    // last refresh.
    timer_->start();
}

void MCPConfirmationListView::hideEvent(QHideEvent* event)
{
    MivatoBlock::hideEvent(event);
    timer_->stop();
}
} // namespace mivato
