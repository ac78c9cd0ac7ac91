#pragma once
// The MCP page of the main window: the switch that exposes the tools to
// agents and the one that lets them read history, a card per AI client, the
// tools agents can call, their pending removal requests and the journal of
// their calls, then a note on what leaves the computer.
//
//     auto* page = new MCPView({ .actions = environment.mcpViewActions(),
//         .clients = MCPClientActions::forCurrentUser(),
//         .preferences = environment.preferences() });
//
// Opening the page writes no preference. Client actions run one at a time:
// while one runs, its card reads "Checking…" and no card's buttons respond;
// afterwards every card is made anew and checks its state again. A failed
// action's message stays under its card until the next action.
//
// GUI thread only.
#include "common/MCPYouTubeAvailability.h"
#include "mcp/MCPClientActions.h"
#include "mcp/MCPViewActions.h"
#include "mcp/MCPViewLogic.h"
#include "settings/AppPreferences.h"
#include "ui/settings/MCPJournalView.h"

#include <QScrollArea>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace mivato {
class KitSwitch;
class MCPClientCardView;
class MCPConfirmationListView;
class ThemedLabel;

struct MCPViewInputs {
    MCPViewActions actions;
    MCPClientActions clients;
    AppPreferences preferences;
    // Whether the link tool is offered; the build's own answer unless a test pins it.
    bool includeLinkTool = MCPYouTubeAvailability::isAvailable;
    MCPJournalView::Clock clock = {};
};

class MCPView : public QScrollArea {
    Q_OBJECT
public:
    explicit MCPView(MCPViewInputs inputs, QWidget* parent = nullptr);

    KitSwitch* serviceSwitch() const { return service_; }
    KitSwitch* historySwitch() const { return history_; }
    // In client order; empty when the bridge's path is not absolute.
    std::vector<MCPClientCardView*> cards() const;
    int clientCardsRevision() const { return revision_; }
    const std::vector<MCPViewLogic::ToolRow>& toolRows() const { return rows_; }
    MCPConfirmationListView* confirmations() const { return confirmations_; }
    MCPJournalView* journal() const { return journal_; }

signals:
    // The cards were made anew (after an action, or at first); each starts in "Checking…".
    void clientCardsReplaced();

private:
    enum class CardAction { install, updatePath, remove };
    QWidget* makeSwitchBlock(KitSwitch* toggle, const QString& title, const QString& description, QWidget* extra);
    QWidget* makeToolsBlock();
    void rebuildCards();
    QCoro::Task<void> act(MCPClientKind kind, CardAction action);
    void setServiceEnabled(bool enabled);
    void showSocketError();

    MCPViewInputs inputs_;
    std::vector<MCPViewLogic::ToolRow> rows_;
    int revision_ = 0;
    bool acting_ = false;
    // The failed action's message and the card it belongs to, until the next action.
    std::optional<std::pair<MCPClientKind, QString>> failure_;
    QWidget* content_;
    KitSwitch* service_;
    KitSwitch* history_;
    ThemedLabel* socketError_;
    QVBoxLayout* cardsLayout_;
    std::vector<MCPClientCardView*> cards_;
    MCPConfirmationListView* confirmations_;
    MCPJournalView* journal_;
};
} // namespace mivato
