#pragma once
// The base of the kit's painted buttons. A subclass says how its state looks
// (`look`), where it can be hit (`shape`) and paints its background and
// label; the base applies the whole-button opacity, rings the button while
// the keyboard has put the focus on it and, for buttons that track the
// pointer, turns enter and leave into an animated hover amount.
// A disabled button never counts as hovered.
//
// Texts are drawn with QPainter as plain text, elided when the button is
// narrower than its text.
//
// GUI thread only.
#include "ui/kit/ButtonLook.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitAnimation.h"

#include <QAbstractButton>
#include <QPainterPath>

namespace mivato {
class KitButton : public QAbstractButton {
    Q_OBJECT
public:
    // The ease-out time of a hover change.
    static constexpr int hoverDurationMs = 120;

    ButtonLook look() const { return lookIn(colorSchemeOf(this)); }
    virtual ButtonLook lookIn(ColorScheme scheme) const = 0;

    bool isHovered() const { return hovered_; }
    // 0 idle ... 1 hovered; animated after enter and leave.
    qreal hoverProgress() const { return hover_.value(); }
    void setHoverProgress(qreal value) { hover_.setValue(value); }

protected:
    KitButton(bool tracksHover, QWidget* parent);

    // The button's hit area and painted outline in widget coordinates.
    virtual QPainterPath shape() const = 0;
    virtual void paintButton(QPainter& painter, const ButtonLook& look, ColorScheme scheme) = 0;

    // The width of `text` in the button's font, rounded up to whole pixels.
    int textWidth(const QString& text) const;
    // Draws `text` centred in `rect`, elided to fit.
    void paintLabel(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color) const;

    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHovered(bool hovered);
    void paintFocusRing(QPainter& painter, ColorScheme scheme) const;

    bool tracksHover_;
    bool hovered_ = false;
    KitAnimation hover_;
    // The ring shows only when the keyboard brought the focus, not a click.
    bool keyboardFocus_ = false;
};
} // namespace mivato
