/*
 * Centres a stage's symbol and title, both looked up in OnboardingStageDetails at construction, so
 * a later language change does not reach a page already built.
 */
#include "ui/onboarding/OnboardingStepPlaceholderView.h"

#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/onboarding/GradientSymbolView.h"
#include "ui/onboarding/OnboardingStageDetails.h"

#include <QLabel>
#include <QVBoxLayout>

namespace mivato {
OnboardingStepPlaceholderView::OnboardingStepPlaceholderView(OnboardingStage stage, QWidget* parent)
    : QWidget(parent)
    , stage_(stage)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 0, 28, 0);
    layout->setSpacing(12);
    // This stretch and the equal one after the title split the spare height, keeping the pair in
    // the vertical middle.
    layout->addStretch(1);
    layout->addWidget(
        new GradientSymbolView(OnboardingStageDetails::symbolName(stage), 34, MivatoTheme::accentGradient(), this), 0,
        Qt::AlignHCenter);
    auto* title
        = makeLabel(OnboardingStageDetails::title(stage), { .size = 18, .weight = QFont::DemiBold, .wordWrap = true });
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addStretch(1);
}
} // namespace mivato
