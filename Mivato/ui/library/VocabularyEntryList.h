#pragma once
// The rules as rows, newest first, under the column header. Only the rows
// near the visible part of the enclosing scroll area exist as widgets; the
// rest is space of known height, so a long vocabulary opens and scrolls as
// fast as a short one. A change updates the rows by the rules' ids instead
// of building the list again. The row in edit always exists, so its drafts
// and focus survive scrolling.
#include "ui/library/VocabularyScreenModel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace mivato {
class VocabularyColumnHeader;
class VocabularyEntryRow;

class VocabularyEntryList : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 12;

    explicit VocabularyEntryList(QWidget* parent = nullptr);

    // `entries` in stored order; shown last first.
    void setEntries(const QList<VocabularyEntry>& entries);
    void setEditing(const std::optional<VocabularyScreenModel::Editing>& editing);
    // The scroll area whose viewport decides which rows exist.
    void followScroll(QScrollArea* scrollArea);
    // Keyboard focus runs `before` → the rows in order → `after`.
    void setTabNeighbours(QWidget* before, QWidget* after);

    // The row of the rule with `id`, when it exists as a widget.
    VocabularyEntryRow* rowFor(const QUuid& id) const;
    QList<VocabularyEntryRow*> rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void editRequested(const mivato::VocabularyEntry& entry);
    void deleteRequested(const mivato::VocabularyEntry& entry);
    void saveRequested();
    void cancelRequested();
    void draftWordEdited(const QString& word);
    void draftReplacementEdited(const QString& replacement);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr qsizetype maxSpareRows = 64;

    VocabularyEntryRow* makeRow(const VocabularyEntry& entry);
    void retire(VocabularyEntryRow* row);
    int rowHeight() const;
    int editingHeight() const;
    int totalHeight() const;
    int editingIndex() const;
    int topOf(int index) const;
    void layoutRows();
    void chainFocus();

    VocabularyColumnHeader* header_;
    QList<VocabularyEntry> shown_;
    QHash<QUuid, VocabularyEntryRow*> rows_;
    QList<VocabularyEntryRow*> spare_;
    std::optional<VocabularyScreenModel::Editing> editing_;
    QPointer<QScrollArea> scrollArea_;
    QPointer<QWidget> before_;
    QPointer<QWidget> after_;
    mutable int rowHeight_ = 0;
    bool layingOut_ = false;
};
} // namespace mivato
