#pragma once
// The title and subtitle at the top of an onboarding step: the title in 26 pt
// bold, the subtitle 8 px below in 13 pt secondary text, wrapping. A step
// with a richer subtitle (text and key caps) passes a widget instead.
//
//     layout->addWidget(new OnboardingStepHeader(title, makeLabel(subtitle, ...), page));
#include <QWidget>

class QLabel;

namespace mivato {
class OnboardingStepHeader : public QWidget {
    Q_OBJECT
public:
    OnboardingStepHeader(const QString& title, const QString& subtitle, QWidget* parent = nullptr);
    OnboardingStepHeader(const QString& title, QWidget* subtitle, QWidget* parent = nullptr);

    QLabel* titleLabel() const { return title_; }

private:
    QLabel* title_;
};
} // namespace mivato
