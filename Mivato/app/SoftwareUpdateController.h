#pragma once
// The application's update controller: our own feed checker
// (AppcastUpdateChecker), the activation sequencing around its sessions, and
// automatic checks once a day while the preference
// "automaticallyChecksForUpdates" is on (absent reads as off, so nothing
// reaches the network unasked).
//
//     SoftwareUpdateController updates([&state] { return !state.openWindows().isEmpty(); }, preferences);
//     updates.checkForUpdates();
//
// GUI thread only; lives as long as the composition root.
#include "app/AppcastUpdateChecker.h"
#include "app/UpdateActivationSequencer.h"
#include "app/UpdateSessionObserver.h"
#include "settings/UpdateChecking.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace mivato {
class PreferenceStore;

class SoftwareUpdateController : public QObject, public UpdateChecking {
    Q_OBJECT
public:
    static constexpr const char* automaticChecksKey = "automaticallyChecksForUpdates";

    struct Configuration {
        AppcastUpdateChecker::Configuration checker;
        std::chrono::milliseconds automaticCheckInterval { std::chrono::hours(24) };
    };

    // `openWindowCheck` answers whether an application window is open.
    // Checks the project's feed.
    SoftwareUpdateController(std::function<bool()> openWindowCheck, PreferenceStore& preferences);
    SoftwareUpdateController(
        std::function<bool()> openWindowCheck, PreferenceStore& preferences, Configuration configuration);
    SoftwareUpdateController(
        std::unique_ptr<UpdateActivationEffects> effects, PreferenceStore& preferences, Configuration configuration);

    bool canCheckForUpdates() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool enabled) override;
    void checkForUpdates() override;
    bool holdsRegularActivation() const override;

    AppcastUpdateChecker& updater() { return updater_; }
    UpdateActivationSequencer& sequencer() { return sequencer_; }
    UpdateSessionObserver& observer() { return observer_; }
    bool isAutomaticTimerRunning() const { return automaticTimer_.isActive(); }

private:
    void armAutomaticChecks();

    PreferenceStore& preferences_;
    AppcastUpdateChecker updater_;
    UpdateActivationSequencer sequencer_;
    UpdateSessionObserver observer_;
    QTimer automaticTimer_;
};
} // namespace mivato
