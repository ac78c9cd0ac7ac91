/*
 * Joins the feed checker's sessions to the application's activation and to a repeating timer. The
 * checker's two signals pass through observer_ to sequencer_, which raises the application before
 * an update shows and lowers it as the session finishes. User and timed checks both start here
 * only when no session is active. The stored preference alone decides whether the timer runs.
 */
#include "app/SoftwareUpdateController.h"

#include "app/DesktopUpdateActivationEffects.h"
#include "settings/PreferenceStore.h"

namespace mivato {
SoftwareUpdateController::SoftwareUpdateController(std::function<bool()> openWindowCheck, PreferenceStore& preferences)
    : SoftwareUpdateController(std::move(openWindowCheck), preferences, Configuration {})
{
}

SoftwareUpdateController::SoftwareUpdateController(
    std::function<bool()> openWindowCheck, PreferenceStore& preferences, Configuration configuration)
    : SoftwareUpdateController(std::make_unique<DesktopUpdateActivationEffects>(std::move(openWindowCheck)),
        preferences, std::move(configuration))
{
}

// The other two constructors end here. Only configuration.checker is moved from, so
// automaticCheckInterval is still intact when the body reads it.
SoftwareUpdateController::SoftwareUpdateController(
    std::unique_ptr<UpdateActivationEffects> effects, PreferenceStore& preferences, Configuration configuration)
    : preferences_(preferences)
    , updater_(std::move(configuration.checker))
    , sequencer_(std::move(effects))
{
    // The actions reach the sequencer through this object's connections,
    // which end with it.
    observer_.onWillShowUpdate = [this] { sequencer_.raiseForUpdate(); };
    observer_.onSessionWillFinish = [this] { sequencer_.lowerAfterSession(); };
    connect(&updater_, &AppcastUpdateChecker::willShowUpdate, this, [this] { observer_.updateWillShow(); });
    connect(&updater_, &AppcastUpdateChecker::sessionWillFinish, this, [this] { observer_.sessionWillFinish(); });

    automaticTimer_.setInterval(configuration.automaticCheckInterval);
    // A tick during a session is dropped, not queued; the next attempt comes a full interval
    // later.
    connect(&automaticTimer_, &QTimer::timeout, this, [this] {
        if (!updater_.isSessionActive())
            updater_.check(AppcastUpdateChecker::Origin::scheduled);
    });
    // Catches changes to the preference that don't come through the setter.
    connect(&preferences_, &PreferenceStore::changed, this, [this](const QString& key) {
        if (key == QLatin1String(automaticChecksKey))
            armAutomaticChecks();
    });
    // Applies the value already stored. The first timed check comes one interval after this, not
    // at once.
    armAutomaticChecks();
}

bool SoftwareUpdateController::canCheckForUpdates() const
{
    return !updater_.isSessionActive();
}

bool SoftwareUpdateController::automaticallyChecksForUpdates() const
{
    return preferences_.boolean(QLatin1String(automaticChecksKey));
}

void SoftwareUpdateController::setAutomaticallyChecksForUpdates(bool enabled)
{
    preferences_.setBoolean(QLatin1String(automaticChecksKey), enabled);
    // Doesn't rely on the store's signal; arming twice changes nothing.
    armAutomaticChecks();
}

void SoftwareUpdateController::checkForUpdates()
{
    if (!canCheckForUpdates())
        return;
    // Raised before the session starts, whatever the check finds. A second raise when an update
    // shows only activates the application again.
    sequencer_.raiseForUpdate();
    updater_.check(AppcastUpdateChecker::Origin::user);
}

bool SoftwareUpdateController::holdsRegularActivation() const
{
    return sequencer_.raisedPolicy();
}

void SoftwareUpdateController::armAutomaticChecks()
{
    if (automaticallyChecksForUpdates()) {
        // Starting a running QTimer restarts its countdown: 23 hours into a 24-hour interval, that
        // would put the next check off from 1 hour to 24.
        if (!automaticTimer_.isActive())
            automaticTimer_.start();
    } else {
        automaticTimer_.stop();
    }
}
} // namespace mivato
