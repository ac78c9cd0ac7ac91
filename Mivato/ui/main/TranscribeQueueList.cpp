/*
 * Keeps one entry per job, top to bottom, and builds row widgets just for the entries near the
 * visible part of the enclosing scroll area. setJobs() updates entries in place when ids and order
 * are unchanged and otherwise rebuilds the entry list, carrying existing rows over. Each entry
 * remembers a height, estimated or measured, and positions are running sums of these. relayout()
 * places the rows and then calls revealVisibleRows(), which builds and drops rows and corrects the
 * total once real heights are known. The Tab order is renewed whenever controls may have appeared.
 */
#include "ui/main/TranscribeQueueList.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <algorithm>

namespace mivato {
TranscribeQueueList::TranscribeQueueList(
    TranscribeQueueRow::Actions actions, TranscribeRowControls controls, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
    , controls_(std::move(controls))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TranscribeQueueList::setJobs(const QList<TranscriptionJob>& jobs, const QList<ASRLanguage>& languages)
{
    const bool languagesChanged = languages != languages_;
    languages_ = languages;
    // The common publication is progress: the same jobs in the same order.
    bool sameOrder = qsizetype(entries_.size()) == jobs.size();
    // Entries are the queue reversed: with three jobs, jobs[0] sits in entries_[2] and jobs[2] in
    // entries_[0].
    for (qsizetype i = 0; sameOrder && i < jobs.size(); ++i)
        sameOrder = entries_[std::size_t(jobs.size() - 1 - i)].job.id == jobs[i].id;
    // With ids and order unchanged, indexByID_ stays valid and no row has to be created or moved
    // to another entry.
    if (sameOrder) {
        bool heightsChanged = false;
        bool controlsChanged = false;
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            Entry& entry = entries_[std::size_t(jobs.size() - 1 - i)];
            const TranscriptionJob& job = jobs[i];
            if (entry.job == job && !languagesChanged)
                continue;
            // A new state or language may bring other controls into the row.
            controlsChanged |= entry.row
                && (entry.job.state.kind() != job.state.kind() || entry.job.language != job.language
                    || languagesChanged);
            // Stored after the comparison above, which needs the old state and language. An entry
            // without a row stops here; its row receives the stored job when it is built.
            entry.job = job;
            if (!entry.row)
                continue;
            entry.row->setJob(job, languages_);
            const int height = measure(entry.row);
            heightsChanged |= height != entry.height;
            entry.height = height;
        }
        if (heightsChanged)
            relayout();
        if (controlsChanged)
            renewTabOrder();
        return;
    }

    std::vector<Entry> entries;
    entries.reserve(std::size_t(jobs.size()));
    QHash<QUuid, std::size_t> index;
    for (qsizetype i = jobs.size() - 1; i >= 0; --i) {
        const TranscriptionJob& job = jobs[i];
        Entry entry { job, nullptr, estimatedRowHeight };
        if (const auto found = indexByID_.constFind(job.id); found != indexByID_.cend()) {
            Entry& old = entries_[*found];
            // Taking the row out leaves null in the old entry, so the deletion loop below destroys
            // just the rows whose jobs have left the queue.
            entry.row = std::exchange(old.row, nullptr);
            entry.height = old.height;
            if (entry.row && !(old.job == job && !languagesChanged)) {
                entry.row->setJob(job, languages_);
                entry.height = measure(entry.row);
            }
        }
        index.insert(job.id, entries.size());
        entries.push_back(std::move(entry));
    }
    for (Entry& gone : entries_)
        delete gone.row;
    entries_ = std::move(entries);
    indexByID_ = std::move(index);
    relayout();
    renewTabOrder();
}

// Measured against the list's width, because a new row has no geometry of its own yet.
int TranscribeQueueList::measure(TranscribeQueueRow* row) const
{
    const int height = row->hasHeightForWidth() ? row->heightForWidth(width()) : row->sizeHint().height();
    return std::max(height, row->minimumSizeHint().height());
}

void TranscribeQueueList::relayout()
{
    int y = 0;
    for (Entry& entry : entries_) {
        if (entry.row)
            entry.row->setGeometry(0, y, width(), entry.height);
        y += entry.height + rowSpacing;
    }
    // The loop adds a gap after the last row too, which is taken off again: two rows of 80 bring y
    // to 176 and the total to 168.
    const int total = entries_.empty() ? 0 : y - rowSpacing;
    if (total != totalHeight_) {
        // Stored before the height is set, because the resize this causes runs relayout() again;
        // the nested call then finds the total unchanged and does not set it once more.
        totalHeight_ = total;
        setFixedHeight(total);
        updateGeometry();
    }
    revealVisibleRows();
}

// The viewport in the list's own coordinates: scrolled down by 400 pixels, the area starts at y
// 400. Outside a scroll area the whole list counts as visible.
QRect TranscribeQueueList::visibleArea() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            QWidget* viewport = area->viewport();
            const QPoint origin = mapFrom(viewport, QPoint(0, 0));
            return { origin, viewport->size() };
        }
    return rect();
}

void TranscribeQueueList::revealVisibleRows()
{
    // Until the list has its width, neither heights nor what is in view are known.
    if (entries_.empty() || !isVisible() || width() <= 0)
        return;
    const QRect area = visibleArea();
    // Rows are made a screenful ahead above and below, so the next row is
    // there before it shows and Tab finds it; rows three screenfuls away go.
    const int top = area.top() - area.height();
    const int bottom = area.bottom() + area.height();
    const int keepTop = area.top() - 3 * area.height();
    const int keepBottom = area.bottom() + 3 * area.height();
    bool built = false;
    bool moved = false;
    int y = 0;
    for (Entry& entry : entries_) {
        // For a viewport 600 high at y 1000, rows touching 400 to 2199 are built and rows touching
        // -800 to 3399 are kept. The band between the two limits stops small scrolls from building
        // and deleting the same rows repeatedly.
        const bool near = y + entry.height >= top && y <= bottom;
        const bool kept = y + entry.height >= keepTop && y <= keepBottom;
        // A row holding the keyboard focus stays however far away it is, since deleting it would
        // take the focus with it.
        if (entry.row && !kept && !entry.row->isAncestorOf(QApplication::focusWidget())) {
            delete entry.row;
            // The entry keeps its measured height, so dropping a row shifts nothing below it.
            entry.row = nullptr;
        } else if (!entry.row && near) {
            entry.row = new TranscribeQueueRow(actions_, controls_, this);
            entry.row->setJob(entry.job, languages_);
            const int height = measure(entry.row);
            // A real height that differs from the stored one shifts all following entries, so the
            // rows after this point are placed again.
            moved |= height != entry.height;
            entry.height = height;
            entry.row->show();
            built = true;
        }
        if (entry.row && (moved || built))
            entry.row->setGeometry(0, y, width(), entry.height);
        y += entry.height + rowSpacing;
    }
    const int total = y - rowSpacing;
    if (total != totalHeight_) {
        totalHeight_ = total;
        setFixedHeight(total);
    }
    if (built)
        renewTabOrder();
}

void TranscribeQueueList::renewTabOrder()
{
    // Rows are made out of order (new jobs go on top); Tab follows the list top to bottom.
    QWidget* previous = tabAnchor_;
    for (const Entry& entry : entries_) {
        if (!entry.row)
            continue;
        for (QWidget* widget : entry.row->focusChain()) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

TranscribeQueueRow* TranscribeQueueList::row(const QUuid& jobID) const
{
    const auto found = indexByID_.constFind(jobID);
    return found == indexByID_.cend() ? nullptr : entries_[*found].row;
}

QList<QUuid> TranscribeQueueList::order() const
{
    QList<QUuid> ids;
    ids.reserve(qsizetype(entries_.size()));
    for (const Entry& entry : entries_)
        ids.append(entry.job.id);
    return ids;
}

qsizetype TranscribeQueueList::builtRowCount() const
{
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.row != nullptr; });
}

QSize TranscribeQueueList::sizeHint() const
{
    return { 300, totalHeight_ };
}

QSize TranscribeQueueList::minimumSizeHint() const
{
    return { 0, totalHeight_ };
}

void TranscribeQueueList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Wrapped failure texts change height with the width.
    for (Entry& entry : entries_)
        if (entry.row)
            entry.height = measure(entry.row);
    // Entries without a row keep their stored height until they are built; relayout() ends by
    // building those the new size brings near.
    relayout();
}

void TranscribeQueueList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Jobs set while the list was hidden have no rows yet, because revealVisibleRows() does
    // nothing until the list is visible.
    revealVisibleRows();
}
} // namespace mivato
