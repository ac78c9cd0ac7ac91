/*
 * Turns hovering and dropping into signals and leaves it to the receiver what to do with the
 * files. targetedChanged is true from an accepted enter until the leave or drop that ends it, so a
 * receiver can keep it as a single flag. URLs are passed on unfiltered: the extensions listed on
 * the card are text, not a check.
 */
#include "ui/main/TranscribeDropZone.h"

#include "base/Localized.h"
#include "speech/decoding/SupportedMediaTypes.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
namespace {
class DropSymbol : public QWidget {
public:
    explicit DropSymbol(QWidget* parent)
        : QWidget(parent)
    {
        // A plain QWidget without a layout has no size hint, so the fixed size is what reserves
        // the symbol's place.
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolImage::paint(
            painter, QRectF(rect()), QStringLiteral("arrow.down.doc"), MivatoTheme::textTertiary().in(this));
    }
};
} // namespace

TranscribeDropZone::TranscribeDropZone(QWidget* parent)
    : MivatoBlock(parent)
{
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 22, 16, 22);
    layout->setSpacing(8);
    layout->addWidget(new DropSymbol(this), 0, Qt::AlignHCenter);
    auto* heading = makeLabel(
        Localized::string("Drop an audio or video file here"), { .size = 15, .weight = QFont::DemiBold }, this);
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto* formats = makeLabel(
        Localized::string("Mivato opens: %@", { supportedMediaFileExtensions().join(QStringLiteral(", ")) }),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    formats->setAlignment(Qt::AlignHCenter);
    layout->addWidget(formats);
    layout->addSpacing(4);
    choose_ = new GlassCapsuleButton(Localized::string("Choose Files…"), GlassCapsuleButton::Emphasis::prominent, this);
    connect(choose_, &QAbstractButton::clicked, this, &TranscribeDropZone::chooseFilesRequested);
    layout->addWidget(choose_, 0, Qt::AlignHCenter);
}

void TranscribeDropZone::dragEnterEvent(QDragEnterEvent* event)
{
    // Left unaccepted, the drag is refused and Qt delivers no drop for it; dragged plain text
    // therefore neither highlights the card nor reaches dropEvent().
    if (!event->mimeData()->hasUrls())
        return;
    event->acceptProposedAction();
    emit targetedChanged(true);
}

void TranscribeDropZone::dragLeaveEvent(QDragLeaveEvent* event)
{
    MivatoBlock::dragLeaveEvent(event);
    emit targetedChanged(false);
}

void TranscribeDropZone::dropEvent(QDropEvent* event)
{
    // Qt ends a drag with a leave or a drop, not both, so the highlight must be cleared here too.
    emit targetedChanged(false);
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    emit dropped(urls);
}
} // namespace mivato
