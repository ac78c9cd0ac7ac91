#pragma once
// The queue's jobs as rows, newest first. Rows are keyed by job id, made
// only as they come into view and let go far out of it (a queue may hold a
// thousand jobs); every publication updates the rows in place, so a running
// job that reports progress many times a second touches only its own row.
//
//     auto* list = new TranscribeQueueList(actions, controls, column);
//     list->setJobs(observer.jobs(), languages);
//     list->revealVisibleRows();      // after the enclosing scroll area moved
//
// The list places its rows itself; its height is the sum of the rows' (an
// estimate for rows not made yet). GUI thread only.
#include "base/ASRLanguage.h"
#include "queue/TranscriptionJob.h"
#include "ui/main/TranscribeQueueRow.h"
#include "ui/main/TranscribeRowControls.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <vector>

namespace mivato {
class TranscribeQueueList : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowSpacing = 8;
    static constexpr int estimatedRowHeight = 80;

    TranscribeQueueList(TranscribeQueueRow::Actions actions, TranscribeRowControls controls, QWidget* parent = nullptr);

    // The queue's jobs in queue order; shown in reverse.
    void setJobs(const QList<TranscriptionJob>& jobs, const QList<ASRLanguage>& languages);
    // Makes the rows that the enclosing scroll area shows (and a screenful
    // around them), so scrolling and Tab always find the next row made.
    void revealVisibleRows();

    qsizetype rowCount() const { return qsizetype(entries_.size()); }
    // The row of a job once it has been made; null before that.
    TranscribeQueueRow* row(const QUuid& jobID) const;
    // The job ids top to bottom.
    QList<QUuid> order() const;
    qsizetype builtRowCount() const;
    // The control the rows' controls follow in the Tab order.
    void setTabAnchor(QWidget* anchor) { tabAnchor_ = anchor; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Entry {
        TranscriptionJob job;
        TranscribeQueueRow* row = nullptr;
        int height = estimatedRowHeight;
    };
    int measure(TranscribeQueueRow* row) const;
    void relayout();
    void renewTabOrder();
    QRect visibleArea() const;

    TranscribeQueueRow::Actions actions_;
    TranscribeRowControls controls_;
    QList<ASRLanguage> languages_;
    std::vector<Entry> entries_;
    QHash<QUuid, std::size_t> indexByID_;
    int totalHeight_ = 0;
    QPointer<QWidget> tabAnchor_;
};
} // namespace mivato
