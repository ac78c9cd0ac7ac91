#pragma once
// The onboarding model step's progress ring, 136 px square: a faint track,
// an arc on the angular accent gradient and the model maker's mark in the
// middle. Complete, the arc is the whole circle; with a known share it
// starts at the top and grows clockwise (capped at the full circle, easing
// over 0.3 s); with no share yet (0, negative or not a number) a fifth of
// the circle turns once every 1.1 s while the ring is on screen.
//
//     auto* ring = new ModelDownloadRing(page);
//     ring->setProgress(0.4, false);
//
// GUI thread only. Tests read `arc()` and set the animated values directly.
#include "ui/kit/KitAnimation.h"

#include <QWidget>

namespace mivato {
class ModelDownloadRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 136;
    static constexpr qreal lineWidth = 8;
    static constexpr int easeMs = 300;
    static constexpr int turnMs = 1100;

    enum class ArcKind { full, share, waiting };
    struct Arc {
        ArcKind kind;
        qreal length; // share of the circle the arc covers (target, not the eased value)
        friend bool operator==(const Arc&, const Arc&) = default;
    };
    // What a ring with these values draws.
    static Arc arcFor(double fraction, bool isComplete);

    explicit ModelDownloadRing(QWidget* parent = nullptr);

    void setProgress(double fraction, bool isComplete);
    double fraction() const { return fraction_; }
    bool isComplete() const { return complete_; }
    Arc arc() const { return arcFor(fraction_, complete_); }
    bool spins() const { return spins_; }
    // The eased share and the waiting arc's turn in degrees, as painted now.
    qreal shownShare() const { return share_.value(); }
    void setShownShare(qreal share) { share_.setValue(share); }
    qreal turn() const { return turn_.value(); }
    void setTurn(qreal degrees) { turn_.setValue(degrees); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateTurning();

    double fraction_ = 0;
    bool complete_ = false;
    bool spins_ = false;
    KitAnimation share_;
    KitAnimation turn_;
};
} // namespace mivato
