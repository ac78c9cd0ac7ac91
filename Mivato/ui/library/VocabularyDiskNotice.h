#pragma once
// The card the vocabulary file notices share: a warning title, the message
// (wrapped, never cut) and the caller's buttons in a row.
#include "ui/kit/MivatoBlock.h"

#include <QList>

namespace mivato {
class VocabularyDiskNotice : public MivatoBlock {
    Q_OBJECT
public:
    VocabularyDiskNotice(
        const QString& title, const QString& message, const QList<QWidget*>& actions, QWidget* parent = nullptr);
};
} // namespace mivato
