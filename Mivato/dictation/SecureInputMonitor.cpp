#include "dictation/SecureInputMonitor.h"

#include "base/Localized.h"
#include "base/Log.h"

#include <chrono>

namespace mivato {
SecureInputMonitor::SecureInputMonitor(std::function<bool()> isActive, std::function<double()> uptime, QObject* parent)
    : QObject(parent)
    , isActive_(std::move(isActive))
    , uptime_(std::move(uptime))
{
    if (!uptime_)
        uptime_
            = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    timer_.setInterval(pollIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &SecureInputMonitor::poll);
}

void SecureInputMonitor::start()
{
    timer_.start();
    poll();
}

void SecureInputMonitor::poll()
{
    const bool active = isActive_ && isActive_();
    const std::optional<SecureInputState> change = tracker_.observe(active, std::nullopt, uptime_());
    if (!change)
        return;
    if (!change->isActive)
        qCInfo(log::secureInput).noquote() << QStringLiteral("secure input released");
    else
        qCInfo(log::secureInput).noquote() << QStringLiteral("secure input held by ")
                + change->blamedProcess.value_or(QStringLiteral("an unidentified process"));
    if (onStateChange)
        onStateChange(*change);
}

std::optional<QString> SecureInputMonitor::explanation(const SecureInputState& state, bool usesOnlyModifierTriggers)
{
    if (!state.isActive)
        return std::nullopt;
    const QString holder = state.blamedProcess ? Localized::string("“%@” is holding it.", { *state.blamedProcess })
                                               : Localized::string("An app is holding it.");
    // The shortcuts are watched through RECORD, which sees every key whoever
    // holds the keyboard, so they still fire; typed and pasted keys go to the
    // holder alone. Each text is whole, so a language may place the holder
    // sentence and its spacing as its grammar wants.
    if (!usesOnlyModifierTriggers)
        return Localized::string("Another app has taken the keyboard, so keystrokes reach only that app. %@ Your "
                                 "dictation shortcut still starts a recording, but the text will not paste until it "
                                 "lets go of the keyboard.",
            { holder });
    return Localized::string("Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation "
                             "still starts from your modifier shortcut, but the text will not paste until it lets go "
                             "of the keyboard.",
        { holder });
}
} // namespace mivato
