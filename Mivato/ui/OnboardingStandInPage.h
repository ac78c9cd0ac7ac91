#pragma once
// The onboarding window's content until the full first-run flow exists: it
// drives the same services the flow uses, in order: install the default speech
// model (with progress), try the shortcut once, finish. It holds no services
// itself; everything goes through `Actions`.
//
//     OnboardingStandInPage::Actions actions;
//     actions.installModel = [](auto progress, auto done) { ... };
//     auto* page = new OnboardingStandInPage(modelName, std::move(actions), window);
//
// GUI thread only; the actions' callbacks must be called on it.
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;

namespace mivato {
class GradientProgressBar;

class OnboardingStandInPage : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<bool()> isModelInstalled;
        // `progress` gets 0...1; `done` gets the failure text or none.
        std::function<void(std::function<void(double)> progress, std::function<void(std::optional<QString>)> done)>
            installModel;
        // `done` gets the recognised text, or the failure text with `succeeded` false.
        std::function<void(std::function<void(QString text, bool succeeded)> done)> runTrial;
        std::function<void()> finish;
    };

    OnboardingStandInPage(const QString& modelName, Actions actions, QWidget* parent = nullptr);

    QAbstractButton* installButton() const { return install_; }
    QAbstractButton* trialButton() const { return trial_; }
    QAbstractButton* finishButton() const { return finish_; }
    QString installStatus() const;
    QString trialStatus() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startInstall();
    void startTrial();
    void refresh();

    Actions actions_;
    bool installing_ = false;
    bool trialRunning_ = false;
    QAbstractButton* install_;
    QAbstractButton* trial_;
    QAbstractButton* finish_;
    QLabel* installStatus_;
    QLabel* trialStatus_;
    GradientProgressBar* progress_;
};
} // namespace mivato
