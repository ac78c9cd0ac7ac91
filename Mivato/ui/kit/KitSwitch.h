#pragma once
// The on/off switch of the settings screens: a capsule track with a round
// knob, filled with the accent gradient when on and with the control fill
// when off. It is a checkable button, so a click, Space or a program toggle it
// and `toggled(bool)` follows; assistive technology sees a checkable button.
// The knob slides in 0.15 s; disabled, the whole switch sits at 40 % and keeps
// its value.
//
//     auto* service = new KitSwitch(row);
//     service->setAccessibleName(Localized::string("Expose tools to agents"));
//     connect(service, &QAbstractButton::toggled, this, [this](bool on) { ... });
//
// GUI thread only.
#include "ui/kit/KitAnimation.h"

#include <QAbstractButton>

namespace mivato {
class KitSwitch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int trackWidth = 38;
    static constexpr int trackHeight = 22;
    static constexpr int slideDurationMs = 150;

    explicit KitSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // 0 off ... 1 on; animated after every change of the checked state.
    qreal knobPosition() const { return knob_.value(); }
    // The whole switch's opacity: 1, or 0.4 while disabled.
    qreal opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;
    // A value set by the program moves the knob even while signals are blocked.
    void checkStateSet() override;

private:
    QRectF trackRect() const;

    KitAnimation knob_;
    // The ring shows only when the keyboard brought the focus, not a click or the window's first focus.
    bool keyboardFocus_ = false;
};
} // namespace mivato
