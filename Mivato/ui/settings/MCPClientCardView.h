#pragma once
// One AI client's card on the MCP screen: its name and state, the action
// that fits (install, update a stale path, remove, or the explanation of a
// name conflict), and the configuration snippet for setting it up by hand.
//
// The card works out its state once, the first time it is shown, off the GUI
// thread (the configuration may be large); a card never re-examines itself:
// after any action the screen replaces every card by a new one.
//
// GUI thread only.
#include "MCPClientConfigLogic.h"
#include "MCPClientKind.h"
#include "mcp/MCPClientCardLogic.h"
#include "ui/kit/MivatoBlock.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QWidget;

namespace mivato {
class DisclosureButton;
class ThemedLabel;

class MCPClientCardView : public MivatoBlock {
    Q_OBJECT
public:
    struct Inputs {
        MCPClientKind kind = MCPClientKind::claudeCode;
        MCPClientConfigLogic::MCPClientEntry entry;
        // Both may run on any thread.
        std::function<std::optional<QString>()> location;
        std::function<std::optional<std::string>()> existingCommand;
        std::function<void()> onInstall;
        std::function<void()> onUpdatePath;
        std::function<void()> onRemove;
        std::function<void()> onCancelConflict = [] {};
    };

    explicit MCPClientCardView(Inputs inputs, QWidget* parent = nullptr);

    MCPClientKind kind() const { return inputs_.kind; }
    const MCPClientCardLogic::State& state() const { return state_; }
    // The snippet that "Copy config" puts on the clipboard.
    QString configurationText() const;

    // While an action of the page runs: this card reads "Checking…" when it
    // is the one acting, and no card's buttons can be pressed.
    void setBusy(bool acting, bool busy);
    // A failed action's message, shown under the actions; empty hides it.
    void setFailure(const QString& message);

signals:
    void stateChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void apply(const MCPClientCardLogic::State& state);
    void showLabel(const MCPClientCardLogic::State& state);

    Inputs inputs_;
    MCPClientCardLogic::State state_;
    bool started_ = false;
    ThemedLabel* stateLabel_;
    QWidget* conflict_;
    QLabel* conflictText_;
    QWidget* buttons_;
    QAbstractButton* primary_;
    QAbstractButton* remove_;
    QAbstractButton* cancel_;
    ThemedLabel* failure_;
    DisclosureButton* disclosure_;
    QWidget* snippetArea_;
    QScrollArea* strip_;
    QLabel* snippet_;
    QAbstractButton* copy_;
};
} // namespace mivato
