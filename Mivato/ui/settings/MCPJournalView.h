#pragma once
// The MCP screen's call journal: one line per call agents made, newest
// first: when, which agent, which tool and how it ended. It re-reads the
// journal every second and when the journal changes, and keeps its line
// widgets, so a refresh only changes texts (the journal holds at most 200).
//
// GUI thread only.
#include "base/TimestampFormatter.h"
#include "mcp/MCPCallJournal.h"
#include "mcp/MCPJournalLogic.h"
#include "ui/kit/MivatoBlock.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <functional>
#include <vector>

class QTimer;
class QVBoxLayout;

namespace mivato {
class ThemedLabel;

// Where the journal decides what "today" is; a test or the gallery fixes both.
struct MCPJournalClock {
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    QTimeZone zone = QTimeZone::systemTimeZone();
};

class MCPJournalView : public MivatoBlock {
    Q_OBJECT
public:
    static constexpr int refreshIntervalMs = 1000;
    static constexpr int timeColumnWidth = 96;
    static constexpr int clientColumnWidth = 120;

    using Clock = MCPJournalClock;

    MCPJournalView(std::function<std::vector<MCPCallJournalEntry>()> entries, QPointer<MCPCallJournal> journal,
        Clock clock = {}, QWidget* parent = nullptr);

    const std::vector<MCPJournalLogic::Row>& rows() const { return rows_; }
    void refresh();

protected:
    // The refresh runs only while the block is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Line {
        QWidget* widget;
        ThemedLabel* time;
        ThemedLabel* client;
        ThemedLabel* tool;
        ThemedLabel* outcome;
    };
    Line makeLine();

    std::function<std::vector<MCPCallJournalEntry>()> entries_;
    TimestampFormatter formatter_;
    std::vector<MCPJournalLogic::Row> rows_;
    std::vector<Line> lines_;
    QWidget* empty_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    QTimer* timer_;
};
} // namespace mivato
