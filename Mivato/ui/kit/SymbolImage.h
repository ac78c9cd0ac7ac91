#pragma once
// Symbols by name ("trash", "square.and.arrow.up", ...): our own one-colour
// SVG drawings compiled into the kit, tinted with a theme colour when drawn.
// A name without a drawing gives no image: `exists` is false, `paint` draws
// nothing and `icon` is null.
//
//     SymbolImage::paint(painter, QRectF(8, 8, 18, 18), "ellipsis", MivatoTheme::textPrimary().in(this));
//
// GUI thread only.
#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace mivato::SymbolImage {
bool exists(const QString& name);
// Draws the symbol tinted `color`, fitted into `frame` with its proportions kept and centred.
void paint(QPainter& painter, const QRectF& frame, const QString& name, const QColor& color);
// The symbol as a tinted icon of `size` device-independent pixels (menus and other native items).
QIcon icon(const QString& name, const QColor& color, int size = 16);
} // namespace mivato::SymbolImage
