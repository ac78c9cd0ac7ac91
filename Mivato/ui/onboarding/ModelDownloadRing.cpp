/*
 * Draws progress as a ring around a logo or, where that symbol is missing, around two lines of
 * text. arcFor() sorts progress into a full circle, a share or a waiting arc; setProgress() passes
 * the result to the animations, and paintEvent() reads their current values. share_ eases the
 * arc's length, while turn_ rotates the waiting arc once the widget has been shown.
 */
#include "ui/onboarding/ModelDownloadRing.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace mivato {
namespace {
constexpr qreal waitingLength = 0.2;
constexpr int logoSide = 56;
const QString logoName = QStringLiteral("ModelVendorLogo");
} // namespace

// Completion wins over the fraction. Otherwise 0.25 gives a share of 0.25, 1.3 is capped at 1, and
// 0 or -1 gives the waiting arc.
ModelDownloadRing::Arc ModelDownloadRing::arcFor(double fraction, bool isComplete)
{
    if (isComplete)
        return { ArcKind::full, 1 };
    if (fraction > 0) // false for NaN as well
        return { ArcKind::share, std::min(fraction, 1.0) };
    return { ArcKind::waiting, waitingLength };
}

ModelDownloadRing::ModelDownloadRing(QWidget* parent)
    : QWidget(parent)
    , share_(this, easeMs, QEasingCurve::OutCubic)
    , turn_(this, turnMs, QEasingCurve::Linear)
{
    setFixedSize(sizeHint());
}

QSize ModelDownloadRing::sizeHint() const
{
    return { side, side };
}

void ModelDownloadRing::setProgress(double fraction, bool isComplete)
{
    fraction_ = fraction;
    complete_ = isComplete;
    const Arc now = arc();
    // Only a share is eased. Waiting sets the value to 0 directly, so the first share after it
    // grows from nothing.
    if (now.kind == ArcKind::share)
        share_.animateTo(now.length);
    else if (now.kind == ArcKind::full)
        share_.setValue(1);
    else
        share_.setValue(0);
    updateTurning();
    update();
}

void ModelDownloadRing::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Stays set from the first show on; before that updateTurning() does not start the turn.
    spins_ = true;
    updateTurning();
}

void ModelDownloadRing::updateTurning()
{
    const bool waiting = arc().kind == ArcKind::waiting;
    // A turn already running is left alone, so repeated progress reports do not throw it back to 0
    // degrees.
    if (waiting && spins_ && !turn_.isRunning())
        turn_.repeat(0, 360);
    else if (!waiting && turn_.isRunning())
        turn_.stop();
}

void ModelDownloadRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    // A pen is centred on its path, so the circle is drawn in by half the line width; otherwise
    // the stroke's outer half would be cut off.
    const QRectF circle = QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);

    QPen track(QColor(255, 255, 255, int(0.09 * 255)), lineWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);

    const Arc shown = arc();
    QPen arcPen(MivatoTheme::accentAngularGradient().brush(QRectF(rect()), scheme, layoutDirection()), lineWidth,
        Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arcPen);
    // Qt's angles run counter-clockwise from three o'clock in 1/16 degree.
    switch (shown.kind) {
    case ArcKind::full:
        painter.drawEllipse(circle);
        break;
    case ArcKind::share: {
        const qreal share = std::clamp(shownShare(), 0.0, 1.0);
        // Starts at twelve o'clock, and the negative span runs clockwise: a share of 0.25 spans
        // -1440 units and ends at three o'clock.
        painter.drawArc(circle, 90 * 16, -int(std::round(share * 360 * 16)));
        break;
    }
    case ArcKind::waiting:
        // The start moves clockwise as the turn grows: at 90 degrees it is 0, three o'clock. The
        // arc spans 0.2 of 5760 units, 1152 or 72 degrees.
        painter.drawArc(circle, int(std::round((90 - turn()) * 16)), -int(waitingLength * 360 * 16));
        break;
    }

    const QRectF middle = QRectF(rect());
    if (SymbolImage::exists(logoName)) {
        const QRectF logo(middle.center() - QPointF(logoSide / 2.0, logoSide / 2.0), QSizeF(logoSide, logoSide));
        SymbolImage::paint(painter, logo, logoName, MivatoTheme::textPrimary().in(scheme));
        return;
    }
    // The maker's wordmark in two lines, 2 px apart, centred as a group.
    QFont maker = kitFont(15, QFont::Bold);
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QFont family = kitFont(12, QFont::Medium);
    const QString makerText = QStringLiteral("NVIDIA");
    const QString familyText = QStringLiteral("Parakeet");
    const QFontMetricsF makerMetrics(maker);
    const QFontMetricsF familyMetrics(family);
    const qreal height = makerMetrics.height() + 2 + familyMetrics.height();
    // Line heights of 20 and 16 make a group of 38, which begins 19 above the centre.
    const qreal top = middle.center().y() - height / 2;
    painter.setFont(maker);
    painter.setPen(MivatoTheme::textPrimary().in(scheme));
    painter.drawText(QRectF(middle.left(), top, middle.width(), makerMetrics.height()), Qt::AlignCenter, makerText);
    painter.setFont(family);
    painter.setPen(MivatoTheme::textSecondary().in(scheme));
    painter.drawText(QRectF(middle.left(), top + makerMetrics.height() + 2, middle.width(), familyMetrics.height()),
        Qt::AlignCenter, familyText);
}
} // namespace mivato
