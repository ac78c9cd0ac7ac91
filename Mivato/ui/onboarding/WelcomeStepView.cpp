/*
 * Builds a static page in its constructor: symbol, title, tagline and paragraph stacked in one
 * column, with equal stretches at both ends holding the group in the vertical middle. Qt's parent
 * chain owns the widgets. The texts are looked up during construction, so showing another language
 * takes a new view, whereas the tagline's colour is looked up at each paint.
 */
#include "ui/onboarding/WelcomeStepView.h"

#include "base/Localized.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/onboarding/GradientSymbolView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mivato {
namespace {
// The tagline's periwinkle is an accent of its own, not one of the label tones.
class PeriwinkleLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Resolving the colour here, against this widget, lets a new colour scheme show with the next
    // repaint; a colour set in the constructor would stay as it was.
    void paintEvent(QPaintEvent* event) override
    {
        QPalette shade = palette();
        shade.setColor(QPalette::WindowText, MivatoTheme::periwinkle().in(this));
        // Must come before the base class paints, because QLabel draws its plain text with the
        // palette's WindowText colour.
        setPalette(shade);
        QLabel::paintEvent(event);
    }
};
} // namespace

WelcomeStepView::WelcomeStepView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(18);
    layout->addStretch(1);
    layout->addWidget(
        new GradientSymbolView(QStringLiteral("waveform"), 56, MivatoTheme::accentGradientVertical(), this), 0,
        Qt::AlignHCenter);
    auto* title = makeLabel(Localized::string("Welcome to Mivato"), { .size = 28, .weight = QFont::Bold }, this);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* tagline = new PeriwinkleLabel(Localized::string("Your voice never leaves your computer."), this);
    // QLabel guesses the format by default; fixing it keeps a translated text with markup-like
    // characters from being read as rich text.
    tagline->setTextFormat(Qt::PlainText);
    tagline->setWordWrap(true);
    tagline->setFont(kitFont(15, QFont::Medium));
    tagline->setAlignment(Qt::AlignCenter);
    layout->addWidget(tagline);
    auto* paragraph = makeLabel(Localized::string("Mivato turns speech into text right here, on this computer. No "
                                                  "account, no upload, no server — unless you turn on translation "
                                                  "yourself. Setup takes about a minute."),
        { .size = 13, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, this);
    paragraph->setAlignment(Qt::AlignCenter);
    // A fixed width lets the layout give the wrapped lines their height.
    paragraph->setFixedWidth(360);
    paragraph->setObjectName(QStringLiteral("welcomeParagraph"));
    // The paragraph's width is fixed, so stretches on both sides take the spare width and keep it
    // centred.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(paragraph);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}
} // namespace mivato
