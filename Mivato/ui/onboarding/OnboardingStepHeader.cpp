/*
 * Stacks a bold title label above a subtitle widget in one marginless column; the text constructor
 * only wraps its string in a label and delegates, so a single constructor does the layout.
 */
#include "ui/onboarding/OnboardingStepHeader.h"

#include "ui/kit/LabelFactory.h"

#include <QLabel>
#include <QVBoxLayout>

namespace mivato {
OnboardingStepHeader::OnboardingStepHeader(const QString& title, const QString& subtitle, QWidget* parent)
    : OnboardingStepHeader(title,
        makeLabel(subtitle, { .size = 13, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }), parent)
{
}

OnboardingStepHeader::OnboardingStepHeader(const QString& title, QWidget* subtitle, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    title_ = makeLabel(title, { .size = 26, .weight = QFont::Bold, .wordWrap = true }, this);
    layout->addWidget(title_);
    // The header becomes the subtitle's parent here, whatever parent the caller gave it, and so
    // deletes it.
    subtitle->setParent(this);
    layout->addWidget(subtitle);
}
} // namespace mivato
