/*
 * Fills a list of reusable line widgets from the call journal. The constructor builds the heading,
 * the empty-state text and the list, then calls refresh once; later calls come from the timer,
 * which runs between a show and a hide event, and from the journal's changed signal. Each refresh
 * asks entries_ for the entries, turns them into rows and writes row i into line i, so rows_ and
 * lines_ are matched by index alone.
 */
#include "ui/settings/MCPJournalView.h"

#include "base/Localized.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace mivato {
namespace {
using Tone = MivatoTheme::SemanticTone;

// The cast is unchecked, so the label must really be a ThemedLabel; refresh needs that type for
// setTone.
ThemedLabel* themed(QLabel* label)
{
    return static_cast<ThemedLabel*>(label);
}
} // namespace

MCPJournalView::MCPJournalView(std::function<std::vector<MCPCallJournalEntry>()> entries,
    QPointer<MCPCallJournal> journal, Clock clock, QWidget* parent)
    : MivatoBlock(parent)
    , entries_(std::move(entries))
    , formatter_(clock.zone, std::move(clock.now))
{
    auto* layout = new QVBoxLayout(this);
    setContentsMargins(16, 16, 16, 16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(makeLabel(Localized::string("Call journal"), { .size = 13, .weight = QFont::DemiBold }));

    empty_ = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(4);
    emptyLayout->addWidget(
        makeLabel(Localized::string("No calls yet"), { .size = 12, .weight = QFont::Medium, .tone = Tone::secondary }));
    emptyLayout->addWidget(makeLabel(Localized::string("Every tool call a connected agent makes shows up here — when "
                                                       "it happened, which agent called, which tool, and how it "
                                                       "ended. Never the transcript text itself."),
        { .size = 11, .tone = Tone::tertiary, .wordWrap = true }));
    layout->addWidget(empty_);

    list_ = new QWidget(this);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(6);
    layout->addWidget(list_);

    timer_ = new QTimer(this);
    timer_->setInterval(refreshIntervalMs);
    connect(timer_, &QTimer::timeout, this, &MCPJournalView::refresh);
    // Without a journal object the block still works from entries_, but then only the timer brings
    // new calls in.
    if (journal)
        connect(journal.data(), &MCPCallJournal::changed, this, &MCPJournalView::refresh);
    refresh();
}

// Appends the new line at the bottom of the list layout. The caller must push it to lines_ right
// away, so that its index there stays its position on screen.
MCPJournalView::Line MCPJournalView::makeLine()
{
    Line line;
    line.widget = new QWidget(list_);
    auto* row = new QHBoxLayout(line.widget);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    line.time = themed(makeLabel({}, { .size = 11, .tone = Tone::tertiary, .monospaced = true }, line.widget));
    line.time->setFixedWidth(timeColumnWidth);
    line.client = themed(makeLabel({}, { .size = 11, .weight = QFont::Medium, .elide = Qt::ElideRight }, line.widget));
    line.client->setFixedWidth(clientColumnWidth);
    line.tool = themed(makeLabel(
        {}, { .size = 11, .tone = Tone::secondary, .monospaced = true, .elide = Qt::ElideRight }, line.widget));
    line.outcome = themed(makeLabel({}, { .size = 11, .weight = QFont::DemiBold }, line.widget));
    row->addWidget(line.time);
    row->addWidget(line.client);
    row->addWidget(line.tool, 1);
    row->addWidget(line.outcome);
    listLayout_->addWidget(line.widget);
    return line;
}

void MCPJournalView::refresh()
{
    const AppLanguage language = Localized::currentLanguage();
    rows_ = MCPJournalLogic::rows(
        entries_(), [&](const QDateTime& timestamp) { return formatter_.format(timestamp, language); });
    while (lines_.size() < rows_.size())
        lines_.push_back(makeLine());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (i >= rows_.size()) {
            line.widget->hide();
            continue;
        }
        const MCPJournalLogic::Row& row = rows_[i];
        line.time->setText(row.timeText);
        line.client->setText(row.clientName);
        line.tool->setText(row.tool);
        line.outcome->setText(row.outcomeText);
        line.outcome->setTone(row.tone == MCPJournalLogic::Tone::warning ? Tone::warning : Tone::secondary);
        line.widget->show();
    }
    // A day and month in the clock style of some languages is wider than the
    // slot; the column widens for all lines alike rather than cut the time off.
    int timeWidth = timeColumnWidth;
    // Only lines in use are measured, since a hidden one still holds an old text. The search
    // starts from 96 each time, so a widest text of 110 gives 110 and the column shrinks back once
    // that row is gone.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        timeWidth = std::max(timeWidth, lines_[i].time->sizeHint().width());
    // Hidden lines get the width too, which keeps the whole pool aligned.
    for (const Line& line : lines_)
        line.time->setFixedWidth(timeWidth);
    empty_->setVisible(rows_.empty());
    list_->setVisible(!rows_.empty());
}

void MCPJournalView::showEvent(QShowEvent* event)
{
    MivatoBlock::showEvent(event);
    timer_->start();
}

void MCPJournalView::hideEvent(QHideEvent* event)
{
    MivatoBlock::hideEvent(event);
    // Only the polling stops here; a changed signal still refreshes a hidden block.
    timer_->stop();
}
} // namespace mivato
