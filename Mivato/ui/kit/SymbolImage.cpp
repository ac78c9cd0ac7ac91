/*
 * Turns named SVG drawings into tinted images. Painting and icon making share one path: the parsed
 * drawing comes from a cache, is rendered into a transparent image at the pixel size needed, and
 * its ink is then replaced by the wanted colour. The cache holds parsed drawings rather than
 * tinted images, so a change of colour or size needs no reload but renders again.
 */
#include "ui/kit/SymbolImage.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <memory>

namespace mivato::SymbolImage {
namespace {
QString resourcePath(const QString& name)
{
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

// Parsed drawings, kept once loaded; an unknown name is remembered as null.
QSvgRenderer* renderer(const QString& name)
{
    // Entries are never erased, so the returned pointer stays valid while the program runs; the
    // map keeps ownership. A remembered null also spares the file check on later calls.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto found = renderers.find(name);
    if (found == renderers.end()) {
        std::unique_ptr<QSvgRenderer> loaded;
        // A name is a file name, never a path: "../x" must not reach other resources.
        if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && QFile::exists(resourcePath(name))) {
            loaded = std::make_unique<QSvgRenderer>(resourcePath(name));
            // A file that does not parse is dropped here, so callers see it as a name without a
            // drawing.
            if (!loaded->isValid())
                loaded.reset();
        }
        found = renderers.emplace(name, std::move(loaded)).first;
    }
    return found->second.get();
}

QRectF fitted(const QRectF& frame, QSizeF natural)
{
    // A drawing without a natural size has no proportions to keep, so it fills the frame.
    if (natural.isEmpty())
        return frame;
    // A 24 by 12 drawing in an 18 by 18 frame becomes 18 by 9, and centring leaves 4.5 above and
    // below it.
    natural.scale(frame.size(), Qt::KeepAspectRatio);
    QRectF r(QPointF(), natural);
    r.moveCenter(frame.center());
    return r;
}

// The drawing rendered in black and then filled with `color` where it has ink.
QImage tinted(QSvgRenderer& svg, QSize pixels, const QColor& color)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is returned.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, fitted(QRectF(QPointF(), QSizeF(pixels)), svg.defaultSize()));
        // SourceIn keeps the coverage already drawn and takes only the colour from the fill: an
        // edge pixel with half coverage ends up as `color` at half its alpha.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    return image;
}
} // namespace

bool exists(const QString& name)
{
    return renderer(name) != nullptr;
}

void paint(QPainter& painter, const QRectF& frame, const QString& name, const QColor& color)
{
    QSvgRenderer* svg = renderer(name);
    if (!svg || frame.isEmpty())
        return;
    const QRectF target = fitted(frame, svg->defaultSize());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounding up keeps a tiny target from becoming an image of zero pixels; 18 units at a ratio
    // of 1.25 are 22.5, so 23 pixels.
    const QSize pixels(int(std::ceil(target.width() * ratio)), int(std::ceil(target.height() * ratio)));
    QImage image = tinted(*svg, pixels, color);
    image.setDevicePixelRatio(ratio);
    painter.drawImage(target, image);
}

QIcon icon(const QString& name, const QColor& color, int size)
{
    QSvgRenderer* svg = renderer(name);
    if (!svg)
        return {};
    QIcon result;
    // One pixmap for normal and one for double density: size 16 gives images of 16 and 32 pixels,
    // both shown as 16.
    for (int scale : { 1, 2 }) {
        QImage image = tinted(*svg, QSize(size, size) * scale, color);
        image.setDevicePixelRatio(scale);
        result.addPixmap(QPixmap::fromImage(image));
    }
    return result;
}
} // namespace mivato::SymbolImage
