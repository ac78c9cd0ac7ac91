/*
 * Keeps two portal sessions in the background, one that brings shortcut presses and one that sends
 * keys. Opening starts a coroutine that asks for both portals, then starts the keyboard session
 * and, once grabs are set, the shortcut session. Closing or losing the portal raises a generation
 * number, which the coroutines compare after waiting, before they write shared state. Grab changes
 * that come during start-up, a renewal or a held shortcut are remembered and applied afterwards.
 */
#include "platform/wayland/PortalHotkeySource.h"

#include "base/Log.h"
#include "platform/wayland/DesktopPortalProbe.h"
#include "platform/wayland/PortalKeyTable.h"
#include "platform/wayland/PortalSessionTeardown.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>

#include <utility>

namespace mivato {
PortalHotkeySource::PortalHotkeySource()
{
    QObject::connect(&shortcuts_, &GlobalShortcutsPortal::activated, this,
        [this](const QString& session, const QString& id) { shortcutSignal(session, id, true); });
    QObject::connect(&shortcuts_, &GlobalShortcutsPortal::deactivated, this,
        [this](const QString& session, const QString& id) { shortcutSignal(session, id, false); });
}

PortalHotkeySource::~PortalHotkeySource()
{
    // Unsent keys go to the teardown too, or a modifier whose release is still queued could stay
    // down. The handles are cleared afterwards so that close below no longer names sessions
    // already handed over.
    if (open_ && alive_) {
        std::vector<std::pair<std::uint32_t, bool>> queued;
        for (const Key& key : keys_)
            queued.emplace_back(key.evdevCode, key.pressed);
        PortalSessionTeardown::finish(
            remoteStarted_ ? remoteSession_ : QString(), queued, { shortcutSession_, remoteSession_ });
        shortcutSession_.clear();
        remoteSession_.clear();
    }
    close();
}

bool PortalHotkeySource::portalsOffered()
{
    return shortcutsPortalOffered() && remoteDesktopPortalOffered();
}

bool PortalHotkeySource::shortcutsPortalOffered()
{
    return DesktopPortalProbe::offers(GlobalShortcutsPortal::name);
}

bool PortalHotkeySource::remoteDesktopPortalOffered()
{
    return DesktopPortalProbe::offers(RemoteDesktopPortal::name);
}

std::optional<HotkeyEventSource::OpenFailure> PortalHotkeySource::open()
{
    // Makes open a restart: coroutines of an earlier opening find their generation over, and its
    // sessions are closed.
    close();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return OpenFailure::noInputAccess;
    // Both early returns come before open_ is set, and a failed watch has undone itself, so there
    // is nothing to close after them.
    if (!shortcuts_.watch())
        return OpenFailure::watchUnavailable;
    watcher_ = std::make_unique<QDBusServiceWatcher>(
        DesktopPortal::service, bus, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(watcher_.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this] { portalLost(); });
    open_ = true;
    alive_ = true;
    // The next setGrabs then counts as a change even when its list equals the one from before this
    // opening.
    shortcutsValid_ = false;
    // A QCoro task starts running at once and goes on after its handle is dropped, so open returns
    // without waiting for the portals.
    auto establishing = establish(generation_);
    return std::nullopt;
}

QCoro::Task<> PortalHotkeySource::establish(int generation)
{
    // Asking starts a portal that ended; one that is not there leaves the
    // source not alive, and the next open asks again.
    auto askingShortcuts = shortcuts_.isOffered();
    const bool shortcutsOffered = co_await askingShortcuts;
    auto askingRemote = remote_.isOffered();
    const bool remoteOffered = co_await askingRemote;
    // If the source was closed and reopened during the questions, a newer establish is running and
    // the flags below belong to it.
    if (generation != generation_)
        co_return;
    if (!shortcutsOffered || !remoteOffered) {
        qCCritical(log::hotkey).noquote()
            << QStringLiteral("the desktop portal is not there — shortcuts and paste wait for it to return");
        alive_ = false;
        co_return;
    }
    established_ = true;
    auto starting = startKeyboard(generation);
    // Grabs set before the portals answered were only stored; their session is made now.
    if (shortcutsValid_)
        renewShortcutSession();
}

void PortalHotkeySource::close()
{
    if (!open_)
        return;
    shortcuts_.unwatch();
    watcher_.reset();
    // Not awaited: the next session under the same name waits at the
    // backend until these are gone. (Destroying the source waits here.)
    if (alive_) {
        auto closingShortcuts = shortcuts_.closeSession(shortcutSession_);
        auto closingKeyboard = remote_.closeSession(remoteSession_);
    }
    // Has to follow the closing calls, since it clears the handles they are given.
    endGeneration();
    open_ = false;
    alive_ = false;
}

void PortalHotkeySource::portalLost()
{
    if (!alive_)
        return;
    alive_ = false;
    qCCritical(log::hotkey).noquote() << QStringLiteral(
        "the desktop portal went away — shortcuts and paste wait for it to return");
    // The portal can no longer report these releases, and endGeneration would drop them unseen,
    // leaving listeners with a shortcut held forever.
    for (const Event& release : tracker_.releaseAll())
        emitEvent(release);
    endGeneration();
}

void PortalHotkeySource::endGeneration()
{
    // The generation moves first: the requests ended below resume at once
    // and must find theirs over.
    ++generation_;
    shortcuts_.abandonRequests();
    remote_.abandonRequests();
    shortcutSession_.clear();
    remoteSession_.clear();
    remoteStarted_ = false;
    established_ = false;
    renewing_ = false;
    renewAgain_ = false;
    keys_.clear();
    sendingKeys_ = false;
    // The returned releases are dropped on purpose of order: portalLost has sent them by now, and
    // close sends none.
    tracker_.releaseAll();
}

void PortalHotkeySource::setGrabs(const std::vector<Grab>& grabs)
{
    // Grabs are not stored while the source is not alive, so the caller passes them again after
    // reopening.
    if (!open_ || !alive_)
        return;
    if (shortcutsValid_ && grabs == tracker_.shortcuts())
        return;
    // Recreating the session while a shortcut is held would lose its
    // release, so the change waits for the keys to come up.
    if (tracker_.isAnyHeld()) {
        pendingGrabs_ = grabs;
        return;
    }
    pendingGrabs_.reset();
    tracker_.setShortcuts(grabs);
    shortcutsValid_ = true;
    if (established_)
        renewShortcutSession();
}

void PortalHotkeySource::renewShortcutSession()
{
    // Two renewals must not run at once, as both use the same session name. Three changes during
    // one pass lead to a single further pass, which reads the latest grabs.
    if (renewing_) {
        renewAgain_ = true;
        return;
    }
    auto renewing = renewShortcutSessions(generation_);
}

QCoro::Task<> PortalHotkeySource::renewShortcutSessions(int generation)
{
    renewing_ = true;
    do {
        // Cleared before the pass rather than after it, so a change that arrives during the pass
        // is not lost.
        renewAgain_ = false;
        auto making = makeShortcutSession(generation);
        co_await making;
    } while (generation == generation_ && renewAgain_);
    // A newer generation may have a renewal of its own running, and its flag must stay set.
    if (generation == generation_)
        renewing_ = false;
}

QCoro::Task<> PortalHotkeySource::makeShortcutSession(int generation)
{
    QList<GlobalShortcutsPortal::Shortcut> shortcuts;
    QStringList ids;
    // Counts the substitutes so far to give each its own letter: two mouse buttons become
    // CTRL+ALT+D and CTRL+ALT+F.
    int fallbackIndex = 0;
    for (const Grab& grab : tracker_.shortcuts()) {
        const PortalKeyTable::Trigger trigger = grab.kind == Grab::Kind::key
            ? PortalKeyTable::preferredTrigger(grab.code, grab.modifiers, fallbackIndex)
            : PortalKeyTable::mouseButtonTrigger(fallbackIndex);
        if (!trigger.isExact) {
            ++fallbackIndex;
            qCInfo(log::hotkey).noquote()
                << QStringLiteral("%1 cannot be a desktop shortcut as bound; offering %2 instead")
                       .arg(grab.label, trigger.text);
        }
        shortcuts.append({ PortalShortcutTracker::shortcutId(grab), grab.label, trigger.text });
        ids.append(shortcuts.back().id);
    }
    if (fallbackIndex > 0)
        qCInfo(log::hotkey).noquote() << PortalKeyTable::inexpressibleTriggersNote();

    const QString token = QString::fromLatin1(sessionToken);
    // The member is emptied before the wait, so late signals of the old session no longer match
    // and are ignored.
    auto lettingGo = letGoOfShortcutSession(std::exchange(shortcutSession_, {}));
    co_await lettingGo;
    auto forgetting = kde_.forgetShortcutsOtherThan(token, ids);
    co_await forgetting;
    // Asked before createSession, because creating the session also makes the component and the
    // answer would then be no.
    auto checking = kde_.isShortcutComponentMissing(token);
    const bool makeTwice = co_await checking;
    // On a first run the session is made once more (see KdePortalQuirks);
    // only the last one is ours to report.
    QString session;
    // With two rounds, the second lets go of the session the first created and makes it anew under
    // the same name. In the first round the handle is still empty.
    for (int round = makeTwice ? 2 : 1; round > 0; --round) {
        auto lettingGoOfFirst = letGoOfShortcutSession(std::exchange(session, {}));
        co_await lettingGoOfFirst;
        if (generation != generation_)
            co_return;
        auto creating = shortcuts_.createSession(token, shortcuts);
        session = co_await creating;
        if (generation != generation_)
            co_return;
        if (session.isEmpty()) {
            qCCritical(log::hotkey).noquote() << QStringLiteral(
                "the desktop refused the global shortcuts — dictation shortcuts do not work in this session");
            co_return;
        }
    }
    // Set only after the last round, so until then isReady stays false and signals are ignored.
    shortcutSession_ = session;
    qCInfo(log::hotkey).noquote() << QStringLiteral("desktop shortcuts registered");
}

QCoro::Task<> PortalHotkeySource::letGoOfShortcutSession(QString handle)
{
    auto closing = shortcuts_.closeSession(handle);
    co_await closing;
    // The session of a portal that ended, or of an earlier run of ours, may
    // still hold the fixed name at the backend.
    auto releasing = kde_.releaseSession(DesktopPortal::sessionHandleFor(QString::fromLatin1(sessionToken)));
    co_await releasing;
}

QCoro::Task<> PortalHotkeySource::startKeyboard(int generation)
{
    const QString token = QString::fromLatin1(keyboardToken);
    auto releasing = kde_.releaseSession(DesktopPortal::sessionHandleFor(token));
    co_await releasing;
    if (generation != generation_)
        co_return;
    auto starting = remote_.startKeyboardSession(token);
    const RemoteDesktopPortal::KeyboardSession session = co_await starting;
    if (generation != generation_)
        co_return;
    remoteSession_ = session.handle;
    remoteStarted_ = session.isStarted;
    // Cleared only by a session that started; after a failed start, further pastes stay quiet in
    // the log.
    reportedNoKeyboard_ = reportedNoKeyboard_ && !remoteStarted_;
}

void PortalHotkeySource::postKeys(const std::vector<KeyStroke>& strokes)
{
    if (!remoteStarted_ || remoteSession_.isEmpty()) {
        // Once until the session is back, not at every paste.
        if (!reportedNoKeyboard_)
            qCCritical(log::delivery).noquote()
                << QStringLiteral("no keyboard session with the desktop — keys not sent");
        reportedNoKeyboard_ = true;
        return;
    }
    // A stroke without an evdev code is left out, and the others are still queued in order.
    for (const KeyStroke& stroke : strokes)
        if (const std::optional<std::uint32_t> evdev = PortalKeyTable::evdevCodeForKeyCode(stroke.code))
            keys_.push_back({ *evdev, stroke.pressed });
    // One sender drains the queue. If it is already running it reaches the new strokes after the
    // older ones, so two pastes cannot mix.
    if (!sendingKeys_) {
        sendingKeys_ = true;
        auto sending = sendKeys(generation_);
    }
}

QCoro::Task<> PortalHotkeySource::sendKeys(int generation)
{
    // One after the other: the portal does not keep the order of calls still
    // in flight, and Ctrl arriving after V is no paste.
    while (generation == generation_ && !keys_.empty()) {
        // Copied and removed before the wait, during which endGeneration may empty the queue.
        const Key key = keys_.front();
        keys_.pop_front();
        auto notifying = remote_.notifyKey(remoteSession_, key.evdevCode, key.pressed);
        co_await notifying;
    }
    if (generation == generation_)
        sendingKeys_ = false;
}

void PortalHotkeySource::shortcutSignal(const QString& session, const QString& id, bool activated)
{
    // Without the empty test, a signal with an unreadable session path would match while no
    // shortcut session exists.
    if (session.isEmpty() || session != shortcutSession_)
        return;
    if (activated) {
        emitEvent(tracker_.activated(id));
        return;
    }
    emitEvent(tracker_.deactivated(id));
    // Tested after the tracker has taken in the release, so the waiting change is applied when the
    // last held shortcut comes up.
    if (pendingGrabs_ && !tracker_.isAnyHeld()) {
        // A copy is needed because setGrabs resets pendingGrabs_ before it has finished reading
        // its argument.
        const std::vector<Grab> grabs = *pendingGrabs_;
        setGrabs(grabs);
    }
}

void PortalHotkeySource::emitEvent(const std::optional<Event>& event)
{
    if (event && onEvent)
        onEvent(*event);
}
} // namespace mivato
