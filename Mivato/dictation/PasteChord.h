#pragma once
// The keys that paste into the target application. Ctrl+V everywhere but in
// terminals, where Ctrl+V types a literal control character: most paste the
// clipboard with Ctrl+Shift+V, xterm and urxvt paste the primary selection with
// Shift+Insert. The terminal is known by its window's WM_CLASS (instance or
// class, any case); where the target is unknown (Wayland) it is Ctrl+V.
//
//     const PasteChord chord = PasteChord::forTarget(target);
//     clipboard.promise(provider, chord.selections);
//     monitor.postKeys(chord.strokes());
#include "platform/input/HotkeyEventSource.h"
#include "platform/input/PasteClipboard.h"
#include "platform/input/TargetApplication.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mivato {
struct PasteChord {
    enum class Keys { controlV, controlShiftV, shiftInsert };

    Keys keys = Keys::controlV;
    // Where the target reads the text from.
    PasteClipboard::Selections selections = PasteClipboard::Selections::clipboard;

    // The presses and releases, modifiers first and released last.
    std::vector<HotkeyEventSource::KeyStroke> strokes() const;
    // "Ctrl+V", for logs.
    QString description() const;

    static PasteChord forTarget(const std::optional<TargetApplication>& target);

    friend bool operator==(const PasteChord&, const PasteChord&) = default;
};

// Terminal emulators by WM_CLASS name, and the keys that paste in each.
struct TerminalPasteRule {
    std::string_view windowClass;
    PasteChord::Keys keys;
};
extern const std::vector<TerminalPasteRule> terminalPasteRules;
} // namespace mivato
