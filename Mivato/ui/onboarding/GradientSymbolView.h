#pragma once
// A symbol painted with one of the theme's gradients instead of a flat
// colour: the onboarding pages' large stage symbols.
//
//     auto* symbol = new GradientSymbolView("waveform", 56, MivatoTheme::accentGradientVertical(), page);
#include "ui/kit/ThemeGradient.h"

#include <QWidget>

namespace mivato {
class GradientSymbolView : public QWidget {
    Q_OBJECT
public:
    GradientSymbolView(QString symbolName, int size, const ThemeGradient& gradient, QWidget* parent = nullptr);

    const QString& symbolName() const { return symbolName_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbolName_;
    int size_;
    const ThemeGradient& gradient_;
};
} // namespace mivato
