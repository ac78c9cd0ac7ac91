// The MCP page and its parts: the service off and on (with a socket that
// failed to start), every client card state, an open snippet, a failed
// action, the confirmations empty, pending and expired, and the journal empty
// and full with long names.
#include "ScreenSheets.h"

#include "settings/MemoryPreferenceStore.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/settings/MCPClientCardView.h"
#include "ui/settings/MCPConfirmationListView.h"
#include "ui/settings/MCPJournalView.h"
#include "ui/settings/MCPView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QVBoxLayout>
#include <map>

using namespace mivato;

namespace {
const QTimeZone zone("Europe/Berlin");
// Uses zone and so has to stay below it, since globals within one file are initialised from top to
// bottom.
const QDateTime now(QDate(2026, 12, 18), QTime(17, 40), zone);
const QString helper = QStringLiteral("/opt/Mivato/mivato-mcp");

// A column of parts on the backdrop, with the page's margins.
QWidget* column(const std::vector<QWidget*>& parts)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(18);
    for (QWidget* part : parts)
        layout->addWidget(part);
    // Takes up the height left over, so the parts stay at the top with even gaps and are not
    // stretched over the sheet.
    layout->addStretch(1);
    return ScreenSheets::onWindowBackdrop(content);
}

// Created on first use and kept until the program ends, so that views can go on using it. All
// pages share it, which is why page() writes both switches each time.
MemoryPreferenceStore& store()
{
    static MemoryPreferenceStore preferences;
    return preferences;
}

// The day is a day of December 2026 in the fixed zone. Only a denied call gets a denial with its
// reason; for other outcomes that field stays empty.
MCPCallJournalEntry call(
    int day, int hour, int minute, const char* client, const char* tool, MCPCallJournalEntry::Outcome outcome)
{
    MCPCallJournalEntry entry { QDateTime(QDate(2026, 12, day), QTime(hour, minute), zone), client, tool, outcome,
        std::nullopt };
    if (outcome == MCPCallJournalEntry::Outcome::denied)
        entry.denial = MCPDenial::disabled("MCP is switched off.");
    return entry;
}

std::vector<MCPCallJournalEntry> fullJournal()
{
    using O = MCPCallJournalEntry::Outcome;
    // Runs from oldest to newest over two days. Measured from now, 18 December at 17:40, the first
    // two calls are from yesterday and the last is two minutes old. Together they cover the
    // outcomes succeeded, failed, awaiting confirmation and denied, and the long names test how a
    // row copes with little room.
    return { call(17, 9, 5, "Claude Code", "vocabulary_list", O::succeeded),
        call(17, 16, 22, "Codex / ChatGPT desktop with a very long client name", "transcribe_file", O::failed),
        call(18, 8, 1, "Claude Desktop", "model_remove", O::awaitingConfirmation),
        call(18, 9, 5, "Claude Code", "history_search_with_an_unusually_long_tool_name_from_a_newer_client", O::denied),
        call(18, 17, 38, "Claude Code", "transcribe_url", O::succeeded) };
}

// What the view can ask about confirmations: the list to show, and each one's status under the
// text form of its id.
struct Confirmations {
    std::vector<MCPConfirmationQueue::PendingConfirmation> pending;
    std::map<std::string, MCPConfirmationLogic::Status> statuses;
};

// Answers the view's questions from the arguments and ignores its commands, so pressing something
// changes nothing. The callbacks share ownership of the confirmations, which therefore live as
// long as the view keeps its actions.
MCPViewActions actions(
    bool socketFailed, std::shared_ptr<Confirmations> confirmations, std::vector<MCPCallJournalEntry> journal)
{
    MCPViewActions a;
    a.setMCPEnabled = [](bool) {};
    a.journalEntries = [journal] { return journal; };
    // The return type is written out because the two returns, an empty optional and a text, would
    // otherwise give the lambda two different types.
    a.lastSocketStartError = [socketFailed]() -> std::optional<QString> {
        if (!socketFailed)
            return std::nullopt;
        return QStringLiteral("The MCP socket could not be opened: another program holds "
                              "/run/user/1000/app.mivato.Mivato/mcp.sock.");
    };
    a.pendingConfirmations = [confirmations] { return confirmations->pending; };
    a.confirmationStatus = [confirmations](const MCPUUID& id) {
        // An id without an entry counts as unknown, so a list can be given without a status for
        // each item.
        const auto found = confirmations->statuses.find(id.uuidString());
        return found == confirmations->statuses.end() ? MCPConfirmationLogic::Status::unknown : found->second;
    };
    a.confirmConfirmation = [](const MCPUUID&) {};
    a.denyConfirmation = [](const MCPUUID&) {};
    return a;
}

// The ids are random for each call and only tie the list to the statuses. With expired set, the
// model's removal expires while the rules stay pending, so one list shows both kinds side by side.
std::shared_ptr<Confirmations> someConfirmations(bool expired)
{
    auto c = std::make_shared<Confirmations>();
    const MCPUUID rules = MCPUUID::random();
    const MCPUUID model = MCPUUID::random();
    c->pending = { { rules,
                       QStringLiteral("Remove 2 vocabulary rules:\n• \"Kubernetes\" → \"Kubernetes\"\n"
                                      "• \"mivato\" → \"Mivato\"") },
        { model, QStringLiteral("Remove the model \"Whisper Large v3 Turbo (quantised, multilingual)\" (1.6 GB)") } };
    c->statuses[rules.uuidString()] = MCPConfirmationLogic::Status::pending;
    c->statuses[model.uuidString()] = MCPConfirmationLogic::Status::pending;
    // Only the status changes. The item stays in the pending list, so the view can learn of the
    // expiry from confirmationStatus alone.
    if (expired)
        c->statuses[model.uuidString()] = MCPConfirmationLogic::Status::expired;
    return c;
}

// Clients as the cards find them: where each is and what its configuration registers.
MCPClientActions clients(std::map<MCPClientKind, std::optional<std::string>> commands,
    std::map<MCPClientKind, bool> found, QString helperPath = helper)
{
    MCPClientActions c;
    c.helperPath = helperPath;
    c.locate = [found](MCPClientKind kind) -> std::optional<QString> {
        // A client counts as installed unless the map says false for it. An empty map therefore
        // means that all clients are found.
        const auto f = found.find(kind);
        if (f != found.end() && !f->second)
            return std::nullopt;
        return QStringLiteral("/usr/bin/client");
    };
    c.existingCommand = [commands](MCPClientKind kind) -> std::optional<std::string> {
        // A client without an entry here has nothing registered, which differs from one that is
        // not installed at all.
        const auto f = commands.find(kind);
        return f == commands.end() ? std::nullopt : f->second;
    };
    // Installing and removing finish at once with a default outcome and touch no client's
    // configuration.
    c.install = [](MCPClientKind) -> QCoro::Task<MCPInstallOutcome> { co_return MCPInstallOutcome {}; };
    c.remove = [](MCPClientKind) -> QCoro::Task<MCPRemovalOutcome> { co_return MCPRemovalOutcome {}; };
    return c;
}

MCPView* page(bool enabled, bool history, bool socketFailed, std::shared_ptr<Confirmations> confirmations,
    std::vector<MCPCallJournalEntry> journal, MCPClientActions clientActions)
{
    // The switches are written before the view is constructed, so it starts out in the state the
    // sheet asks for and not in the one left by the sheet before.
    AppPreferences preferences(store());
    preferences.setMCPEnabled(enabled);
    preferences.setMCPHistoryAccess(history);
    return new MCPView({ .actions = actions(socketFailed, std::move(confirmations), std::move(journal)),
        .clients = std::move(clientActions),
        .preferences = preferences,
        .includeLinkTool = true,
        .clock = { [] { return now; }, zone } });
}

// Waits until every card has worked out its state (off the GUI thread).
void settleCards(QWidget* sheet)
{
    QElapsedTimer waited;
    waited.start();
    // Hidden cards are left out, so a card that is not on display cannot hold up the sheet.
    const auto checking = [sheet] {
        for (auto* card : sheet->findChildren<MCPClientCardView*>())
            if (card->isVisible() && card->state().kind == MCPClientCardLogic::State::Kind::checking)
                return true;
        return false;
    };
    // Processing events lets the results from the other threads reach the cards. After five
    // seconds the wait ends and the cards are pictured in whatever state they have.
    while (checking() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A card of its own, without the page around it. An empty location means the client is not
// installed, and an empty existing means nothing is registered with it. The state follows from
// these two and from how the registered command compares with the helper's path in entry.
MCPClientCardView* card(MCPClientKind kind, std::optional<QString> location, std::optional<std::string> existing)
{
    MCPClientCardView::Inputs inputs;
    inputs.kind = kind;
    inputs.entry = { helper.toStdString(), {} };
    inputs.location = [location] { return location; };
    inputs.existingCommand = [existing] { return existing; };
    // One empty function serves all three buttons.
    inputs.onInstall = inputs.onUpdatePath = inputs.onRemove = [] {};
    return new MCPClientCardView(std::move(inputs));
}

const ScreenSheets::Registration sheets { [] {
    const std::optional<QString> found = QStringLiteral("/usr/bin/claude");
    return std::vector<ScreenSheet> {
        { "mcp-service-off", { 760, 1100 },
            [] {
                // Shows three situations at once: one client registered with the right helper, one
                // not installed, and the others installed but not registered.
                return ScreenSheets::onWindowBackdrop(page(false, true, false, std::make_shared<Confirmations>(), {},
                    clients(
                        { { MCPClientKind::claudeCode, helper.toStdString() } }, { { MCPClientKind::codex, false } })));
            },
            settleCards },
        { "mcp-service-on", { 760, 3300 },
            [] {
                // One client is registered with a helper of the same name in another folder, the
                // other with an unrelated command, so the two cards differ although both have an
                // entry. The socket error, waiting confirmations and a full journal come on top,
                // hence the height of the sheet.
                auto* view = page(true, false, true, someConfirmations(false), fullJournal(),
                    clients({ { MCPClientKind::claudeCode, "/Applications/Old/mivato-mcp" },
                                { MCPClientKind::codex, "npx" } },
                        {}));
                return ScreenSheets::onWindowBackdrop(view);
            },
            settleCards },
        { "mcp-relative-helper", { 760, 700 },
            [] {
                // The helper is given by name alone, without a folder, which is the case this
                // sheet is about.
                return ScreenSheets::onWindowBackdrop(page(true, true, false, std::make_shared<Confirmations>(), {},
                    clients({}, {}, QStringLiteral("mivato-mcp"))));
            } },
        { "mcp-cards", { 760, 1500 },
            [found] {
                // This is the only codex card in the column; the hook below finds the card to open
                // by that kind.
                auto* opened = card(MCPClientKind::codex, found, helper.toStdString());
                auto* failed = card(MCPClientKind::claudeCode, found, std::nullopt);
                // Set by hand, since the empty install function would never report an error.
                failed->setFailure(QStringLiteral("error: unknown option '--scope'\nRun 'claude mcp add --help'."));
                // Goes through the states in turn: not installed, installed but not registered,
                // registered with an older path, registered with another program, then a different
                // client, the opened card and the failed one.
                return column({ card(MCPClientKind::claudeCode, std::nullopt, std::nullopt),
                    card(MCPClientKind::claudeCode, found, std::nullopt),
                    card(MCPClientKind::claudeCode, found, "/home/someone/Downloads/Mivato-1.2/mivato-mcp"),
                    card(MCPClientKind::claudeCode, found, "npx -y @someone/other-mcp-server --port 4000"),
                    card(MCPClientKind::claudeDesktop, found, std::nullopt), opened, failed });
            },
            [](QWidget* sheet) {
                // The cards work out their state first, so the snippet is opened on a card that is
                // already in its final form.
                settleCards(sheet);
                for (auto* c : sheet->findChildren<MCPClientCardView*>()) {
                    if (c->kind() != MCPClientKind::codex)
                        continue;
                    for (auto* button : c->findChildren<QAbstractButton*>())
                        if (button->isCheckable())
                            button->setChecked(true);
                }
            } },
        { "mcp-card-checking", { 760, 200 },
            [] {
                // Never answers while the sheet is taken, so the card stays in its first state.
                MCPClientCardView::Inputs inputs;
                inputs.kind = MCPClientKind::claudeCode;
                inputs.entry = { helper.toStdString(), {} };
                inputs.location = [] {
                    // Far longer than the few event passes render() makes. The sheet has no
                    // afterShow for the same reason: settleCards() would wait until the answer had
                    // come.
                    QThread::msleep(3000);
                    return std::optional<QString>();
                };
                inputs.existingCommand = [] { return std::optional<std::string>(); };
                inputs.onInstall = inputs.onUpdatePath = inputs.onRemove = [] {};
                return column({ new MCPClientCardView(std::move(inputs)) });
            } },
        { "mcp-confirmations", { 760, 760 },
            [] {
                // Three lists in one column: one with nothing waiting, one with both items
                // pending, and one in which the second item has expired.
                auto empty = std::make_shared<Confirmations>();
                return column({ new MCPConfirmationListView(actions(false, empty, {})),
                    new MCPConfirmationListView(actions(false, someConfirmations(false), {})),
                    new MCPConfirmationListView(actions(false, someConfirmations(true), {})) });
            } },
        { "mcp-journal", { 760, 520 },
            [] {
                // Both journals get the same fixed time and zone, so words such as today, if
                // shown, do not depend on when the gallery runs.
                const MCPJournalView::Clock clock { [] { return now; }, zone };
                return column({ new MCPJournalView([] { return std::vector<MCPCallJournalEntry> {}; }, {}, clock),
                    new MCPJournalView([] { return fullJournal(); }, {}, clock) });
            } },
    };
} };
} // namespace
