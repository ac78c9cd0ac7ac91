#pragma once
// The language picker's button: a quiet small ghost button showing the
// current choice with an up-and-down chevron after it.
//
// GUI thread only.
#include "ui/kit/GhostButton.h"

namespace mivato {
class LanguagePickerButton : public GhostButton {
    Q_OBJECT
public:
    explicit LanguagePickerButton(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) override;

private:
    QSize sizeFor(int titleWidth) const;
};
} // namespace mivato
