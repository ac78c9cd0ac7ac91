#pragma once
// One recorded call on the recordings screen: its start, status and length,
// a progress bar while it is transcribed, its controls once it is finished,
// and, unfolded, the transcript turn by turn. A click on the block or Space
// while it has the focus asks to unfold it; the screen decides.
//
//     auto* row = new RecordingRow(recording, { .onToggle = ..., .onSave = ..., ... }, list);
//     row->setRecording(updated);            // progress and state, in place
//
// GUI thread only.
#include "history/CallRecording.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/main/TranscriptExportLogic.h"

#include <functional>

class QLabel;
class QVBoxLayout;

namespace mivato {
class GlassIconActionButton;
class GlassIconMenuButton;
class GradientProgressBar;

class RecordingRow : public MivatoBlock {
    Q_OBJECT
public:
    // Each gets the recording's identifier.
    struct Actions {
        std::function<void(QUuid)> onToggle;
        std::function<void(QUuid, TranscriptExportLogic::Format)> onSave;
        std::function<void(QUuid)> onCopy;
        std::function<void(QUuid)> onReveal;
        std::function<void(QUuid)> onRetranscribe;
        std::function<void(QUuid)> onDelete;
    };

    RecordingRow(const CallRecording& recording, Actions actions, QWidget* parent = nullptr);

    const CallRecording& recording() const { return recording_; }
    void setRecording(const CallRecording& recording);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);

    QLabel* dateLabel() const { return date_; }
    QLabel* stateLabel() const { return state_; }
    QLabel* durationLabel() const { return duration_; }
    GradientProgressBar* progressBar() const { return progress_; }
    GlassIconMenuButton* actionsMenu() const { return menu_; }
    GlassIconActionButton* deleteButton() const { return delete_; }
    // The shown transcript lines, "You: Hello" each; empty while folded.
    QStringList shownTranscript() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showRecording(const CallRecording* previous);
    void rebuildTranscript();

    CallRecording recording_;
    Actions actions_;
    bool expanded_ = false;
    QLabel* date_;
    QLabel* state_;
    QLabel* duration_;
    GlassIconMenuButton* menu_;
    GlassIconActionButton* delete_;
    GradientProgressBar* progress_;
    QWidget* transcript_;
    QVBoxLayout* transcriptLayout_;
};
} // namespace mivato
