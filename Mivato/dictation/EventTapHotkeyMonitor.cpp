/*
 * Turns raw key and button events into shortcut sessions. An event passes from handleEvent through
 * decodeKey or decodeButton to feed, which steps the state machine, records the active action,
 * carries out the effects and then rearms guards and grabs. Timers join that path from the side:
 * the release check, the watchdog and a failed health check step the machine themselves, while the
 * safety limit resets it outright. pendingSuppressions_ ties a release to the action its press
 * matched, and activeAction_ decides which guards run. Grabs, posting and health checks do nothing
 * until start has succeeded.
 */
#include "dictation/EventTapHotkeyMonitor.h"

#include "base/Log.h"
#include "dictation/HotkeyMonitorError.h"
#include "dictation/SystemHotkeyClock.h"

#include <QStringList>
#include <algorithm>

namespace mivato {
namespace {
using Event = HotkeyEventSource::Event;
using Grab = HotkeyEventSource::Grab;

QString triggerDescription(const ShortcutTrigger& trigger)
{
    switch (trigger.kind) {
    case ShortcutTrigger::Kind::modifier:
        // Only a lone modifier key is named; a combination is logged without its keys. For
        // example, key code 61 gives "right Alt".
        return EventTapHotkeyMonitor::keyName(trigger.keyCode);
    case ShortcutTrigger::Kind::combination:
        return QStringLiteral("combination");
    case ShortcutTrigger::Kind::mouseButton:
        return QStringLiteral("mouse button ") + QString::number(trigger.number);
    }
    return QStringLiteral("key");
}

// The actions whose events the machine always swallows, so a grab may take them
// for good; the cancel key is grabbed only while a session runs.
bool isAlwaysSwallowed(ShortcutAction action)
{
    return action != ShortcutAction::cancelRecording;
}
} // namespace

EventTapHotkeyMonitor::EventTapHotkeyMonitor(
    ShortcutBindings bindings, std::unique_ptr<HotkeyEventSource> source, std::shared_ptr<HotkeyClock> clock)
    : bindings_(std::move(bindings))
    , source_(std::move(source))
    , clock_(clock ? std::move(clock) : std::make_shared<SystemHotkeyClock>())
{
    // Both handlers capture this, so the destructor has to detach them before the members go away.
    source_->onEvent = [this](const Event& event) { handleEvent(event); };
    source_->onGrabRefused = [this](const Grab& grab) { grabRefused(grab); };
}

EventTapHotkeyMonitor::~EventTapHotkeyMonitor()
{
    // The handlers are cleared before close, so that nothing the source reports while closing can
    // reach a monitor that is being destroyed.
    source_->onEvent = nullptr;
    source_->onGrabRefused = nullptr;
    source_->close();
    // The clock is shared and may outlive the monitor, and its timer callbacks capture this, so
    // all four timers are stopped here. An id of 0 is harmless to stop.
    for (HotkeyClock::TimerId timer : { healthCheckTimer_, releaseTimer_, watchdogTimer_, safetyTimer_ })
        clock_->stopTimer(timer);
}

QString EventTapHotkeyMonitor::keyName(std::int64_t code)
{
    switch (code) {
    case 54:
        return QStringLiteral("right Super");
    case 55:
        return QStringLiteral("left Super");
    case 56:
        return QStringLiteral("left Shift");
    case 60:
        return QStringLiteral("right Shift");
    case 58:
        return QStringLiteral("left Alt");
    case 61:
        return QStringLiteral("right Alt");
    case 59:
        return QStringLiteral("left Ctrl");
    case 62:
        return QStringLiteral("right Ctrl");
    case 63:
        return QStringLiteral("Fn");
    case 53:
        return QStringLiteral("Esc");
    default:
        return QStringLiteral("key");
    }
}

QString EventTapHotkeyMonitor::bindingsDescription(const ShortcutBindings& bindings)
{
    QStringList items;
    // Walks the full list of actions rather than the map, so an action without a binding still
    // shows up, as "unset".
    for (ShortcutAction action : allShortcutActions) {
        const auto it = bindings.bindings.find(action);
        items.append(rawValue(action) + QLatin1Char('=')
            + (it == bindings.bindings.end() ? QStringLiteral("unset") : triggerDescription(it->second)));
    }
    return items.join(QStringLiteral(", "));
}

void EventTapHotkeyMonitor::start()
{
    // A second start first tears down the earlier one, so connections and the health timer are
    // never doubled.
    stop();
    // open returns a failure or nothing. On failure the exception leaves installed_ false and no
    // health timer running, so the monitor stays stopped and start may be called again.
    if (const auto failure = source_->open()) {
        throw HotkeyMonitorError(failure == HotkeyEventSource::OpenFailure::noInputAccess
                ? HotkeyMonitorError::Kind::accessibilityPermissionMissing
                : HotkeyMonitorError::Kind::tapCreationFailed);
    }
    // Must be set before refreshGrabs, which returns at once while the monitor is not installed;
    // in the other order no shortcut would be grabbed until a later refresh.
    installed_ = true;
    refreshGrabs();
    clock_->stopTimer(healthCheckTimer_);
    healthCheckTimer_ = clock_->startTimer(healthCheckInterval, true, [this] { healthCheck(); });
    qCDebug(log::hotkey).noquote() << QStringLiteral("event tap installed: ") + bindingsDescription(bindings_);
}

void EventTapHotkeyMonitor::stop()
{
    if (installed_) {
        source_->close();
        installed_ = false;
        qCDebug(log::hotkey).noquote() << QStringLiteral("event tap removed");
    }
    clock_->stopTimer(healthCheckTimer_);
    healthCheckTimer_ = 0;
    stopHoldGuards();
    // Cleared so that the next start logs its own first event again, as proof that the new
    // connection delivers.
    hasSeenFirstEvent_ = false;
}

void EventTapHotkeyMonitor::updateBindings(const ShortcutBindings& bindings)
{
    bindings_ = bindings;
    qCDebug(log::hotkey).noquote() << QStringLiteral("shortcuts reconfigured: ") + bindingsDescription(bindings_);
    // The grabs are derived from the bindings, so they are recomputed at once. A key already held
    // keeps the action recorded at its press, because its release is looked up in
    // pendingSuppressions_ first.
    refreshGrabs();
}

bool EventTapHotkeyMonitor::postKeys(const std::vector<HotkeyEventSource::KeyStroke>& strokes)
{
    if (!installed_ || !source_->isOpen() || !source_->isAlive())
        return false;
    source_->postKeys(strokes);
    return true;
}

bool EventTapHotkeyMonitor::areKeysHeld()
{
    return installed_ && source_->isOpen() && source_->areKeysHeld();
}

bool EventTapHotkeyMonitor::isForeignKeyboardGrabActive()
{
    return installed_ && source_->isOpen() && source_->isForeignKeyboardGrabActive();
}

void EventTapHotkeyMonitor::handleEvent(const Event& event)
{
    if (!hasSeenFirstEvent_) {
        hasSeenFirstEvent_ = true;
        qCDebug(log::hotkey).noquote() << QStringLiteral(
            "event tap received its first event — the tap is live, not merely installed");
    }
    // Posted events leave before decoding, so a paste cannot trigger a shortcut. They also leave
    // lastEventSwallowed_ at the value of the last decoded event.
    if (event.isPosted)
        return;
    lastEventSwallowed_ = event.isKey() ? decodeKey(event) : decodeButton(event);
}

std::optional<ShortcutAction> EventTapHotkeyMonitor::matchKey(std::int64_t code, std::uint64_t modifiers) const
{
    // When two actions share a trigger, the one that comes first in allShortcutActions wins.
    for (ShortcutAction action : allShortcutActions) {
        const auto it = bindings_.bindings.find(action);
        if (it == bindings_.bindings.end())
            continue;
        const ShortcutTrigger& trigger = it->second;
        // A lone modifier matches on its key code alone, whatever other modifiers are down.
        if (trigger.kind == ShortcutTrigger::Kind::modifier && trigger.keyCode == code)
            return action;
        // A combination needs exactly the same counted modifiers, not merely a superset: one bound
        // with a single counted modifier does not fire when a second one is held as well.
        // Modifiers outside the mask are ignored on both sides.
        if (trigger.kind == ShortcutTrigger::Kind::combination && trigger.keyCode == code
            && (trigger.modifiers & ShortcutTrigger::countedModifiers)
                == (modifiers & ShortcutTrigger::countedModifiers))
            return action;
    }
    return std::nullopt;
}

bool EventTapHotkeyMonitor::decodeKey(const Event& event)
{
    const PressKey key = PressKey::key(event.code);
    const bool pressed = event.type == Event::Type::keyPress;
    if (pressed) {
        // Autorepeats never reach the machine, otherwise a held key would look like many presses.
        // They only report whether the first press is still recorded as a shortcut.
        if (event.isAutorepeat)
            return pendingSuppressions_.contains(key);
        const auto action = matchKey(event.code, event.modifiers);
        if (!action) {
            // An entry still present here belongs to an earlier press whose release never came.
            // Dropping it keeps the coming release from being credited to that old action.
            pendingSuppressions_.erase(key);
            return false;
        }
        pendingSuppressions_[key] = *action;
        return feed(*action, true, key);
    }
    // The release follows the action stored at the press instead of matching again. If the user
    // lets go of the modifier before the main key of a combination, matchKey would no longer find
    // it, and the session would miss its release.
    if (const auto it = pendingSuppressions_.find(key); it != pendingSuppressions_.end()) {
        const ShortcutAction action = it->second;
        pendingSuppressions_.erase(it);
        return feed(action, false, key);
    }
    // Without a recorded press, for instance after a rejected start erased the entry, the release
    // is still matched against the current bindings and fed.
    const auto action = matchKey(event.code, event.modifiers);
    return action ? feed(*action, false, key) : false;
}

bool EventTapHotkeyMonitor::decodeButton(const Event& event)
{
    const PressKey button = PressKey::mouseButton(event.code);
    const auto bound = bindings_.actionForMouseButton(event.code);
    if (event.type == Event::Type::buttonPress) {
        if (!bound) {
            pendingSuppressions_.erase(button);
            return false;
        }
        pendingSuppressions_[button] = *bound;
        return feed(*bound, true, button);
    }
    // As with keys, the action recorded at the press takes precedence, so a rebinding while the
    // button is down still releases the action that was started.
    if (const auto it = pendingSuppressions_.find(button); it != pendingSuppressions_.end()) {
        const ShortcutAction action = it->second;
        pendingSuppressions_.erase(it);
        return feed(action, false, button);
    }
    return bound ? feed(*bound, false, button) : false;
}

bool EventTapHotkeyMonitor::feed(ShortcutAction action, bool pressed, std::optional<PressKey> cause)
{
    // Call recording bypasses the state machine: the press toggles it, the release does nothing,
    // and both count as swallowed. The active session and its guards stay as they are.
    if (action == ShortcutAction::callRecording) {
        if (pressed && onCallRecordingToggle)
            onCallRecordingToggle();
        return true;
    }
    const ShortcutStateMachine::Step step
        = machine_.step(ShortcutStateMachine::Input { action, pressed }, clock_->now());
    // Bookkeeping has to come before the handlers. A handler then sees the current activeAction_,
    // and a start rejected in carryOut can clear it; the other way round, the rejected action
    // would be written back. The guards come last because they depend on the final state.
    applyBookkeeping(step.effects);
    carryOut(step.effects, cause);
    rearmHoldGuards();
    return step.swallow;
}

void EventTapHotkeyMonitor::applyBookkeeping(const std::vector<ShortcutEffect>& effects)
{
    for (const ShortcutEffect& effect : effects) {
        if (effect.kind == ShortcutEffect::Kind::start)
            activeAction_ = effect.action;
        else if (effect.kind == ShortcutEffect::Kind::end || effect.kind == ShortcutEffect::Kind::cancel)
            activeAction_.reset();
    }
}

void EventTapHotkeyMonitor::carryOut(const std::vector<ShortcutEffect>& effects, std::optional<PressKey> cause)
{
    for (const ShortcutEffect& effect : effects) {
        switch (effect.kind) {
        case ShortcutEffect::Kind::start:
            // The machine has already opened the session when the coordinator is asked, so a
            // refusal has to undo it: machine, active action and the recorded press. With no
            // handler set, the start stands.
            if (onPressStart && !onPressStart(effect.action)) {
                qCDebug(log::hotkey).noquote()
                    << QStringLiteral("hotkey press rejected by the coordinator, rolling back the phantom session");
                if (machine_.currentSession)
                    machine_.resetToIdle();
                activeAction_.reset();
                // The cause is empty when the step came from a timer or a forced release, as there
                // is no press to forget then.
                if (cause)
                    pendingSuppressions_.erase(*cause);
            }
            break;
        case ShortcutEffect::Kind::end:
            if (onPressEnd)
                onPressEnd();
            break;
        case ShortcutEffect::Kind::cancel:
            if (onCancel)
                onCancel();
            break;
        case ShortcutEffect::Kind::scheduleReleaseCheck:
            // Only one release check may be pending; a new one replaces the old, so an outdated
            // timer cannot step the machine early.
            clock_->stopTimer(releaseTimer_);
            releaseTimer_ = clock_->startTimer(effect.after, false, [this] { releaseCheckFired(); });
            if (onReleasePending)
                onReleasePending();
            break;
        case ShortcutEffect::Kind::cancelReleaseCheck:
            clock_->stopTimer(releaseTimer_);
            releaseTimer_ = 0;
            if (onReleaseWithdrawn)
                onReleaseWithdrawn();
            break;
        }
    }
}

void EventTapHotkeyMonitor::releaseCheckFired()
{
    // The one-shot timer is spent, so its id is forgotten before the effects run, which may
    // schedule a new check.
    releaseTimer_ = 0;
    // A step without input lets the machine judge by the time alone whether the pending release
    // has become final.
    const ShortcutStateMachine::Step step = machine_.step(std::nullopt, clock_->now());
    applyBookkeeping(step.effects);
    carryOut(step.effects, std::nullopt);
    rearmHoldGuards();
}

void EventTapHotkeyMonitor::stopHoldGuards()
{
    clock_->stopTimer(watchdogTimer_);
    clock_->stopTimer(safetyTimer_);
    watchdogTimer_ = 0;
    safetyTimer_ = 0;
    watched_.reset();
    safetyGuard_.reset();
}

void EventTapHotkeyMonitor::rearmHoldGuards()
{
    // Runs before any early return, because a change in the recording state alone decides whether
    // the cancel key is grabbed, even for actions that are not held.
    refreshGrabs();
    if (!activeAction_ || !isHoldAction(*activeAction_)) {
        stopHoldGuards();
        return;
    }
    // Guards already running are left alone. This function runs after each step, and restarting
    // them would push the 120 s limit back with every other shortcut event during the hold.
    if (watchdogTimer_ != 0)
        return;
    const auto it = bindings_.bindings.find(*activeAction_);
    if (it == bindings_.bindings.end())
        return;
    const ShortcutTrigger& trigger = it->second;
    if (*activeAction_ == ShortcutAction::pushToTalk) {
        if (trigger.kind == ShortcutTrigger::Kind::mouseButton)
            return;
        const std::int64_t code = trigger.keyCode;
        stopHoldGuards();
        watched_ = Guard { ShortcutAction::pushToTalk, PressKey::key(code), keyName(code) };
        watchdogTimer_ = clock_->startTimer(watchdogInterval, true, [this] { watchdogTick(); });
        // The Fn key gets the time limit on top of the probe; other push-to-talk keys rely on the
        // watchdog alone.
        if (code == fnKeyCode) {
            safetyGuard_ = watched_;
            safetyTimer_ = clock_->startTimer(holdSafetyLimit, false, [this] { safetyLimitFired(); });
        }
        return;
    }
    if (trigger.kind != ShortcutTrigger::Kind::mouseButton)
        return;
    const PressKey button = PressKey::mouseButton(trigger.number);
    // A mouse hold is guarded only while its press is still recorded. Once the release has been
    // decoded the entry is gone, and probing the button would report a loss that did not happen.
    const auto pending = pendingSuppressions_.find(button);
    if (pending == pendingSuppressions_.end() || pending->second != ShortcutAction::mouse)
        return;
    stopHoldGuards();
    watched_
        = Guard { ShortcutAction::mouse, button, QStringLiteral("mouse button ") + QString::number(trigger.number) };
    safetyGuard_ = watched_;
    watchdogTimer_ = clock_->startTimer(watchdogInterval, true, [this] { watchdogTick(); });
    safetyTimer_ = clock_->startTimer(holdSafetyLimit, false, [this] { safetyLimitFired(); });
}

void EventTapHotkeyMonitor::watchdogTick()
{
    if (!watched_ || !activeAction_ || *activeAction_ != watched_->action) {
        stopHoldGuards();
        return;
    }
    // A copy, because rearmHoldGuards below may clear watched_ while the guard is still needed.
    const Guard guard = *watched_;
    if (guard.action == ShortcutAction::mouse) {
        const auto pending = pendingSuppressions_.find(guard.key);
        if (pending == pendingSuppressions_.end() || pending->second != ShortcutAction::mouse) {
            stopHoldGuards();
            return;
        }
    }
    const bool down = guard.key.kind == PressKey::Kind::key ? source_->isKeyDown(guard.key.value)
                                                            : source_->isButtonDown(guard.key.value);
    if (down)
        return;
    qCCritical(log::hotkey).noquote() << guard.name
            + QStringLiteral(" released without a matching up event, ending session");
    // The missing release is made up here: the recorded press is dropped and a release is fed to
    // the machine, the same step a real one would cause. Should the real event still arrive, it
    // goes through the current bindings.
    pendingSuppressions_.erase(guard.key);
    const ShortcutStateMachine::Step step
        = machine_.step(ShortcutStateMachine::Input { guard.action, false }, clock_->now());
    applyBookkeeping(step.effects);
    carryOut(step.effects, std::nullopt);
    rearmHoldGuards();
}

void EventTapHotkeyMonitor::safetyLimitFired()
{
    safetyTimer_ = 0;
    if (!machine_.currentSession || !safetyGuard_)
        return;
    const Guard guard = *safetyGuard_;
    // The session id is read before the reset, since the end effect below needs it.
    const std::int64_t session = *machine_.currentSession;
    machine_.resetToIdle();
    qCCritical(log::hotkey).noquote() << guard.name
            + QStringLiteral(" hit the max-duration safety net, aborting the stuck session unconditionally");
    pendingSuppressions_.erase(guard.key);
    activeAction_.reset();
    // The end effect is built by hand rather than taken from a step, so the session ends at once,
    // with no release check in between. That is also why activeAction_ is cleared directly above.
    carryOut({ ShortcutEffect::end(session) }, std::nullopt);
    rearmHoldGuards();
}

void EventTapHotkeyMonitor::forceEndHeldSession(const QString& reason)
{
    // An empty activeAction_ differs from both values, so this also returns when no session is
    // active. Other actions do not depend on a release that may have been lost, and they go on.
    if (activeAction_ != ShortcutAction::pushToTalk && activeAction_ != ShortcutAction::mouse)
        return;
    const ShortcutAction action = *activeAction_;
    qCCritical(log::hotkey).noquote()
        << QStringLiteral("force-ending %1 session, tap disabled by %2").arg(rawValue(action), reason);
    const ShortcutStateMachine::Step step = machine_.step(ShortcutStateMachine::Input { action, false }, clock_->now());
    applyBookkeeping(step.effects);
    carryOut(step.effects, std::nullopt);
    rearmHoldGuards();
}

void EventTapHotkeyMonitor::healthCheck()
{
    if (!installed_ || (source_->isOpen() && source_->isAlive()))
        return;
    const QString reason = QStringLiteral("connection loss");
    qCCritical(log::hotkey).noquote() << QStringLiteral("event tap disabled by %1, re-enabling").arg(reason);
    // Reopening makes both connections anew; a display that is gone for good
    // is tried again at the next check.
    if (!source_->open())
        refreshGrabs();
    // Runs whether or not reopening worked, since the release may have happened while the
    // connection was down. When open failed, installed_ stays true and the next check, 2 s later,
    // tries again; by then an ended session makes this call return early.
    forceEndHeldSession(reason);
}

void EventTapHotkeyMonitor::refreshGrabs()
{
    if (!installed_)
        return;
    std::vector<Grab> grabs;
    for (const auto& [action, trigger] : bindings_.bindings) {
        // Outside a recording the cancel key stays free for other applications.
        if (!isAlwaysSwallowed(action) && !machine_.isRecording)
            continue;
        Grab grab;
        grab.label = rawValue(action) + QLatin1Char('=') + triggerDescription(trigger);
        switch (trigger.kind) {
        case ShortcutTrigger::Kind::modifier:
            grab.kind = Grab::Kind::key;
            grab.code = trigger.keyCode;
            break;
        case ShortcutTrigger::Kind::combination:
            grab.kind = Grab::Kind::key;
            grab.code = trigger.keyCode;
            grab.modifiers = trigger.modifiers & ShortcutTrigger::countedModifiers;
            break;
        case ShortcutTrigger::Kind::mouseButton:
            // The primary and secondary buttons never match a shortcut.
            if (trigger.number == 0 || trigger.number == 1)
                continue;
            grab.kind = Grab::Kind::button;
            grab.code = trigger.number;
            break;
        }
        // Two actions on the same trigger need one grab. The label is not compared, so a refusal
        // is logged under the action met first.
        const bool duplicate = std::any_of(grabs.begin(), grabs.end(), [&](const Grab& held) {
            return held.kind == grab.kind && held.code == grab.code && held.modifiers == grab.modifiers;
        });
        if (!duplicate)
            grabs.push_back(grab);
    }
    source_->setGrabs(grabs);
}

void EventTapHotkeyMonitor::grabRefused(const Grab& grab)
{
    qCCritical(log::hotkey).noquote() << QStringLiteral(
        "could not take %1: another program holds that key, so the shortcut still fires but the key "
        "also reaches that program")
                                             .arg(grab.label);
}
} // namespace mivato
