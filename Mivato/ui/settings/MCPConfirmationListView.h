#pragma once
// The MCP screen's block of removal requests from agents: each waiting
// request with its summary and Confirm and Deny, an expired one marked and
// without buttons until the queue forgets it. Rows keep the order in which
// the block first saw them. It refreshes every second and whenever the queue
// changes. A confirmation whose removal fails is reported in an alert.
//
// GUI thread only.
#include "mcp/MCPConfirmationListLogic.h"
#include "mcp/MCPViewActions.h"
#include "ui/kit/MivatoBlock.h"

#include <QPointer>
#include <optional>
#include <vector>

class QMessageBox;
class QTimer;
class QVBoxLayout;

namespace mivato {
class MCPConfirmationListView : public MivatoBlock {
    Q_OBJECT
public:
    static constexpr int refreshIntervalMs = 1000;

    explicit MCPConfirmationListView(MCPViewActions actions, QWidget* parent = nullptr);

    const std::vector<MCPConfirmationListLogic::Row>& rows() const { return tracker_.current(); }
    // The message of the last failed confirmation while its alert is open.
    const std::optional<QString>& failureText() const { return failureText_; }

    void refresh();
    void confirmRow(const MCPUUID& id);
    void denyRow(const MCPUUID& id);

protected:
    // The refresh runs only while the block is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    void showFailure(const QString& text);

    MCPViewActions actions_;
    MCPConfirmationListLogic::Tracker tracker_;
    std::vector<MCPConfirmationListLogic::Row> shown_;
    std::optional<QString> failureText_;
    QWidget* empty_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    QTimer* timer_;
    QPointer<QMessageBox> alert_;
};
} // namespace mivato
