#pragma once
// The history screen's scrolling list: the title and one card per record, of
// which only those in and near the view exist as widgets. Cards are made as
// they scroll into view and dropped when they are far out of it, so the cost
// of the first paint and the memory held do not grow with the history. What a
// card shows beyond its record (an open "Original", a failed delete) is kept
// per record.
#include "base/TimestampFormatter.h"
#include "history/TranscriptRecord.h"
#include "ui/main/HistoryCard.h"

#include <QAbstractScrollArea>
#include <map>
#include <vector>

class QLabel;

namespace mivato {
class HistoryList : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int padding = 28;
    static constexpr int spacing = 12;

    HistoryList(const TimestampFormatter& timestamps, QWidget* parent = nullptr);

    // In the order shown (newest first).
    void setRecords(std::vector<TranscriptRecord> records);
    std::size_t count() const { return rows_.size(); }
    const TranscriptRecord& record(std::size_t row) const { return rows_[row].record; }

    // Every record with `id`.
    void removeRecords(const QUuid& id);
    void setState(const QUuid& id, const HistoryCardState& state);
    HistoryCardState state(const QUuid& id) const;

    // The cards that exist now, in list order.
    std::vector<HistoryCard*> cards() const;
    // The card of a row, made and scrolled into view.
    HistoryCard* revealCard(std::size_t row);

signals:
    void copyRequested(const QString& text);
    void deleteRequested(const QUuid& id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Row {
        TranscriptRecord record;
        HistoryCardState state;
        int height = -1; // measured at `measuredWidth_`, else estimated
    };

    int cardWidth() const;
    int estimatedHeight(const Row& row) const;
    int heightOf(std::size_t row) const;
    void recomputeTops();
    void updateScrollRange();
    void arrange();
    HistoryCard* make(std::size_t row);
    void keepInView(QWidget* focused);

    const TimestampFormatter& timestamps_;
    QLabel* title_;
    std::vector<Row> rows_;
    std::vector<int> tops_; // content y of each row's card
    int contentHeight_ = 0;
    int measuredWidth_ = -1;
    std::map<std::size_t, HistoryCard*> cards_;
    bool arranging_ = false;
};
} // namespace mivato
