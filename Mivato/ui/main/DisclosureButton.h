#pragma once
// A checkable button with a chevron that points right while closed and down
// while open, for a part of a card that opens on request. Space and a click
// toggle it; it is read out as a checkable button.
#include <QAbstractButton>

namespace mivato {
class DisclosureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DisclosureButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
} // namespace mivato
