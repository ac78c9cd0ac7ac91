#pragma once
// The onboarding window's content: a header (back button and progress bar),
// the step of the current stage and the primary button, which is the
// window's default (Return) and is enabled only while the step is ready.
// Each stage starts with its own readiness, also a stage restored from an
// earlier run; the step on screen then reports through its `setReady`
// callback. Without a capture the microphone stage shows its placeholder.
//
//     auto* content = new OnboardingContainerView({ .preferences = preferences,
//         .onFinished = [] { openMainWindow(); }, .modelStore = store, .model = defaultModel }, window);
//
// Fixed at 500 by 580 px, dark whatever the appearance preference, on the
// window gradient edge to edge. GUI thread only.
#include "dictation/ShortcutTrialResult.h"
#include "platform/desktop/PermissionsService.h"
#include "settings/AppPreferences.h"
#include "speech/models/ModelDescriptor.h"

#include <QWidget>
#include <functional>
#include <memory>

class QAbstractButton;

namespace mivato {
class AudioCapture;
class GlassIconButton;
class GradientProgressBar;
class ModelStore;
class OnboardingFlow;
class PrimaryActionButton;

class OnboardingContainerView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize fixedSize { 500, 580 };

    struct Inputs {
        // Where the stage is read and saved and the completion flag written.
        AppPreferences preferences;
        // Called once, after "onboardingCompleted" is written.
        std::function<void()> onFinished = {};
        // None: the model step never becomes ready.
        std::shared_ptr<ModelStore> modelStore = {};
        // What the model step installs.
        ModelDescriptor model = ModelDescriptor::defaultDescriptor();
        // The dictation's one microphone capture, borrowed by the microphone
        // check; none: that stage shows its placeholder.
        AudioCapture* capture = nullptr;
        // Arms one shortcut try-out and returns its id at once; none: the
        // try-out answers that the engine is not ready.
        std::function<quint64(std::function<void(const ShortcutTrialResult&)>)> runTrial = {};
        // Disarms the try-out with that id while it still waits.
        std::function<void(quint64)> cancelTrial = {};
        // What the desktop answers about microphone and keys.
        PermissionsService::Probes probes = PermissionsService::systemProbes();
    };

    explicit OnboardingContainerView(Inputs inputs, QWidget* parent = nullptr);
    ~OnboardingContainerView() override;

    OnboardingFlow& flow() const { return *flow_; }
    bool isStepReady() const { return ready_; }
    QAbstractButton* primaryButton() const;
    // Hidden on the welcome stage, as is the progress bar.
    QAbstractButton* backButton() const;
    GradientProgressBar* progressBar() const { return progress_; }
    QWidget* step() const { return step_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showStage();
    void setStepReady(bool ready);
    QWidget* makeStep(std::function<void(bool)> setReady, bool& reportsReadiness);

    Inputs inputs_;
    OnboardingFlow* flow_;
    bool ready_ = true;
    bool finished_ = false;
    int stepSerial_ = 0;
    GlassIconButton* back_;
    GradientProgressBar* progress_;
    QWidget* progressSpacer_;
    QWidget* step_ = nullptr;
    PrimaryActionButton* primary_;
};
} // namespace mivato
