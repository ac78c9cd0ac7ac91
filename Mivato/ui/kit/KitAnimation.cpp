/*
 * Drives one number with a Qt animation and repaints the owning widget at each step. Single runs,
 * loops and direct jumps share one animation object, so each of them stops the previous run first.
 */
#include "ui/kit/KitAnimation.h"

#include <QVariantAnimation>
#include <QWidget>

namespace mivato {
KitAnimation::KitAnimation(QWidget* owner, int durationMs, QEasingCurve curve, qreal initial)
    : owner_(owner)
    , animation_(new QVariantAnimation(owner))
    , value_(initial)
    , target_(initial)
{
    animation_->setDuration(durationMs);
    animation_->setEasingCurve(curve);
    // The lambda holds `this`, so the object must stay at its address while the connection lives.
    QObject::connect(animation_, &QVariantAnimation::valueChanged, owner, [this](const QVariant& v) {
        value_ = v.toReal();
        owner_->update();
    });
}

bool KitAnimation::isRunning() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

void KitAnimation::animateTo(qreal target)
{
    // After stop() the target may still match while the value is short of it; in that case the
    // animation starts again.
    if (target == target_ && (isRunning() || value_ == target))
        return;
    target_ = target;
    animation_->stop();
    // A preceding repeat() leaves the loop count at -1, which would make this run endless.
    animation_->setLoopCount(1);
    animation_->setStartValue(value_);
    animation_->setEndValue(target);
    animation_->start();
}

void KitAnimation::repeat(qreal from, qreal to)
{
    animation_->stop();
    target_ = to;
    animation_->setLoopCount(-1);
    animation_->setStartValue(from);
    animation_->setEndValue(to);
    animation_->start();
}

void KitAnimation::stop()
{
    animation_->stop();
}

void KitAnimation::setValue(qreal value)
{
    animation_->stop();
    value_ = value;
    target_ = value;
    owner_->update();
}
} // namespace mivato
