#pragma once
// The watched-folder card: an invitation to choose a folder, the folder's
// path with "Disable", or the note that the folder is gone. Which of the
// three it shows is asked of the file system each time the card is drawn,
// never of the folder monitor, so a folder removed on disk shows at the next
// redraw.
//
//     auto* card = new TranscribeWatchedFolderCard([&model] { return model.watchedFolderState(); }, column);
//
// GUI thread only.
#include "queue/FolderWatchLogic.h"
#include "ui/kit/MivatoBlock.h"

#include <functional>

class QLabel;

namespace mivato {
class GlassCapsuleButton;
class ThemedLabel;

class TranscribeWatchedFolderCard : public MivatoBlock {
    Q_OBJECT
public:
    using StateProvider = std::function<FolderWatchLogic::WatchedFolderState()>;
    explicit TranscribeWatchedFolderCard(StateProvider state, QWidget* parent = nullptr);

    // Reads the state again and shows it.
    void refresh();
    FolderWatchLogic::WatchedFolderState shownState() const { return shown_; }

    GlassCapsuleButton* chooseButton() const { return choose_; }
    GlassCapsuleButton* disableButton() const { return disable_; }
    QLabel* pathLabel() const;
    QLabel* messageLabel() const;

signals:
    void chooseFolderRequested();
    void disableRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void display(const FolderWatchLogic::WatchedFolderState& state);

    StateProvider state_;
    FolderWatchLogic::WatchedFolderState shown_;
    bool hasShown_ = false;
    ThemedLabel* message_;
    ThemedLabel* path_;
    GlassCapsuleButton* choose_;
    GlassCapsuleButton* disable_;
};
} // namespace mivato
