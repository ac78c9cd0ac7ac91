#pragma once
// A thin progress bar: a 4 px track in `stroke` with a fill on the accent
// gradient, aligned at the leading edge. A change of value eases the fill
// width over 0.25 s; while the bar is on screen a soft highlight band sweeps
// across the fill every 2.1 s, added onto it (never beyond it).
//
//     auto* bar = new GradientProgressBar(row);
//     bar->setValue(job.progress);          // any number; clamped to 0...1
//
// GUI thread only. Tests set the animated values directly.
#include "ui/kit/KitAnimation.h"

#include <QWidget>

namespace mivato {
class GradientProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 4;
    static constexpr qreal shimmerWidth = 70;
    static constexpr int fillDurationMs = 250;
    static constexpr int shimmerPeriodMs = 2100;

    explicit GradientProgressBar(QWidget* parent = nullptr);

    // The value clamped to 0...1: negative gives 0, 1 or more gives 1.
    static qreal clampedFraction(double value);
    // Where the band's leading edge sits, measured from the fill's leading edge.
    static qreal shimmerOffset(qreal fillWidth, qreal phase);

    double value() const { return value_; }
    void setValue(double value);

    // The fraction the fill shows now (moving towards the clamped value).
    qreal shownFraction() const { return fill_.value(); }
    void setShownFraction(qreal fraction) { fill_.setValue(clampedFraction(fraction)); }
    qreal shimmerPhase() const { return shimmer_.value(); }
    void setShimmerPhase(qreal phase) { shimmer_.setValue(phase); }
    bool isShimmering() const { return shimmer_.isRunning(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double value_ = 0;
    KitAnimation fill_;
    KitAnimation shimmer_;
};
} // namespace mivato
