/*
 * The checked state drives one number, the knob's value from 0 to 1, and painting derives both the
 * knob's place and the strength of the accent gradient from it. That value is fed by the `toggled`
 * connection and by `checkStateSet()`, because neither route covers every change by itself. While
 * the switch is hidden the value jumps to its end instead of sliding, so a screen opens with its
 * switches at rest. The focus handlers record what brought the focus, which decides whether the
 * ring is painted.
 */
#include "ui/kit/KitSwitch.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace mivato {
namespace {
constexpr qreal knobInset = 2;
}

KitSwitch::KitSwitch(QWidget* parent)
    : QAbstractButton(parent)
    , knob_(this, slideDurationMs, QEasingCurve::OutCubic)
{
    setCheckable(true);
    // Like the system switch: reached with Tab, not focused (and ringed) by a click.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // Follows the value whichever way it changed (click, key, program), so the
    // knob never sits on the wrong side.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (isVisible())
            knob_.animateTo(on ? 1 : 0);
        else
            knob_.setValue(on ? 1 : 0);
    });
}

QSize KitSwitch::sizeHint() const
{
    // Room for the focus ring around the track.
    return { trackWidth + 4, trackHeight + 4 };
}

QSize KitSwitch::minimumSizeHint() const
{
    return sizeHint();
}

qreal KitSwitch::opacity() const
{
    return isEnabled() ? 1.0 : 0.4;
}

QRectF KitSwitch::trackRect() const
{
    const QSizeF size(trackWidth, trackHeight);
    return QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
}

bool KitSwitch::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void KitSwitch::checkStateSet()
{
    // Qt calls this for `setChecked()`, but not when a click or key flips the state through
    // `nextCheckState()`; those changes reach the knob through `toggled`. A `setChecked()` with
    // signals on takes both routes, with the same target.
    QAbstractButton::checkStateSet();
    if (isVisible())
        knob_.animateTo(isChecked() ? 1 : 0);
    else
        knob_.setValue(isChecked() ? 1 : 0);
}

void KitSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void KitSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    const ColorScheme scheme = colorSchemeOf(this);
    const QRectF track = trackRect();
    const qreal radius = track.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(track, radius, radius);

    const qreal on = knob_.value();
    // Off: the control fill with a hairline; on: the accent gradient fades over it.
    painter.fillPath(capsule, MivatoTheme::controlFill().in(scheme));
    painter.setPen(QPen(MivatoTheme::stroke().in(scheme), 1));
    painter.drawPath(capsule);
    if (on > 0) {
        painter.save();
        // `setOpacity` replaces the painter's opacity rather than multiplying it, so the dimming
        // of a disabled switch has to be included again: halfway through a slide it gives 0.4 *
        // 0.5 = 0.2.
        painter.setOpacity(opacity() * on);
        painter.fillPath(capsule, MivatoTheme::accentGradient().brush(track, scheme, layoutDirection()));
        painter.restore();
    }
    if (isDown()) {
        painter.fillPath(capsule, QColor(0, 0, 0, 30));
    }

    const qreal diameter = track.height() - 2 * knobInset;
    // With a 38 by 22 track and an inset of 2, the knob is 18 wide and travels 38 - 4 - 18 = 16,
    // so its left edge goes from 2 to 18 within the track and keeps 2 free at either end.
    const qreal travel = track.width() - 2 * knobInset - diameter;
    // The knob rests at the trailing edge when on, so right-to-left mirrors it.
    const qreal along = layoutDirection() == Qt::RightToLeft ? 1 - on : on;
    const QRectF knob(track.left() + knobInset + travel * along, track.top() + knobInset, diameter, diameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(knob.translated(0, 0.75));
    painter.setBrush(MivatoTheme::onAccent().in(scheme));
    painter.drawEllipse(knob);

    if (hasFocus() && keyboardFocus_) {
        QPainterPath ring;
        ring.addRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
        painter.setOpacity(1);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(MivatoTheme::blue().in(scheme), 2));
        painter.drawPath(ring);
    }
}

void KitSwitch::focusInEvent(QFocusEvent* event)
{
    // Other reasons, such as a window becoming active again, leave the ring off.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void KitSwitch::focusOutEvent(QFocusEvent* event)
{
    keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}
} // namespace mivato
