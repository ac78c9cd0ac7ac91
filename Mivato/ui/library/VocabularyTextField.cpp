/*
 * Styles a line edit from the theme and checks the colour scheme at each paint, so a change of
 * scheme is picked up by the next repaint.
 */
#include "ui/library/VocabularyTextField.h"

#include "ui/kit/ColorScheme.h"
#include "ui/kit/MivatoTheme.h"

namespace mivato {
namespace {
QString css(const QColor& color)
{
    // Qt style sheets take alpha from 0 to 255 here, so half-transparent red is rgba(255,0,0,128).
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}
} // namespace

VocabularyTextField::VocabularyTextField(const QString& placeholder, QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(placeholder);
    setAccessibleName(placeholder);
    setMinimumHeight(28);
    followScheme();
}

void VocabularyTextField::followScheme()
{
    const ColorScheme scheme = colorSchemeOf(this);
    // Setting a style sheet or palette asks for another repaint, so without this test painting
    // would never settle. scheme_ starts at -1 so that the constructor's call gets through.
    if (int(scheme) == scheme_)
        return;
    scheme_ = int(scheme);
    setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 6px; padding: 3px 7px;"
                                 " background: %2; color: %3; selection-background-color: %4; }"
                                 " QLineEdit:focus { border: 1px solid %4; }")
                      .arg(css(MivatoTheme::stroke().in(scheme)), css(MivatoTheme::controlFill().in(scheme)),
                          css(MivatoTheme::textPrimary().in(scheme)), css(MivatoTheme::blue().in(scheme))));
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, MivatoTheme::textTertiary().in(scheme));
    setPalette(palette);
}

void VocabularyTextField::paintEvent(QPaintEvent* event)
{
    followScheme();
    QLineEdit::paintEvent(event);
}
} // namespace mivato
