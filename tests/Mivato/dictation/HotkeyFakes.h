/*
 * Lets a test drive hotkey code without a real input device or real time. The source answers its
 * queries from a Shared block that the test holds too, so the test can change key, grab and
 * liveness state and read the requested grabs after handing the source to its new owner. The clock
 * stands still until the test advances it.
 */
#pragma once
// Scripted stand-ins for the hotkey monitor's event source and clock.
#include "dictation/HotkeyClock.h"
#include "platform/input/HotkeyEventSource.h"

#include <map>
#include <set>

namespace mivato::test {
class FakeHotkeySource final : public HotkeyEventSource {
public:
    struct Shared {
        std::optional<OpenFailure> failure;
        bool open = false;
        bool alive = true;
        int openCount = 0;
        std::vector<Grab> grabs;
        std::set<std::int64_t> keysDown;
        std::set<std::int64_t> buttonsDown;
        std::vector<KeyStroke> posted;
        bool foreignGrab = false;
    };

    explicit FakeHotkeySource(std::shared_ptr<Shared> shared)
        : shared_(std::move(shared))
    {
    }

    std::optional<OpenFailure> open() override;
    void close() override;
    bool isOpen() const override { return shared_->open; }
    bool isAlive() const override { return shared_->alive; }
    // Replaces the whole list, so the test sees the grabs of the last call and not a history.
    void setGrabs(const std::vector<Grab>& grabs) override { shared_->grabs = grabs; }
    void postKeys(const std::vector<KeyStroke>& strokes) override;
    // Looks at keysDown alone, so a held mouse button does not count as a held key.
    bool areKeysHeld() override { return !shared_->keysDown.empty(); }
    bool isKeyDown(std::int64_t code) override { return shared_->keysDown.contains(code); }
    bool isButtonDown(std::int64_t number) override { return shared_->buttonsDown.contains(number); }
    bool isForeignKeyboardGrabActive() override { return shared_->foreignGrab; }

    void deliver(const Event& event) const;

private:
    std::shared_ptr<Shared> shared_;
};

class ManualClock final : public HotkeyClock {
public:
    double now() override { return now_; }
    TimerId startTimer(double seconds, bool repeating, std::function<void()> fire) override;
    // Erasing an id that is unknown or already stopped does nothing.
    void stopTimer(TimerId id) override { timers_.erase(id); }

    // Moves the clock forward, firing every timer that falls due, in order.
    void advance(double seconds);
    std::size_t runningTimers() const { return timers_.size(); }

private:
    struct Timer {
        double due;
        double interval;
        bool repeating;
        std::function<void()> fire;
    };
    double now_ = 1000.0;
    TimerId nextId_ = 1;
    // Iteration follows the ids, not the due times, so the next timer to fire has to be picked by
    // its due.
    std::map<TimerId, Timer> timers_;
};

HotkeyEventSource::Event keyPress(std::int64_t code, std::uint64_t modifiers = 0, bool autorepeat = false);
HotkeyEventSource::Event keyRelease(std::int64_t code, std::uint64_t modifiers = 0);
HotkeyEventSource::Event buttonPress(std::int64_t number);
HotkeyEventSource::Event buttonRelease(std::int64_t number);
} // namespace mivato::test
