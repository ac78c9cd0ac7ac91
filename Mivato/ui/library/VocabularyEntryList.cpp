/*
 * Shows a long list through few widgets: shown_ holds all rules in display order, while rows_ maps
 * ids to the row widgets that exist now. Scrolling, resizing, moving, showing and new data all end
 * in layoutRows(), which works out the index range near the viewport, makes or reuses rows for it,
 * retires the others and sets the list's full height. Positions are computed from one resting row
 * height plus the extra height of the row in edit. Row signals are passed on to the owner, which
 * answers through setEntries() and setEditing().
 */
#include "ui/library/VocabularyEntryList.h"

#include "ui/kit/GlassIconActionButton.h"
#include "ui/library/VocabularyColumnHeader.h"
#include "ui/library/VocabularyEntryRow.h"
#include "ui/library/VocabularyTextField.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace mivato {
VocabularyEntryList::VocabularyEntryList(QWidget* parent)
    : QWidget(parent)
    , header_(new VocabularyColumnHeader(this))
{
    // The vertical size follows sizeHint(), so a parent layout neither stretches nor squeezes the
    // computed height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void VocabularyEntryList::followScroll(QScrollArea* scrollArea)
{
    scrollArea_ = scrollArea;
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &VocabularyEntryList::layoutRows);
    scrollArea->viewport()->installEventFilter(this);
}

bool VocabularyEntryList::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport can change size without the scroll value changing, so a resize needs its own
    // trigger. The event is watched, not consumed.
    if (scrollArea_ && watched == scrollArea_->viewport() && event->type() == QEvent::Resize)
        layoutRows();
    return QWidget::eventFilter(watched, event);
}

void VocabularyEntryList::setTabNeighbours(QWidget* before, QWidget* after)
{
    before_ = before;
    after_ = after;
    chainFocus();
}

// Takes a row out of use. The caller must also remove it from rows_, or the same widget could be
// found there and in spare_.
void VocabularyEntryList::retire(VocabularyEntryRow* row)
{
    row->hide();
    // Leaves edit mode now, so that a reused row starts at rest for its next rule.
    if (row->isEditing())
        row->setEditing(false);
    // Rows scrolled out are kept for the rows scrolling in, so scrolling makes no widgets.
    if (spare_.size() < maxSpareRows)
        spare_ << row;
    else
        row->deleteLater();
}

VocabularyEntryRow* VocabularyEntryList::makeRow(const VocabularyEntry& entry)
{
    const QUuid id = entry.id;
    if (!spare_.isEmpty()) {
        VocabularyEntryRow* row = spare_.takeLast();
        row->setEntry(entry);
        // A row made for the rule in edit gets the stored drafts, not the saved wording.
        if (editing_ && editing_->id == id)
            row->setEditing(true, editing_->word, editing_->replacement);
        rows_.insert(id, row);
        return row;
    }
    auto* row = new VocabularyEntryRow(entry, this);
    // Reads the entry when the signal fires. The row may have been reused for another rule since
    // these connections were made, so a captured entry or id could name the wrong one.
    const auto entryOf = [this, row] { return row->entry(); };
    connect(row, &VocabularyEntryRow::editRequested, this, [this, entryOf] { emit editRequested(entryOf()); });
    connect(row, &VocabularyEntryRow::deleteRequested, this, [this, entryOf] { emit deleteRequested(entryOf()); });
    connect(row, &VocabularyEntryRow::saveRequested, this, &VocabularyEntryList::saveRequested);
    connect(row, &VocabularyEntryRow::cancelRequested, this, &VocabularyEntryList::cancelRequested);
    connect(row, &VocabularyEntryRow::draftWordEdited, this, &VocabularyEntryList::draftWordEdited);
    connect(row, &VocabularyEntryRow::draftReplacementEdited, this, &VocabularyEntryList::draftReplacementEdited);
    if (editing_ && editing_->id == id)
        row->setEditing(true, editing_->word, editing_->replacement);
    rows_.insert(id, row);
    return row;
}

void VocabularyEntryList::setEntries(const QList<VocabularyEntry>& entries)
{
    shown_ = entries;
    // Stored order A, B, C is shown as C, B, A. The indexes used in the rest of this class refer
    // to this reversed order.
    std::reverse(shown_.begin(), shown_.end());
    // The pointers lead into shown_, so shown_ must not change while this map is in use.
    QHash<QUuid, const VocabularyEntry*> byId;
    for (const VocabularyEntry& entry : shown_)
        byId.insert(entry.id, &entry);
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (const VocabularyEntry* entry = byId.value(it.key())) {
            it.value()->setEntry(*entry);
            ++it;
        } else {
            retire(it.value());
            it = rows_.erase(it);
        }
    }
    updateGeometry();
    layoutRows();
}

void VocabularyEntryList::setEditing(const std::optional<VocabularyScreenModel::Editing>& editing)
{
    const std::optional<QUuid> previous = editing_ ? std::optional(editing_->id) : std::nullopt;
    // Stored before any row is made below, because makeRow() reads editing_ to decide whether the
    // new row opens in edit.
    editing_ = editing;
    // With the same id the row stays in edit and just receives the drafts again; it is not closed
    // and reopened.
    if (previous && (!editing || editing->id != *previous)) {
        if (VocabularyEntryRow* row = rows_.value(*previous))
            row->setEditing(false);
    }
    if (editing) {
        VocabularyEntryRow* row = rows_.value(editing->id);
        const auto found = std::find_if(
            shown_.begin(), shown_.end(), [&](const VocabularyEntry& entry) { return entry.id == editing->id; });
        // The rule may be scrolled far away and have no widget yet. It gets one here, so that its
        // fields exist and can take the focus.
        if (!row && found != shown_.end())
            row = makeRow(*found);
        if (row)
            row->setEditing(true, editing->word, editing->replacement);
    }
    updateGeometry();
    layoutRows();
}

VocabularyEntryRow* VocabularyEntryList::rowFor(const QUuid& id) const
{
    return rows_.value(id);
}

QList<VocabularyEntryRow*> VocabularyEntryList::rows() const
{
    // Walks shown_ because the hash has no useful order; rules without a widget are left out.
    QList<VocabularyEntryRow*> inOrder;
    for (const VocabularyEntry& entry : shown_) {
        if (VocabularyEntryRow* row = rows_.value(entry.id))
            inOrder << row;
    }
    return inOrder;
}

int VocabularyEntryList::rowHeight() const
{
    // Zero means not measured yet. The first call measures a temporary row and keeps the result
    // for all later position sums.
    if (rowHeight_ == 0) {
        // Every row at rest has the same height: one line of text beside the icon buttons.
        VocabularyEntryRow probe(VocabularyEntry { QUuid(), QStringLiteral("Wg"), QStringLiteral("Wg"), {}, {} });
        rowHeight_ = probe.sizeHint().height();
    }
    return rowHeight_;
}

int VocabularyEntryList::editingIndex() const
{
    if (!editing_)
        return -1;
    const auto found = std::find_if(
        shown_.begin(), shown_.end(), [&](const VocabularyEntry& entry) { return entry.id == editing_->id; });
    // Gives -1 also when the rule in edit is no longer listed; callers then treat all rows as
    // resting.
    return found == shown_.end() ? -1 : int(found - shown_.begin());
}

int VocabularyEntryList::editingHeight() const
{
    const int index = editingIndex();
    if (index < 0)
        return rowHeight();
    VocabularyEntryRow* row = rows_.value(shown_[index].id);
    return row ? row->sizeHint().height() : rowHeight();
}

// Adds the extra height of the row in edit only for rows below it. With a header of 14, resting
// rows of 50 and spacing 12, index 2 starts at 14 + 12 + 2 * 62 = 150; if row 1 is in edit and 90
// high, it starts at 190.
int VocabularyEntryList::topOf(int index) const
{
    int top = header_->sizeHint().height() + spacing + index * (rowHeight() + spacing);
    const int editing = editingIndex();
    if (editing >= 0 && index > editing)
        top += editingHeight() - rowHeight();
    return top;
}

int VocabularyEntryList::totalHeight() const
{
    if (shown_.isEmpty())
        return header_->sizeHint().height();
    // The last row's top plus its own height, with no spacing after it: 150 + 50 = 200 for three
    // resting rows in the example above.
    return topOf(int(shown_.size()) - 1) + (editingIndex() == shown_.size() - 1 ? editingHeight() : rowHeight());
}

QSize VocabularyEntryList::sizeHint() const
{
    return { header_->sizeHint().width(), totalHeight() };
}

QSize VocabularyEntryList::minimumSizeHint() const
{
    // Zero width lets the list become narrower than its hint, while the height stays the full one.
    return { 0, totalHeight() };
}

void VocabularyEntryList::layoutRows()
{
    // Setting the height below can send a resize event straight back here. That nested call can be
    // dropped, as the rows are already placed by then.
    if (layingOut_)
        return;
    layingOut_ = true;
    header_->setGeometry(0, 0, width(), header_->sizeHint().height());
    // The part of the list inside the viewport, with one screen more above and below.
    QRect visible = rect();
    if (scrollArea_) {
        QWidget* viewport = scrollArea_->viewport();
        // mapFrom() needs the viewport to be an ancestor of this list, so the list must sit inside
        // the scroll area given to followScroll().
        const QRect inList(mapFrom(viewport, QPoint(0, 0)), viewport->size());
        visible = inList.adjusted(0, -inList.height(), 0, inList.height()).intersected(rect());
    }
    const int count = int(shown_.size());
    const int step = rowHeight() + spacing;
    const int firstTop = topOf(0);
    // Turns a position into an index, with one row to spare. With a first top of 26 and a step of
    // 62, a visible top of 1400 gives 1374 / 62 = 22, so first is 21. The sum ignores the extra
    // height of a row in edit; the added row and screen leave room for that.
    int first = std::clamp((visible.top() - firstTop) / std::max(step, 1) - 1, 0, std::max(count - 1, 0));
    int last = std::clamp((visible.bottom() - firstTop) / std::max(step, 1) + 1, 0, count - 1);
    // The inverted range makes the loop below add nothing, so existing rows are retired, apart
    // from one in edit.
    if (count == 0 || visible.isEmpty()) {
        first = 0;
        last = -1;
    }
    // Only the rows that exist are placed: the work per frame follows the
    // viewport, not the length of the list.
    const int editing = editingIndex();
    std::vector<int> present;
    for (int index = first; index <= last; ++index)
        present.push_back(index);
    // Inserted in sorted position, so present stays ascending: index 3 goes in front of 10, 11,
    // 12.
    if (editing >= 0 && (editing < first || editing > last))
        present.insert(std::upper_bound(present.begin(), present.end(), editing), editing);
    QHash<QUuid, VocabularyEntryRow*> keep;
    for (int index : present) {
        const VocabularyEntry& entry = shown_[index];
        VocabularyEntryRow* row = rows_.value(entry.id);
        if (!row)
            row = makeRow(entry);
        keep.insert(entry.id, row);
    }
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        retire(it.value());
        it = rows_.erase(it);
    }
    // Gives the same tops as topOf(), but calls editingIndex(), which searches shown_, once per
    // pass instead of once per row.
    const int extra = editing >= 0 ? editingHeight() - rowHeight() : 0;
    const int headerBottom = header_->sizeHint().height() + spacing;
    for (int index : present) {
        VocabularyEntryRow* row = rows_.value(shown_[index].id);
        const int top = headerBottom + index * step + (editing >= 0 && index > editing ? extra : 0);
        row->setGeometry(0, top, width(), index == editing ? row->sizeHint().height() : rowHeight());
        row->show();
    }
    if (height() != totalHeight())
        setFixedHeight(totalHeight());
    // Comes after placing, since the focus order is taken from the rows' positions.
    chainFocus();
    layingOut_ = false;
}

void VocabularyEntryList::chainFocus()
{
    QWidget* previous = before_;
    const auto link = [&previous](QWidget* next) {
        // A missing neighbour is skipped: without before_, the chain starts at the first button or
        // field.
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        if (next)
            previous = next;
    };
    // The hash gives rows in no set order, so they are sorted from top to bottom.
    QList<VocabularyEntryRow*> existing = rows_.values();
    std::sort(existing.begin(), existing.end(), [](const auto* a, const auto* b) { return a->y() < b->y(); });
    for (VocabularyEntryRow* row : existing) {
        if (row->isEditing()) {
            link(row->wordField());
            link(row->replacementField());
        } else {
            link(row->editButton());
            link(row->deleteButton());
        }
    }
    link(after_);
}

void VocabularyEntryList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRows();
}

void VocabularyEntryList::moveEvent(QMoveEvent* event)
{
    // When something above the list changes height, the list moves and other rows come into view,
    // though the scroll value may stay the same.
    QWidget::moveEvent(event);
    layoutRows();
}

void VocabularyEntryList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    layoutRows();
}
} // namespace mivato
