#pragma once
// One worked example under the empty list: title, "Try it", explanation and
// what dictation would make of it.
#include "ui/kit/MivatoBlock.h"
#include "ui/library/VocabularyViewLogic.h"

namespace mivato {
class GlassCapsuleButton;

class VocabularyExampleCard : public MivatoBlock {
    Q_OBJECT
public:
    explicit VocabularyExampleCard(const VocabularyViewLogic::Example& example, QWidget* parent = nullptr);

    GlassCapsuleButton* tryButton() const { return try_; }

signals:
    void tryRequested();

private:
    GlassCapsuleButton* try_;
};
} // namespace mivato
