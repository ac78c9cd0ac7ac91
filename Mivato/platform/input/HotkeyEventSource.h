#pragma once
// Where the global shortcuts' key and button events come from: the events of
// the whole desktop, in order, with keys already in the stored key-code space;
// passive grabs that keep bound keys from the front application; a way to post
// keys that neither a grab catches nor the shortcut logic sees; and the probe
// that tells whether a key or button is still held.
//
//     source.onEvent = [&](const HotkeyEventSource::Event& e) { ... };   // GUI thread
//     if (auto failure = source.open()) ...                               // not watching
//     source.setGrabs({ { Grab::Kind::key, 54, std::nullopt, "toggleRecording" } });
//     source.postKeys({ { 59, true }, { 9, true }, { 9, false }, { 59, false } });  // Ctrl+V
//     source.close();
//
// Thread rule: every member is called on the GUI thread, and the callbacks are
// invoked there, one event at a time, in the order the server saw them.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mivato {
class HotkeyEventSource {
public:
    struct Event {
        enum class Type { keyPress, keyRelease, buttonPress, buttonRelease };
        Type type = Type::keyPress;
        // Stored key code or stored mouse-button number; -1 when the key or
        // button has none (such an event never matches a shortcut).
        std::int64_t code = -1;
        // Counted modifier flags (Shift, Control, Alt, Super) held at the event.
        std::uint64_t modifiers = 0;
        // A key press of a key that is already down.
        bool isAutorepeat = false;
        // One of the source's own posted keys: it must not be fed anywhere.
        bool isPosted = false;

        bool isKey() const { return type == Type::keyPress || type == Type::keyRelease; }
        bool isPress() const { return type == Type::keyPress || type == Type::buttonPress; }
    };

    struct Grab {
        enum class Kind { key, button };
        Kind kind = Kind::key;
        std::int64_t code = 0; // stored key code or stored mouse-button number
        // Exactly these counted modifiers; none: whatever modifiers are held.
        std::optional<std::uint64_t> modifiers;
        QString label; // names the binding when the server refuses the grab

        friend bool operator==(const Grab&, const Grab&) = default;
    };

    struct KeyStroke {
        std::int64_t code = 0; // stored key code
        bool pressed = true;
    };

    enum class OpenFailure {
        noInputAccess, // no display, or it cannot watch or send keys
        watchUnavailable, // the watching context could not be made
    };

    // A stored event of the desktop.
    std::function<void(const Event&)> onEvent;
    // The server refused a grab because another program holds it.
    std::function<void(const Grab&)> onGrabRefused;

    virtual ~HotkeyEventSource() = default;

    // Connects and starts watching; none on success. Opening an open source
    // closes it first.
    virtual std::optional<OpenFailure> open() = 0;
    // Stops watching and releases every grab; nothing happens when closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // False once a connection of an open source broke.
    virtual bool isAlive() const = 0;

    // Replaces the set of grabs; a grab already held stays untouched.
    virtual void setGrabs(const std::vector<Grab>& grabs) = 0;
    // Posts the key strokes to the focused window. Grabs that would catch them
    // are lifted meanwhile (an active grab of a held shortcut key included),
    // and their events arrive marked `isPosted`.
    virtual void postKeys(const std::vector<KeyStroke>& strokes) = 0;
    // Whether a key the user holds would ride along with posted keys: a
    // modifier (Shift, Ctrl, Alt, Super, AltGr) or a shortcut key still down.
    // The desktop adds held modifiers to every key it delivers, so Super+Ctrl+V
    // would reach the target instead of Ctrl+V.
    virtual bool areKeysHeld() = 0;

    // The probe of a held shortcut: whether the key or button is down now.
    virtual bool isKeyDown(std::int64_t code) = 0;
    virtual bool isButtonDown(std::int64_t number) = 0;

    // Whether another program holds the whole keyboard (an active grab of
    // another client). The source's own grabs, active while a shortcut key is
    // held, do not count. False when closed.
    virtual bool isForeignKeyboardGrabActive() = 0;
};
} // namespace mivato
