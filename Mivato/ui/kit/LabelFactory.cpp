/*
 * Turns a style into a ThemedLabel; the monospaced flag picks the font helper, and with a null
 * parent the caller owns the label.
 */
#include "ui/kit/LabelFactory.h"

#include "ui/kit/KitFont.h"
#include "ui/kit/ThemedLabel.h"

namespace mivato {
QLabel* makeLabel(const QString& text, const LabelStyle& style, QWidget* parent)
{
    auto* label = new ThemedLabel(text, style.tone, parent);
    label->setFont(style.monospaced ? kitMonospacedFont(style.size, style.weight) : kitFont(style.size, style.weight));
    label->setWordWrap(style.wordWrap);
    label->setElideMode(style.elide);
    return label;
}
} // namespace mivato
