/*
 * Draws a licence name as a text button and hands its address to the link opener on a click. The
 * hover handlers keep hovered_ and ask for a repaint; paintEvent derives the underline from it and
 * the focus.
 */
#include "ui/library/ModelLicenseLink.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/MivatoTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace mivato {
ModelLicenseLink::ModelLicenseLink(ModelLicense license, LinkOpener opener, QWidget* parent)
    : QAbstractButton(parent)
    , license_(std::move(license))
    , opener_(std::move(opener))
{
    setText(license_.name);
    setFont(kitFont(11));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(license_.url.toDisplayString());
    // The visible text is just the name, so the address is given to accessibility as well as to
    // the tooltip.
    setAccessibleDescription(license_.url.toDisplayString());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { opener_.open(license_.url); });
}

QSize ModelLicenseLink::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The 2 extra pixels are the 1 px inset that paintEvent takes from each side.
    return { metrics.horizontalAdvance(text()) + 2, metrics.height() + 2 };
}

void ModelLicenseLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont shown = font();
    shown.setUnderline(hovered_ || hasFocus());
    painter.setFont(shown);
    painter.setPen(MivatoTheme::blue().in(this));
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignVCenter | Qt::AlignLeading, text());
}

void ModelLicenseLink::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    hovered_ = true;
    update();
}

void ModelLicenseLink::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    hovered_ = false;
    update();
}
} // namespace mivato
