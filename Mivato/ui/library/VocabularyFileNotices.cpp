/*
 * Shows up to two notice cards, one for skipped entries and one for merged repeats, and rebuilds
 * them whenever setCounts receives values that differ from the last ones. Clicks leave as
 * reloadRequested and lossAcknowledged; they change nothing here, so the cards stay as they are
 * until the owner calls setCounts again.
 */
#include "ui/library/VocabularyFileNotices.h"

#include "base/Localized.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/library/VocabularyDiskNotice.h"

#include <QVBoxLayout>

namespace mivato {
VocabularyFileNotices::VocabularyFileNotices(QWidget* parent)
    : QWidget(parent)
    , layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(16);
    setVisible(false);
}

void VocabularyFileNotices::setCounts(long long skippedCount, long long collapsedCount, bool isLossAcknowledged)
{
    setVisible(skippedCount >= 1 || collapsedCount >= 1);
    // The stored counts start at -1, so a first call with 0 and 0 still gets past this check and
    // is recorded.
    if (skippedCount == skippedCount_ && collapsedCount == collapsedCount_ && isLossAcknowledged == isLossAcknowledged_)
        return;
    skippedCount_ = skippedCount;
    collapsedCount_ = collapsedCount;
    isLossAcknowledged_ = isLossAcknowledged;
    // A card may go while its own button is being clicked, so it is deleted later.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        if (QWidget* card = item->widget()) {
            // Deletion waits for the event loop, so the old card is hidden now to keep it from
            // showing beside its successor.
            card->hide();
            card->deleteLater();
        }
        // takeAt hands over the layout item but not its widget, so the item is freed separately.
        delete item;
    }
    // A widget can sit in only one place, so each notice gets a Reload button of its own.
    const auto reloadButton = [this] {
        auto* reload
            = new GlassCapsuleButton(Localized::string("Reload File"), GlassCapsuleButton::Emphasis::prominent);
        connect(reload, &QAbstractButton::clicked, this, &VocabularyFileNotices::reloadRequested);
        return reload;
    };
    if (skippedCount >= 1) {
        QList<QWidget*> actions { reloadButton() };
        // With 3 skipped entries the card offers both buttons; once the loss is acknowledged the
        // rebuilt card keeps only Reload File.
        if (!isLossAcknowledged) {
            auto* saveAnyway
                = new GlassCapsuleButton(Localized::string("Save Anyway"), GlassCapsuleButton::Emphasis::quiet);
            connect(saveAnyway, &QAbstractButton::clicked, this, &VocabularyFileNotices::lossAcknowledged);
            actions << saveAnyway;
        }
        layout_->addWidget(new VocabularyDiskNotice(
            Localized::string("Some words couldn’t be read"), skippedMessage(skippedCount), actions, this));
    }
    if (collapsedCount >= 1) {
        layout_->addWidget(new VocabularyDiskNotice(Localized::string("Repeated words were merged"),
            collapsedMessage(collapsedCount), { reloadButton() }, this));
    }
    // The parent may already be visible, and children created then don't appear at once by
    // themselves. The layout holds nothing but cards here, so widget() is not null.
    for (int i = 0; i < layout_->count(); ++i)
        layout_->itemAt(i)->widget()->setVisible(true);
}

QString VocabularyFileNotices::skippedMessage(long long count)
{
    // The singular has its own sentence, and 3 gives "3 entries…". setCounts asks for a message
    // only from 1 upwards.
    const QString first = count == 1
        ? Localized::string("1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.")
        : Localized::string(
            "%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.", { count });
    return first + u' '
        + Localized::string("The file itself is untouched — you can open it in a text editor and rescue them. Saving "
                            "anything here rewrites the file and drops them for good.");
}

QString VocabularyFileNotices::collapsedMessage(long long count)
{
    const QString first = count == 1
        ? Localized::string("1 entry in vocabulary.json repeated a word already in the list, so it was merged.")
        : Localized::string(
            "%lld entries in vocabulary.json repeated words already in the list, so they were merged.", { count });
    return first + u' '
        + Localized::string("Mivato keeps the last version of each word — the one dictation applies, merged or not. "
                            "The file is untouched until you save; saving rewrites it without the repeats.");
}
} // namespace mivato
