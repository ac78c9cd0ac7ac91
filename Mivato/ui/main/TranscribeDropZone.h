#pragma once
// The Transcribe screen's drop zone: a card that takes dropped files and
// offers "Choose Files…". It is highlighted exactly while a drag that carries
// URLs hovers over it.
//
//     auto* zone = new TranscribeDropZone(column);
//     connect(zone, &TranscribeDropZone::dropped, model, &TranscribeScreenModel::handleDrop);
//
// GUI thread only.
#include "ui/kit/MivatoBlock.h"

#include <QList>
#include <QUrl>

namespace mivato {
class GlassCapsuleButton;

class TranscribeDropZone : public MivatoBlock {
    Q_OBJECT
public:
    explicit TranscribeDropZone(QWidget* parent = nullptr);

    GlassCapsuleButton* chooseButton() const { return choose_; }

signals:
    void dropped(const QList<QUrl>& urls);
    void targetedChanged(bool targeted);
    void chooseFilesRequested();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    GlassCapsuleButton* choose_;
};
} // namespace mivato
