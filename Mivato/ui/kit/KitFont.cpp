/*
 * Each function starts from a font the system provides and overrides just its size and weight, so
 * the family stays the platform's choice.
 */
#include "ui/kit/KitFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace mivato {
QFont kitFont(int size, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

QFont kitMonospacedFont(int size, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}
} // namespace mivato
