#pragma once
// One animated number of a kit widget (hover amount, fill fraction, shimmer
// phase). The widget asks for a target and repaints on every step; a test
// sets the value directly, which stops any running animation.
//
//     KitAnimation hover_ { this, 120, QEasingCurve::OutCubic };
//     hover_.animateTo(1);        // pointer entered
//     qreal h = hover_.value();   // while painting
//
// GUI thread only.
#include <QEasingCurve>
#include <QObject>

class QVariantAnimation;
class QWidget;

namespace mivato {
class KitAnimation {
public:
    KitAnimation(QWidget* owner, int durationMs, QEasingCurve curve, qreal initial = 0);
    KitAnimation(const KitAnimation&) = delete;
    KitAnimation& operator=(const KitAnimation&) = delete;

    qreal value() const { return value_; }
    qreal target() const { return target_; }
    bool isRunning() const;

    // Animates from the current value to `target`; nothing when already heading there.
    void animateTo(qreal target);
    // From `from` to `to`, starting again at `from` each time, until stopped.
    void repeat(qreal from, qreal to);
    void stop();
    // Jumps to `value` at once (stopping any animation) and repaints.
    void setValue(qreal value);

private:
    QWidget* owner_;
    QVariantAnimation* animation_;
    qreal value_;
    qreal target_;
};
} // namespace mivato
