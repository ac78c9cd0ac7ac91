/*
 * Maps the recording flags to a tint and a title, and draws the tray artwork in that tint.
 * statusImage has render draw two sizes in the current palette's colours and caches the finished
 * icon; if the artwork cannot be loaded it returns nothing, and the caller turns to fallbackImage.
 * The colours come from the application's palette, so a QApplication has to exist first.
 */
#include "app/MenuBarIconLogic.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SymbolImage.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <tuple>

namespace mivato::MenuBarIconLogic {
namespace {
ColorScheme paletteScheme()
{
    // Lightness runs from 0 to 255, so a window background in the lower half counts as dark.
    return QApplication::palette().color(QPalette::Window).lightness() < 128 ? ColorScheme::dark : ColorScheme::light;
}
} // namespace

Tint tint(bool dictationRecording, bool dictationProcessing, bool callRecording)
{
    // The order of the checks sets the priority: dictation that is processing during a recorded
    // call gives the processing tint, not the recording one.
    if (dictationRecording)
        return Tint::recording;
    if (dictationProcessing)
        return Tint::processing;
    return callRecording ? Tint::recording : Tint::template_;
}

QString statusTitle(bool dictationRecording, bool dictationProcessing, bool callRecording)
{
    // Checked in the same order as in tint, so that icon and tooltip agree.
    if (dictationRecording)
        return Localized::string("Mivato — recording");
    if (dictationProcessing)
        return Localized::string("Mivato — transcribing");
    if (callRecording)
        return Localized::string("Mivato — recording a call");
    return QStringLiteral("Mivato");
}

QColor templateColor()
{
    return QApplication::palette().color(QPalette::WindowText);
}

std::optional<QImage> render(Tint tint, qreal scale, const QString& assetPath)
{
    QSvgRenderer renderer(assetPath);
    if (!renderer.isValid())
        return std::nullopt;
    const QSizeF asset = renderer.defaultSize();
    // The height is fixed and the width follows the artwork's proportions: a 40 by 20 drawing
    // becomes 36 by 18 points, or 72 by 36 pixels at scale 2.
    const qreal width = asset.height() > 0 ? iconHeight * asset.width() / asset.height() : iconHeight;
    QImage image(QSize(qRound(width * scale), qRound(iconHeight * scale)), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that painting is in points and frame needs no scaling.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    const QRectF frame(0, 0, width, iconHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (tint == Tint::processing)
        painter.setOpacity(processingOpacity);
    renderer.render(&painter, frame);
    // The artwork is one colour; only its shape counts. Recording takes the
    // record-dot colour, the others the palette's text colour, the way a
    // template image follows the panel it sits in.
    painter.setOpacity(1);
    // SourceAtop replaces the colour but keeps the alpha already drawn: transparent pixels stay
    // transparent, and the processing shape stays faint although the opacity is back at 1.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(frame, tint == Tint::recording ? MivatoTheme::recordDot().in(paletteScheme()) : templateColor());
    return image;
}

std::optional<QIcon> statusImage(Tint tint, const QString& assetPath)
{
    // Keyed by the colours too, so a desktop switching between light and dark
    // gets icons in its new colours rather than the first ones drawn.
    static std::map<std::tuple<QString, Tint, QRgb, ColorScheme>, QIcon> cache;
    const auto key = std::make_tuple(assetPath, tint, templateColor().rgba(), paletteScheme());
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    QIcon icon;
    // Gives Qt an 18 and a 36 pixel high version to choose from for the screen's scale.
    for (qreal scale : { 1.0, 2.0 }) {
        const auto image = render(tint, scale, assetPath);
        if (!image)
            return std::nullopt;
        icon.addPixmap(QPixmap::fromImage(*image));
    }
    cache.emplace(key, icon);
    return icon;
}

QIcon fallbackImage()
{
    return SymbolImage::icon(QStringLiteral("waveform"), templateColor(), iconHeight);
}
} // namespace mivato::MenuBarIconLogic
