#pragma once
// A picture tile of the Appearance section: a 78 × 50 card showing what a
// choice looks like, with the choice's name under it. The selected tile has a
// 2 px border in the system accent (the palette's highlight) and a semibold
// name; the others a 1 px stroke border and a secondary name. The tile holds
// no choice of its own: a click or Space runs `selected`, and the owner marks
// the selection with `setSelected`. Arrow keys move the focus to the
// neighbouring tile without selecting it. Assistive technology sees a
// checkable button named after the choice, checked when selected.
//
// Subclasses paint the card.
// GUI thread only.
#include <QAbstractButton>

namespace mivato {
class OptionTile : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int cardWidth = 78;
    static constexpr int cardHeight = 50;
    static constexpr qreal cardRadius = 6;

    OptionTile(const QString& title, QWidget* parent = nullptr);

    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selected();

protected:
    // Paints the preview into `card` (already clipped to its rounded shape).
    virtual void paintCard(QPainter& painter, const QRectF& card) = 0;

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF cardRect() const;
    bool keyboardFocus_ = false;
};
} // namespace mivato
