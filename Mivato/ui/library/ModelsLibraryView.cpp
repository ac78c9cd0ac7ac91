/*
 * Shows the models library as a scrolling page: a disk-usage line, a notice for when nothing is
 * installed, and one card for each row the library lists at construction. The view owns a
 * ModelsLibraryModel and holds no model state itself. The library's changed signal leads to
 * refresh(), which re-reads the totals and lets the cards update in place. Its
 * pendingRemovalChanged signal leads to showConfirmation(), whose answer goes back as remove() or
 * cancelRemoval().
 */
#include "ui/library/ModelsLibraryView.h"

#include "base/ByteCount.h"
#include "base/Localized.h"
#include "ui/kit/ConfirmationDialog.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/ScreenPage.h"
#include "ui/library/ModelRowView.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mivato {
ModelsLibraryView::ModelsLibraryView(ModelsLibraryModel::Inputs inputs, LinkOpener opener, QWidget* parent)
    : QWidget(parent)
    , library_(new ModelsLibraryModel(std::move(inputs), this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new ScreenPage(Localized::string("Models library"), this);
    scroll_ = page;
    outer->addWidget(page);
    QWidget* content = page->widget();
    QVBoxLayout* layout = page->column();
    // Made without text; the refresh() at the end of the constructor fills it in, as it does the
    // visibility of the empty state.
    disk_ = makeLabel({}, { .size = 12, .tone = MivatoTheme::SemanticTone::secondary }, content);
    layout->addWidget(disk_);

    empty_ = new MivatoBlock(content);
    empty_->setContentsMargins(0, 0, 0, 0);
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(6);
    emptyLayout->addWidget(makeLabel(Localized::string("No model installed"),
        { .size = 13, .weight = QFont::DemiBold, .tone = MivatoTheme::SemanticTone::warning }, empty_));
    emptyLayout->addWidget(makeLabel(Localized::string("Dictation needs a speech model. Download one to start using "
                                                       "Mivato again — nothing else you set up was lost."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, empty_));
    layout->addWidget(empty_);

    for (const ModelRow& row : library_->rows()) {
        // The scrolled content is the parent and owner of the card; rows_ only points to it. Cards
        // are made here and nowhere else, so refresh() updates them but neither adds nor drops
        // any.
        auto* card = new ModelRowView(row.descriptor, *library_, opener, content);
        rows_.push_back(card);
        layout->addWidget(card);
    }
    layout->addStretch(1);

    connect(library_, &ModelsLibraryModel::changed, this, &ModelsLibraryView::refresh);
    connect(library_, &ModelsLibraryModel::pendingRemovalChanged, this, &ModelsLibraryView::showConfirmation);
    refresh();
}

ModelsLibraryView::~ModelsLibraryView()
{
    // The box answers into the library, which goes first with this view.
    if (confirmation_) {
        confirmation_->disconnect(this);
        delete confirmation_;
    }
}

QString ModelsLibraryView::diskLine() const
{
    return disk_->text();
}

MivatoBlock* ModelsLibraryView::emptyState() const
{
    // isVisibleTo() asks whether the card would show if this view did, so the answer is right even
    // before the view is on screen.
    return empty_->isVisibleTo(this) ? empty_ : nullptr;
}

ModelRowView* ModelsLibraryView::row(const QString& identifier) const
{
    for (ModelRowView* card : rows_)
        if (card->descriptor().identifier == identifier)
            return card;
    return nullptr;
}

void ModelsLibraryView::refresh()
{
    disk_->setText(Localized::string("%@ used on this computer",
        { formattedByteCount(
            library_->totalSizeBytes(), Localized::currentLanguage(), ByteCountUnits::megabytesAndGigabytes) }));
    // Hiding the notice also takes it out of the column, so the cards move up into its place.
    empty_->setVisible(!library_->hasInstalledModel());
    for (ModelRowView* card : rows_)
        card->refresh();
}

void ModelsLibraryView::showConfirmation()
{
    if (ConfirmationDialog* previous = confirmation_.data()) {
        // Disconnect before closing: an answer sent by the old dialog as it closes would otherwise
        // reach the lambda below and cancel the removal that is now pending.
        previous->disconnect(this);
        previous->close();
    }
    const std::optional<ModelDescriptor>& pending = library_->pendingRemoval();
    if (!pending)
        return;
    // A copy, because the answer comes later, when the optional behind this reference may hold
    // another model or nothing.
    const ModelDescriptor model = *pending;
    confirmation_ = new ConfirmationDialog({ .heading = Localized::string("Remove this model?"),
                                               .explanation = library_->pendingRemovalMessage(),
                                               .destructiveAction = Localized::string("Remove"),
                                               .cancelAction = Localized::string("Cancel") },
        this);
    connect(confirmation_, &ConfirmationDialog::answered, this, [this, model](bool confirmed) {
        // Cleared before the library is told. If remove() or cancelRemoval() changes the pending
        // removal at once, showConfirmation() runs inside this call and must not find the answered
        // dialog.
        confirmation_ = nullptr;
        if (confirmed)
            library_->remove(model);
        else
            library_->cancelRemoval();
    });
    confirmation_->open();
}
} // namespace mivato
