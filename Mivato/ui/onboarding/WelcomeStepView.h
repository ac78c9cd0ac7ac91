#pragma once
// The first page of the onboarding flow: the greeting, the promise that
// speech stays on this computer, and how long the setup takes. No controls.
#include <QWidget>

namespace mivato {
class WelcomeStepView : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeStepView(QWidget* parent = nullptr);
};
} // namespace mivato
