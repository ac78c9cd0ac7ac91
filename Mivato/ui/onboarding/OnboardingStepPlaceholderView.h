#pragma once
// Stands where a stage's step cannot be built: the stage's symbol (34 px, on
// the horizontal accent gradient) with its title 12 px below, centred.
#include "settings/OnboardingStage.h"

#include <QWidget>

namespace mivato {
class OnboardingStepPlaceholderView : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingStepPlaceholderView(OnboardingStage stage, QWidget* parent = nullptr);

    OnboardingStage stage() const { return stage_; }

private:
    OnboardingStage stage_;
};
} // namespace mivato
