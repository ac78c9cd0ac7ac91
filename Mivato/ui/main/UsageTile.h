#pragma once
// One of the home dashboard's three number tiles: a title with its symbol, the
// value in the accent gradient and a caption, on the kit's card.
#include "ui/kit/MivatoBlock.h"

class QLabel;

namespace mivato {
class GradientValueLabel;

class UsageTile : public MivatoBlock {
    Q_OBJECT
public:
    UsageTile(const QString& title, const QString& symbol, QWidget* parent = nullptr);

    // Empty texts while there is nothing to show yet.
    void setValue(const QString& value, const QString& caption);
    QString value() const;
    QString caption() const;
    QString title() const;

private:
    QLabel* title_;
    GradientValueLabel* value_;
    QLabel* caption_;
};
} // namespace mivato
