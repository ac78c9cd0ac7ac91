/*
 * Builds the scrolling MCP page and runs the install, update and remove actions of its client
 * cards. The constructor lays out the page from top to bottom and connects the two switches last,
 * once they show their stored values. A card's button calls act, which locks the cards, awaits the
 * client action, stores a possible message in failure_ and has rebuildCards replace the cards.
 * State that must outlive a card, such as failure_, acting_ and revision_, is therefore kept in
 * the page. The service switch also decides whether the history switch responds and whether a
 * socket error is shown.
 */
#include "ui/settings/MCPView.h"

#include "base/Localized.h"
#include "ui/kit/KitSwitch.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/kit/SymbolImage.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/settings/MCPClientCardView.h"
#include "ui/settings/MCPConfirmationListView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

// A one-pixel line in the theme's stroke colour.
class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), MivatoTheme::stroke().in(this)); }
};

// The warning triangle before "Destructive", drawn in the label's tone.
class WarningGlyph : public QWidget {
public:
    explicit WarningGlyph(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(11, 11);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(
            painter, rect(), QStringLiteral("exclamationmark.triangle"), MivatoTheme::color(Tone::warning).in(this));
    }
};
} // namespace

// rows_ is computed from inputs_, not from the parameter, which has already been moved from. This
// relies on inputs_ being declared before rows_ in the class.
MCPView::MCPView(MCPViewInputs inputs, QWidget* parent)
    : QScrollArea(parent)
    , inputs_(std::move(inputs))
    , rows_(MCPViewLogic::toolRows(inputs_.includeLinkTool))
{
    setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so the word-wrapped labels wrap to it and no
    // horizontal scroll bar is needed.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(24);
    makeSlimScrollBar(verticalScrollBar());
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);

    // Has no parent until setWidget below hands it to the scroll area. content_ must be set this
    // early because makeSwitchBlock, makeToolsBlock and rebuildCards use it as the parent of what
    // they create.
    content_ = new QWidget;
    auto* content = content_;
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(28, 28, 28, 28);
    page->setSpacing(18);
    page->addWidget(makeLabel(QStringLiteral("MCP"), { .size = 26, .weight = QFont::Bold }, content));

    service_ = new KitSwitch(content);
    service_->setObjectName(QStringLiteral("serviceSwitch"));
    service_->setChecked(inputs_.preferences.mcpEnabled());
    socketError_
        = static_cast<ThemedLabel*>(makeLabel({}, { .size = 11, .tone = Tone::warning, .wordWrap = true }, content));
    socketError_->setObjectName(QStringLiteral("socketError"));
    page->addWidget(makeSwitchBlock(service_, Localized::string("Expose tools to agents"),
        Localized::string("When on, a connected MCP client — a third-party AI agent — can call the tools below: "
                          "transcribe files and links, read and edit your vocabulary, and manage installed models. "
                          "Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged "
                          "with that connected agent."),
        socketError_));

    history_ = new KitSwitch(content);
    history_->setObjectName(QStringLiteral("historySwitch"));
    history_->setChecked(inputs_.preferences.mcpHistoryAccess());
    page->addWidget(makeSwitchBlock(history_, Localized::string("Let agents read your history and recordings"),
        Localized::string("Off by default. When on, a connected agent can read what you dictated, the transcripts of "
                          "files and links you ran through Mivato, and the transcripts of calls you recorded — for "
                          "example, to spot words recognition keeps getting wrong and build vocabulary rules from "
                          "them. Reading only: an agent can’t change or delete any of it. Turn it off and the same "
                          "tools answer with a refusal."),
        nullptr));
    // Called by hand because toggled is not connected yet. It needs both history_ and socketError_
    // to exist.
    setServiceEnabled(service_->isChecked());
    // Connected after the initial values, so opening the page writes nothing.
    connect(service_, &QAbstractButton::toggled, this, [this](bool on) {
        // The action runs first, so that setServiceEnabled then reads the socket error as this
        // call has left it.
        inputs_.actions.setMCPEnabled(on);
        setServiceEnabled(on);
    });
    connect(
        history_, &QAbstractButton::toggled, this, [this](bool on) { inputs_.preferences.setMCPHistoryAccess(on); });

    auto* clients = new QVBoxLayout;
    clients->setSpacing(10);
    clients->addWidget(
        makeLabel(Localized::string("Connected clients"), { .size = 13, .weight = QFont::DemiBold }, content));
    // The cards get a layout of their own, so rebuildCards can replace them without disturbing the
    // heading above or the blocks below.
    cardsLayout_ = new QVBoxLayout;
    cardsLayout_->setSpacing(10);
    clients->addLayout(cardsLayout_);
    page->addLayout(clients);
    // Emits clientCardsReplaced during construction, before the creator of the page can connect to
    // it; revision_ is still 0 at this point.
    rebuildCards();

    page->addWidget(makeToolsBlock());
    confirmations_ = new MCPConfirmationListView(inputs_.actions, content);
    page->addWidget(confirmations_);
    journal_ = new MCPJournalView(inputs_.actions.journalEntries, inputs_.actions.journal, inputs_.clock, content);
    page->addWidget(journal_);
    page->addWidget(makeLabel(Localized::string("Mivato doesn't send your data anywhere on its own. But once you "
                                                "turn this on, the tools above are used by a separate program — the "
                                                "MCP client — which may reach the network on its own account. What "
                                                "that program does with the results is outside Mivato's control."),
        { .size = 11, .tone = Tone::tertiary, .wordWrap = true }, content));
    page->addStretch(1);
    setWidget(content);
    // The window's backdrop shows through; setWidget turned the fill on.
    content->setAutoFillBackground(false);
}

// Puts the title and description on the left, the switch at the top right and, if given, extra
// across the full width below. The block becomes the parent of both toggle and extra; extra may be
// null.
QWidget* MCPView::makeSwitchBlock(KitSwitch* toggle, const QString& title, const QString& description, QWidget* extra)
{
    auto* block = new MivatoBlock(content_);
    auto* layout = new QVBoxLayout(block);
    block->setContentsMargins(16, 16, 16, 16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(makeLabel(title, { .size = 13, .weight = QFont::DemiBold, .wordWrap = true }, block));
    texts->addWidget(makeLabel(description, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, block));
    row->addLayout(texts, 1);
    toggle->setParent(block);
    // The title is a separate label, so the switch needs the name itself for assistive technology.
    toggle->setAccessibleName(title);
    row->addWidget(toggle, 0, Qt::AlignTop);
    layout->addLayout(row);
    if (extra) {
        extra->setParent(block);
        layout->addWidget(extra);
    }
    return block;
}

// Runs once, from the constructor, and reads rows_, which has to be filled by then. The object
// names set here are shared by all rows, so a lookup by name can find several labels.
QWidget* MCPView::makeToolsBlock()
{
    auto* block = new MivatoBlock(content_);
    auto* layout = new QVBoxLayout(block);
    block->setContentsMargins(16, 16, 16, 16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    heading->addWidget(makeLabel(Localized::string("Tools"), { .size = 13, .weight = QFont::DemiBold }, block));
    auto* summary = makeLabel(MCPViewLogic::summary(rows_), { .size = 11, .tone = Tone::secondary }, block);
    summary->setObjectName(QStringLiteral("toolSummary"));
    heading->addWidget(summary);
    layout->addLayout(heading);
    bool first = true;
    for (const auto& row : rows_) {
        // The divider goes before every row but the first: three rows get two dividers, and none
        // trails after the last.
        if (!first)
            layout->addWidget(new Divider(block));
        first = false;
        auto* entry = new QVBoxLayout;
        entry->setSpacing(4);
        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(6);
        auto* name = makeLabel(row.id, { .size = 12, .weight = QFont::DemiBold, .monospaced = true }, block);
        name->setObjectName(QStringLiteral("toolName"));
        nameRow->addWidget(name);
        if (row.isDestructive) {
            auto* mark = new QHBoxLayout;
            mark->setSpacing(3);
            mark->addWidget(new WarningGlyph(block), 0, Qt::AlignVCenter);
            auto* label = makeLabel(Localized::string("Destructive"),
                { .size = 10, .weight = QFont::Medium, .tone = Tone::warning }, block);
            label->setObjectName(QStringLiteral("destructive"));
            mark->addWidget(label);
            nameRow->addLayout(mark);
        }
        nameRow->addStretch(1);
        entry->addLayout(nameRow);
        entry->addWidget(makeLabel(row.description, { .size = 11, .tone = Tone::secondary, .wordWrap = true }, block));
        layout->addLayout(entry);
    }
    return block;
}

// Returns a copy of the list, but the pointers in it last only until the next rebuildCards, which
// schedules those cards for deletion.
std::vector<MCPClientCardView*> MCPView::cards() const
{
    return cards_;
}

void MCPView::setServiceEnabled(bool enabled)
{
    // Off, agents cannot call anything, so the history switch has nothing to
    // allow; it keeps its value for when the service comes back.
    history_->setEnabled(enabled);
    showSocketError();
}

// Asks for an error only when the switch is on and the callback is set; otherwise the label is
// emptied and hidden, so it takes no room in the block. This runs when the page is built and when
// the service switch is toggled.
void MCPView::showSocketError()
{
    const auto error = service_->isChecked() && inputs_.actions.lastSocketStartError
        ? inputs_.actions.lastSocketStartError()
        : std::nullopt;
    socketError_->setText(error.value_or(QString()));
    socketError_->setVisible(error.has_value());
}

// Replaces all cards with new ones, one per client kind in the order of allCases. New cards carry
// no busy state, so this is also what unlocks the buttons after an action.
void MCPView::rebuildCards()
{
    for (MCPClientCardView* card : cards_) {
        cardsLayout_->removeWidget(card);
        // Deletion waits for the event loop, so the old card is hidden now to keep it from showing
        // beside its replacement.
        card->hide();
        // Deferred: the action may have been started from one of its buttons.
        card->deleteLater();
    }
    cards_.clear();
    // A relative path would register a command the client cannot run.
    if (!inputs_.clients.helperPath.startsWith(QLatin1Char('/')))
        return;
    const auto entry = MCPClientConfigLogic::MCPClientEntry { inputs_.clients.helperPath.toStdString(), {} };
    for (MCPClientKind kind : MCPClientKinds::allCases) {
        MCPClientCardView::Inputs card;
        card.kind = kind;
        card.entry = entry;
        // The card gets its own copies of the function and the kind, so this lookup does not
        // depend on the page.
        card.location = [locate = inputs_.clients.locate, kind] { return locate(kind); };
        card.existingCommand = [existing = inputs_.clients.existingCommand, kind] { return existing(kind); };
        // These callbacks reach back to the page, which owns the cards through content_. The
        // returned task can be dropped: a QCoro task starts at once and runs on without its
        // handle.
        card.onInstall = [this, kind] {
            auto task = act(kind, CardAction::install);
            Q_UNUSED(task);
        };
        card.onUpdatePath = [this, kind] {
            auto task = act(kind, CardAction::updatePath);
            Q_UNUSED(task);
        };
        card.onRemove = [this, kind] {
            auto task = act(kind, CardAction::remove);
            Q_UNUSED(task);
        };
        auto* view = new MCPClientCardView(std::move(card), content_);
        view->setObjectName(QString::fromUtf8(MCPClientKinds::rawValue(kind)));
        // The card that showed the message before is gone, so the stored message is given to its
        // successor.
        if (failure_ && failure_->first == kind)
            view->setFailure(failure_->second);
        cardsLayout_->addWidget(view);
        // Shown at once, so a visible page starts the card's check now.
        view->show();
        cards_.push_back(view);
    }
    emit clientCardsReplaced();
}

// Runs one client action to its end and then rebuilds the cards. Both parameters are taken by
// value, so they stay in the coroutine's frame while it is suspended.
QCoro::Task<void> MCPView::act(MCPClientKind kind, CardAction action)
{
    // A second request during a running action is dropped, not queued.
    if (acting_)
        co_return;
    acting_ = true;
    failure_.reset();
    // Every card is locked, but only the one acted on gets true as the first argument. Nothing
    // here undoes this, because rebuildCards replaces the cards afterwards.
    for (MCPClientCardView* card : cards_) {
        card->setFailure({});
        card->setBusy(card->kind() == kind, true);
    }
    // The page may close while a client's tool runs; the installer's time limit bounds the wait.
    QPointer<MCPView> self(this);
    // A copy in the coroutine's frame, so the functions being awaited remain valid even if the
    // page and its inputs_ are destroyed meanwhile.
    const MCPClientActions clients = inputs_.clients;
    std::optional<QString> failed;
    if (action == CardAction::remove) {
        auto removing = clients.remove(kind);
        const MCPRemovalOutcome outcome = co_await removing;
        // manualOnly is reported like a failure, so that its message reaches the user under the
        // card.
        if (outcome.kind == MCPRemovalOutcome::Kind::failed || outcome.kind == MCPRemovalOutcome::Kind::manualOnly)
            failed = outcome.message;
    } else {
        // Install and updatePath both come here; updating a path is the same call as installing.
        auto installing = clients.install(kind);
        const MCPInstallOutcome outcome = co_await installing;
        if (outcome.kind == MCPInstallOutcome::Kind::failed)
            failed = outcome.message;
    }
    // After the wait no member may be touched before this check. The locals used up to here live
    // in the frame, not in the page.
    if (!self)
        co_return;
    // A message of only spaces or line breaks trims to nothing and is replaced by the general
    // sentence, so a failed action never leaves an empty message.
    if (failed)
        failure_ = { kind,
            failed->trimmed().isEmpty() ? Localized::string("The client's tool failed without saying why.")
                                        : failed->trimmed() };
    // The lock, the revision and failure_ are settled before the rebuild, because rebuildCards
    // reads failure_ and emits clientCardsReplaced, whose receivers may read the revision or start
    // another action.
    acting_ = false;
    ++revision_;
    rebuildCards();
}
} // namespace mivato
