#pragma once
// A bare symbol drawn at a given side in a theme colour, for the vocabulary
// screen's arrows and warning marks, which are smaller than the kit's 18 px
// icon frame.
#include "ui/kit/ThemeColor.h"

#include <QWidget>

namespace mivato {
class VocabularySymbol : public QWidget {
    Q_OBJECT
public:
    VocabularySymbol(const QString& name, int side, const ThemeColor& color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    int side_;
    ThemeColor color_;
};
} // namespace mivato
