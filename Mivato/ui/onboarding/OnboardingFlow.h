#pragma once
// The first run's state: the stage on screen and whether the user finished.
// Every stage change is saved at once under "onboardingStage", so a run that
// is quit part-way resumes where it stopped; finishing writes
// "onboardingCompleted" and leaves the saved stage as it is.
//
//     OnboardingFlow flow(AppPreferences(store));
//     connect(&flow, &OnboardingFlow::completed, window, finish);
//     flow.advance();   // the primary button
//     flow.goBack();    // the back button
//
// GUI thread only.
#include "settings/AppPreferences.h"
#include "settings/OnboardingStage.h"

#include <QObject>

namespace mivato {
class OnboardingFlow : public QObject {
    Q_OBJECT
public:
    explicit OnboardingFlow(AppPreferences preferences, QObject* parent = nullptr);

    OnboardingStage stage() const { return stage_; }
    bool isCompleted() const { return completed_; }

    // The next stage, or completion on the last one.
    void advance();
    // The previous stage; nothing on the first one.
    void goBack();

signals:
    void stageChanged(OnboardingStage stage);
    // Once, when the user finishes the last stage (the flag is written first).
    void completed();

private:
    void moveTo(OnboardingStage stage);

    AppPreferences preferences_;
    OnboardingStage stage_;
    bool completed_;
};
} // namespace mivato
