/*
 * Stands in for the real event source and clock, so that tests control input and time. The source
 * records opens, grabs and posted strokes in the shared state and hands events straight to
 * onEvent; the clock runs due timers only inside advance.
 */
#include "HotkeyFakes.h"

namespace mivato::test {
std::optional<HotkeyEventSource::OpenFailure> FakeHotkeySource::open()
{
    ++shared_->openCount;
    // A failed open is counted too, but leaves the open and alive flags and the grabs as they
    // were.
    if (shared_->failure)
        return shared_->failure;
    shared_->open = true;
    shared_->alive = true;
    // A new connection starts without grabs, so the ones a test finds after a reopen were made
    // again.
    shared_->grabs.clear();
    return std::nullopt;
}

void FakeHotkeySource::close()
{
    shared_->open = false;
    shared_->grabs.clear();
}

void FakeHotkeySource::postKeys(const std::vector<KeyStroke>& strokes)
{
    shared_->posted.insert(shared_->posted.end(), strokes.begin(), strokes.end());
    for (const KeyStroke& stroke : strokes) {
        Event event;
        event.type = stroke.pressed ? Event::Type::keyPress : Event::Type::keyRelease;
        event.code = stroke.code;
        event.isPosted = true;
        deliver(event);
    }
}

void FakeHotkeySource::deliver(const Event& event) const
{
    if (onEvent)
        onEvent(event);
}

HotkeyClock::TimerId ManualClock::startTimer(double seconds, bool repeating, std::function<void()> fire)
{
    const TimerId id = nextId_++;
    timers_[id] = { now_ + seconds, seconds, repeating, std::move(fire) };
    return id;
}

// Fires due timers in time order, stepping now_ to each one: a 0.25 s repeating timer fires twice
// in advance(0.5). Timers started by a callback also run if they fall due before the target.
void ManualClock::advance(double seconds)
{
    const double target = now_ + seconds;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // The small tolerance keeps rounding in summed times from missing a timer due exactly
            // at the target.
            if (it->second.due <= target + 1e-9 && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == timers_.end())
            break;
        now_ = std::max(now_, next->second.due);
        const TimerId id = next->first;
        // Copied, and the timer rescheduled or erased, before the call, because the callback may
        // start or cancel timers and invalidate the iterator.
        std::function<void()> fire = next->second.fire;
        if (next->second.repeating)
            next->second.due += next->second.interval;
        else
            timers_.erase(next);
        fire();
        (void)id;
    }
    now_ = target;
}

namespace {
HotkeyEventSource::Event make(HotkeyEventSource::Event::Type type, std::int64_t code, std::uint64_t modifiers)
{
    HotkeyEventSource::Event event;
    event.type = type;
    event.code = code;
    event.modifiers = modifiers;
    return event;
}
} // namespace

HotkeyEventSource::Event keyPress(std::int64_t code, std::uint64_t modifiers, bool autorepeat)
{
    auto event = make(HotkeyEventSource::Event::Type::keyPress, code, modifiers);
    event.isAutorepeat = autorepeat;
    return event;
}
HotkeyEventSource::Event keyRelease(std::int64_t code, std::uint64_t modifiers)
{
    return make(HotkeyEventSource::Event::Type::keyRelease, code, modifiers);
}
HotkeyEventSource::Event buttonPress(std::int64_t number)
{
    return make(HotkeyEventSource::Event::Type::buttonPress, number, 0);
}
HotkeyEventSource::Event buttonRelease(std::int64_t number)
{
    return make(HotkeyEventSource::Event::Type::buttonRelease, number, 0);
}
} // namespace mivato::test
