#pragma once
// One dictation of the history screen: whether and where it was pasted, when,
// its text (selectable), the reason a paste failed, what became of its
// translation, the text before translation behind "Original", and Copy and
// Delete. A not-pasted card carries a warning mark and border. Texts of the
// record are shown as plain text; a text of any length costs the GUI
// thread no more than the lines in view.
#include "base/TimestampFormatter.h"
#include "history/TranscriptRecord.h"
#include "ui/kit/MivatoBlock.h"

class QLabel;

namespace mivato {
class DisclosureButton;
class GhostButton;
class SelectableTextBlock;

// What a card shows beyond its record; kept by the list while the card is
// scrolled out of view and made again.
struct HistoryCardState {
    bool originalOpen = false;
    bool deleting = false;
    bool deleteFailed = false;
};

class HistoryCard : public MivatoBlock {
    Q_OBJECT
public:
    HistoryCard(const TranscriptRecord& record, const HistoryCardState& state, const TimestampFormatter& timestamps,
        QWidget* parent = nullptr);

    const QUuid& recordID() const { return id_; }
    bool isNotPasted() const { return notPasted_; }
    void setState(const HistoryCardState& state);

    DisclosureButton* originalButton() const { return original_; }
    GhostButton* copyButton() const { return copy_; }
    GhostButton* deleteButton() const { return delete_; }

signals:
    void copyRequested();
    void deleteRequested();
    void originalToggled(bool open);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUuid id_;
    bool notPasted_;
    DisclosureButton* original_ = nullptr;
    SelectableTextBlock* originalText_ = nullptr;
    GhostButton* copy_;
    GhostButton* delete_;
    QLabel* deleteError_;
};
} // namespace mivato
