/*
 * Builds the notice for a vocabulary that failed to load and turns the load error into its text.
 * The text is made by a static method, so the model can store it as a string when loading fails
 * and the widget can be created from it later. The widget does not reload anything itself; a click
 * only sends reloadRequested.
 */
#include "ui/library/VocabularyUnreadableNotice.h"

#include "base/Localized.h"
#include "text/vocabulary/VocabularyStoreError.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/library/VocabularyDiskNotice.h"

#include <QVBoxLayout>

namespace mivato {
VocabularyUnreadableNotice::VocabularyUnreadableNotice(const QString& message, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tryAgain = new GlassCapsuleButton(Localized::string("Try Again"), GlassCapsuleButton::Emphasis::prominent);
    connect(tryAgain, &QAbstractButton::clicked, this, &VocabularyUnreadableNotice::reloadRequested);
    layout->addWidget(new VocabularyDiskNotice(Localized::string("Vocabulary is unavailable"), message, { tryAgain }));
}

QString VocabularyUnreadableNotice::message(const std::exception& error)
{
    // Both known kinds return from the switch with advice of their own. Other errors go on to the
    // general text below.
    if (const auto* store = dynamic_cast<const VocabularyStoreError*>(&error)) {
        switch (store->kind()) {
        case VocabularyStoreError::Kind::fileCorrupted:
            return Localized::string(
                "Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — "
                "so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off "
                "until the file can be read again.");
        case VocabularyStoreError::Kind::baseDirectoryUnavailable:
            return Localized::string(
                "Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words "
                "right now. Dictation keeps working — just without your vocabulary.");
        }
    }
    // The project's errors supply a localized description, which is placed inside the sentence; a
    // standard exception supplies its what() text.
    const auto* ours = dynamic_cast<const Error*>(&error);
    const QString description = ours ? ours->localizedDescription() : QString::fromUtf8(error.what());
    return Localized::string("Mivato couldn’t open your vocabulary: %@ Nothing was changed.", { description });
}
} // namespace mivato
