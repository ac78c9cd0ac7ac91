/*
 * Builds the card's widgets once, then only switches texts, tone and visibility between three
 * states. refresh() asks the provider callback for the state and display() applies it, keeping it
 * in shown_ so that an unchanged state causes no work. Each paint asks again and, if the answer
 * differs, queues a refresh. The buttons only emit signals; the folder setting is changed
 * elsewhere.
 */
#include "ui/main/TranscribeWatchedFolderCard.h"

#include "base/Localized.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/ThemedLabel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace mivato {
// The provider must be callable and whatever it captures must outlive the card: it is called once
// here and again on each paint, so it should also be quick.
TranscribeWatchedFolderCard::TranscribeWatchedFolderCard(StateProvider state, QWidget* parent)
    : MivatoBlock(parent)
    , state_(std::move(state))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(makeLabel(Localized::string("Watched folder"), { .size = 13, .weight = QFont::DemiBold }, this));
    message_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this));
    layout->addWidget(message_);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    path_ = static_cast<ThemedLabel*>(
        makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .elide = Qt::ElideMiddle }, this));
    // Ignoring the label's own width keeps a long path from widening the card; it is elided in the
    // middle instead.
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(path_, 1);
    choose_
        = new GlassCapsuleButton(Localized::string("Choose Folder…"), GlassCapsuleButton::Emphasis::prominent, this);
    connect(choose_, &QAbstractButton::clicked, this, &TranscribeWatchedFolderCard::chooseFolderRequested);
    row->addWidget(choose_);
    // With the path hidden, this stretch takes the spare width and keeps the choose button at the
    // leading edge.
    row->addStretch();
    disable_ = new GlassCapsuleButton(Localized::string("Disable"), GlassCapsuleButton::Emphasis::quiet, this);
    connect(disable_, &QAbstractButton::clicked, this, &TranscribeWatchedFolderCard::disableRequested);
    row->addWidget(disable_);
    layout->addLayout(row);
    refresh();
}

void TranscribeWatchedFolderCard::refresh()
{
    display(state_());
}

void TranscribeWatchedFolderCard::display(const FolderWatchLogic::WatchedFolderState& state)
{
    // A first state equal to the default-built shown_ must still be applied, or the labels and
    // buttons would stay as constructed; hasShown_ ensures that.
    if (hasShown_ && state == shown_)
        return;
    hasShown_ = true;
    shown_ = state;
    using Kind = FolderWatchLogic::WatchedFolderState::Kind;
    switch (state.kind) {
    case Kind::notConfigured:
        message_->setTone(MivatoTheme::SemanticTone::secondary);
        message_->setText(Localized::string("New files dropped into a folder you choose are queued automatically."));
        break;
    case Kind::available:
        path_->setText(state.folderPath);
        path_->setToolTip(state.folderPath);
        break;
    case Kind::unavailable:
        message_->setTone(MivatoTheme::SemanticTone::danger);
        message_->setText(Localized::string("“%@” is unavailable. It may have been disconnected, deleted, or moved.",
            { QFileInfo(state.folderPath).fileName() }));
        break;
    }
    // Set for every kind, so nothing lingers from the previous state. An unavailable folder shows
    // the message and "Disable", but neither the path nor the choose button.
    message_->setVisible(state.kind != Kind::available);
    path_->setVisible(state.kind == Kind::available);
    choose_->setVisible(state.kind == Kind::notConfigured);
    disable_->setVisible(state.kind != Kind::notConfigured);
}

// The timer is bound to the card, so a destroyed card gets no late call. If several paints queue a
// refresh, the later ones find the state already shown and return early.
void TranscribeWatchedFolderCard::paintEvent(QPaintEvent* event)
{
    MivatoBlock::paintEvent(event);
    // Changing what the card shows while it paints would upset the layout; do it just after.
    if (state_() != shown_)
        QTimer::singleShot(0, this, &TranscribeWatchedFolderCard::refresh);
}

QLabel* TranscribeWatchedFolderCard::pathLabel() const
{
    return path_;
}

QLabel* TranscribeWatchedFolderCard::messageLabel() const
{
    return message_;
}
} // namespace mivato
