/*
 * Paints a label, five dots and a caption in one row, with as many dots filled as the score says.
 * The size hints and paintEvent add up the same column widths, so they must change together. The
 * accessible value carries score and caption as text, since the dots are only painted. Positions
 * are counted from the leading edge and mirrored for right-to-left layouts.
 */
#include "ui/library/ModelScoreBar.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/ThemeGradient.h"
#include "ui/library/AccessibleValue.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace mivato {
namespace {
QFont labelFont()
{
    return kitFont(10, QFont::Medium);
}

QFont captionFont()
{
    return kitFont(11);
}

// Five dots have four gaps between them.
constexpr int dotsWidth = 5 * ModelScoreBar::dotDiameter + 4 * ModelScoreBar::dotSpacing;

const ThemeGradient& brandGradient()
{
    // Built on first use and then shared by all score bars.
    static const ThemeGradient gradient(ThemeGradient::Geometry::leadingToTrailing,
        { MivatoTheme::violet(), MivatoTheme::periwinkle(), MivatoTheme::blue() });
    return gradient;
}
} // namespace

// The score is held to 0 to 5, so 7 fills five dots and -2 none. The spoken value uses the held
// score and so agrees with the painting.
ModelScoreBar::ModelScoreBar(QString label, int score, QString text, QWidget* parent)
    : QWidget(parent)
    , label_(std::move(label))
    , score_(std::clamp(score, 0, 5))
    , text_(std::move(text))
{
    // Before anything asks for the bar's accessible interface, which is made once.
    setAccessibleValue(this, accessibleValueText(score_, text_), QAccessible::Indicator);
    setAccessibleName(Localized::string("%@ score", { label_ }));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString ModelScoreBar::accessibleValueText(int score, const QString& text)
{
    // Without a score the caption stands alone, instead of being announced as "0 out of 5".
    if (score < 1)
        return text;
    return QString::number(score) + QStringLiteral(" out of 5. ") + text;
}

QSize ModelScoreBar::sizeHint() const
{
    const QFontMetrics caption(captionFont());
    const int height = std::max({ QFontMetrics(labelFont()).height(), caption.height(), dotDiameter });
    return { labelWidth + spacing + dotsWidth + spacing + caption.horizontalAdvance(text_), height };
}

QSize ModelScoreBar::minimumSizeHint() const
{
    // Leaves out the caption, which paintEvent shortens to the room left; label and dots keep
    // their full width.
    return { labelWidth + spacing + dotsWidth, sizeHint().height() };
}

void ModelScoreBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Lays a span out from the leading edge.
    auto span = [&](int start, int width) {
        // In a bar 300 wide, a span of 50 starting at 10 lies at x 10, or at 300 - 10 - 50 = 240
        // when mirrored.
        return rightToLeft ? QRect(this->width() - start - width, 0, width, height())
                           : QRect(start, 0, width, height());
    };
    const Qt::Alignment leading = Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);

    painter.setFont(labelFont());
    painter.setPen(MivatoTheme::textTertiary().in(this));
    painter.drawText(
        span(0, labelWidth), leading, QFontMetrics(labelFont()).elidedText(label_, Qt::ElideRight, labelWidth));

    const ColorScheme scheme = colorSchemeOf(this);
    const QRect dots = span(labelWidth + spacing, dotsWidth);
    // Made for the rectangle of the whole row and shared by the filled dots, not made anew for
    // each one.
    const QBrush filled = brandGradient().brush(dots, scheme, layoutDirection());
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const int offset = i * (dotDiameter + dotSpacing);
        // QRect::right() is the last pixel inside, hence the + 1 to reach the edge. Mirrored, dot
        // 0 is the rightmost, so filling starts at the leading side there too.
        const int x = rightToLeft ? dots.right() + 1 - offset - dotDiameter : dots.left() + offset;
        const QRectF dot(x, (height() - dotDiameter) / 2.0, dotDiameter, dotDiameter);
        // A score of 3 fills dots 0, 1 and 2; the other two get the stroke colour.
        painter.setBrush(i < score_ ? filled : QBrush(MivatoTheme::stroke().in(this)));
        painter.drawEllipse(dot);
    }

    const int captionStart = labelWidth + spacing + dotsWidth + spacing;
    // A bar narrower than label and dots would give a negative width, so the caption gets 0
    // instead.
    const int captionWidth = std::max(0, width() - captionStart);
    painter.setFont(captionFont());
    painter.setPen(MivatoTheme::textSecondary().in(this));
    painter.drawText(span(captionStart, captionWidth), leading,
        QFontMetrics(captionFont()).elidedText(text_, Qt::ElideRight, captionWidth));
}
} // namespace mivato
