#pragma once
// The tray icon's decisions: which tint the state asks for, the tooltip title,
// and the icon drawn from our own "MenuBarWave" artwork in that tint. Icons
// are drawn once per tint and kept for the process.
//
//     tray.setIcon(MenuBarIconLogic::statusImage(tint).value_or(MenuBarIconLogic::fallbackImage()));
//
// GUI thread only.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>

namespace mivato::MenuBarIconLogic {
enum class Tint { template_, recording, processing };

inline constexpr const char* defaultAssetPath = ":/symbols/MenuBarWave.svg";
inline constexpr int iconHeight = 18;
inline constexpr double processingOpacity = 0.45;

// The dictation's state wins over a call being recorded.
Tint tint(bool dictationRecording, bool dictationProcessing, bool callRecording);
// "Mivato" when idle (a name, never translated), else the localised state.
QString statusTitle(bool dictationRecording, bool dictationProcessing, bool callRecording);

// The colour a template image takes: the palette's text colour.
QColor templateColor();
// Nothing when the artwork is missing (then nothing is cached either).
std::optional<QIcon> statusImage(Tint tint, const QString& assetPath = QString::fromLatin1(defaultAssetPath));
// The artwork drawn in `tint` at `scale` device pixels per point.
std::optional<QImage> render(Tint tint, qreal scale, const QString& assetPath = QString::fromLatin1(defaultAssetPath));
// Shown when the artwork is missing: the "waveform" symbol in the text colour.
QIcon fallbackImage();
} // namespace mivato::MenuBarIconLogic
