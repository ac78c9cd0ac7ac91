#pragma once
// The way every screen makes a label. Labels made here show their text as
// plain text: outside text (a file or device name, a notice, a transcript)
// such as "<img src=...>" appears literally and is never read as markup.
// The font is the system font at a fixed size and weight; the colour is a
// semantic tone that follows the window's colour scheme.
//
//     QLabel* name = makeLabel(device.name, { .size = 13, .weight = QFont::Medium }, row);
//     QLabel* hint = makeLabel(Localized::string("Not connected"),
//         { .size = 11, .tone = MivatoTheme::SemanticTone::tertiary }, row);
#include "ui/kit/MivatoTheme.h"

#include <QFont>
#include <QLabel>

namespace mivato {
struct LabelStyle {
    int size = 13;
    QFont::Weight weight = QFont::Normal;
    MivatoTheme::SemanticTone tone = MivatoTheme::SemanticTone::normal;
    bool monospaced = false;
    bool wordWrap = false;
    // For names that may not fit: shortened with "…" instead of cut off (single-line labels only).
    Qt::TextElideMode elide = Qt::ElideNone;
};

QLabel* makeLabel(const QString& text, const LabelStyle& style = {}, QWidget* parent = nullptr);
} // namespace mivato
