#pragma once
// The main window's Recordings section: the coordinator's notice, a hint
// about headphones, and one block per recorded call, latest first, or a
// block that says how to record one. Blocks follow the coordinator in place:
// a progress change updates its block, nothing is rebuilt. Saving, copying,
// showing the folder, transcribing again and deleting act on the coordinator.
//
//     auto* screen = new RecordingsView({ .coordinator = environment.callRecording(),
//         .dialogs = FileDialogs::system(), .revealFolder = FileRevealer::reveal,
//         .openSoundSettings = ..., .canOpenSettings = ... });
//
// GUI thread only.
#include "ui/main/TranscriptExportLogic.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace mivato {
class CallRecordingCoordinator;
struct CallRecording;
class FileDialogs;
class GhostButton;
class GlassIconActionButton;
class MivatoBlock;
class RecordingRow;
class ScreenPage;

class RecordingsView : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QPointer<CallRecordingCoordinator> coordinator;
        // Qt's when none is given.
        std::shared_ptr<FileDialogs> dialogs;
        // Shows the folder in the file manager.
        std::function<void(const QString& folder)> revealFolder;
        // Opens the desktop's sound settings (the system-audio notice's button).
        std::function<void()> openSoundSettings;
        // Whether the desktop has sound settings to open; none or false: no button.
        std::function<bool()> canOpenSettings;
    };

    explicit RecordingsView(Inputs inputs, QWidget* parent = nullptr);

    const std::optional<QUuid>& expandedRecordingID() const { return expanded_; }
    // The blocks in the order shown.
    QList<RecordingRow*> rows() const;
    MivatoBlock* noticeBanner() const { return notice_; }
    QLabel* noticeLabel() const { return noticeText_; }
    GhostButton* openSettingsButton() const { return openSettings_; }
    GlassIconActionButton* closeNoticeButton() const { return closeNotice_; }
    MivatoBlock* emptyState() const { return empty_; }
    ScreenPage* page() const { return page_; }

    // The row actions, as the blocks' controls call them.
    void toggle(const QUuid& id);
    void save(const QUuid& id, TranscriptExportLogic::Format format);
    void copy(const QUuid& id);
    void reveal(const QUuid& id);
    void retranscribe(const QUuid& id);
    void remove(const QUuid& id);

    // "The audio for this recording is no longer on disk."
    static QString audioGoneText();

private:
    void showNotice();
    void showRecordings();
    RecordingRow* makeRow(const CallRecording& recording);

    Inputs inputs_;
    std::optional<QUuid> expanded_;
    // The last save failure this screen put up as the notice.
    std::optional<QString> saveFailure_;
    ScreenPage* page_;
    MivatoBlock* notice_;
    QLabel* noticeText_;
    GhostButton* openSettings_;
    GlassIconActionButton* closeNotice_;
    MivatoBlock* empty_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    std::map<QUuid, RecordingRow*> rows_;
    std::vector<QUuid> shownOrder_;
};
} // namespace mivato
