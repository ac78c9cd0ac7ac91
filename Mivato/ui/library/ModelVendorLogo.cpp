/*
 * Draws a vendor's mark in a fixed square: the constructor tries to load the image once, and each
 * paint uses it or, when the pixmap stayed null, the symbol.
 */
#include "ui/library/ModelVendorLogo.h"

#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QPainter>

namespace mivato {
ModelVendorLogo::ModelVendorLogo(const ModelVendor& vendor, QWidget* parent)
    : QWidget(parent)
    , symbol_(vendor.fallbackSymbol)
{
    // A failed load also leaves the pixmap null.
    if (!vendor.logoAssetName.isEmpty())
        image_.load(QStringLiteral(":/vendor-logos/%1.png").arg(vendor.logoAssetName));
    setFixedSize(side, side);
    setAccessibleName(vendor.name);
}

void ModelVendorLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull()) {
        // A 56 by 28 image becomes 28 by 14 and is drawn 7 px down.
        const QSizeF fitted = QSizeF(image_.size()).scaled(QSizeF(side, side), Qt::KeepAspectRatio);
        painter.drawPixmap(
            QRectF(QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted), image_, image_.rect());
        return;
    }
    // Dividing by 2.0 keeps the half pixel: (28 - 15) / 2.0 is 6.5.
    const qreal inset = (side - symbolSize) / 2.0;
    SymbolImage::paint(
        painter, QRectF(inset, inset, symbolSize, symbolSize), symbol_, MivatoTheme::textSecondary().in(this));
}
} // namespace mivato
