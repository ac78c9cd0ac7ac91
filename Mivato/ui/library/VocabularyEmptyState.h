#pragma once
// What the list shows while it is empty: a short invitation and the two
// worked examples.
#include "ui/library/VocabularyViewLogic.h"

#include <QWidget>

namespace mivato {
class VocabularyEmptyState : public QWidget {
    Q_OBJECT
public:
    explicit VocabularyEmptyState(QWidget* parent = nullptr);

signals:
    void tryRequested(const mivato::VocabularyViewLogic::Example& example);
};
} // namespace mivato
