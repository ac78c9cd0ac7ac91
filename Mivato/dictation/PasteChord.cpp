/*
 * Chooses the paste keys for a target window and spells them out as key strokes. forTarget looks
 * the window's names up in terminalPasteRules and returns a chord that pairs the keys with the
 * selections the text must be offered on. strokes and description then turn that chord into events
 * to post and a name for logs; both treat Ctrl+V as the fallback.
 */
#include "dictation/PasteChord.h"

#include "platform/input/X11KeyTable.h"

namespace mivato {
namespace {
// Stored key codes: left Control, left Shift, and Insert (where a Mac
// keyboard has Help).
constexpr std::int64_t controlKeyCode = 59;
constexpr std::int64_t shiftKeyCode = 56;
constexpr std::int64_t insertKeyCode = 114;

bool sameName(std::string_view rule, const QString& name)
{
    // An empty window name matches no rule. The size is passed along because a string_view need
    // not end in a null character. Case is ignored, so "XTerm" matches "xterm".
    return !name.isEmpty()
        && QString::compare(QLatin1String(rule.data(), qsizetype(rule.size())), name, Qt::CaseInsensitive) == 0;
}
} // namespace

// Names are compared whole, not by prefix, so gnome-terminal and gnome-terminal-server each need
// an entry. The first matching rule wins.
const std::vector<TerminalPasteRule> terminalPasteRules {
    // VTE-based
    { "gnome-terminal-server", PasteChord::Keys::controlShiftV },
    { "gnome-terminal", PasteChord::Keys::controlShiftV },
    { "kgx", PasteChord::Keys::controlShiftV },
    { "ptyxis", PasteChord::Keys::controlShiftV },
    { "xfce4-terminal", PasteChord::Keys::controlShiftV },
    { "lxterminal", PasteChord::Keys::controlShiftV },
    { "mate-terminal", PasteChord::Keys::controlShiftV },
    { "tilix", PasteChord::Keys::controlShiftV },
    { "terminator", PasteChord::Keys::controlShiftV },
    { "guake", PasteChord::Keys::controlShiftV },
    { "sakura", PasteChord::Keys::controlShiftV },
    { "roxterm", PasteChord::Keys::controlShiftV },
    // Qt-based and others with their own renderer
    { "konsole", PasteChord::Keys::controlShiftV },
    { "yakuake", PasteChord::Keys::controlShiftV },
    { "qterminal", PasteChord::Keys::controlShiftV },
    { "alacritty", PasteChord::Keys::controlShiftV },
    { "kitty", PasteChord::Keys::controlShiftV },
    { "org.wezfurlong.wezterm", PasteChord::Keys::controlShiftV },
    { "terminology", PasteChord::Keys::controlShiftV },
    { "st-256color", PasteChord::Keys::controlShiftV },
    // Shift+Insert pastes the primary selection
    { "xterm", PasteChord::Keys::shiftInsert },
    { "uxterm", PasteChord::Keys::shiftInsert },
    { "urxvt", PasteChord::Keys::shiftInsert },
    { "rxvt", PasteChord::Keys::shiftInsert },
};

std::vector<HotkeyEventSource::KeyStroke> PasteChord::strokes() const
{
    switch (keys) {
    case Keys::controlV:
        break;
    case Keys::controlShiftV:
        // Six strokes: each press has its release, in mirrored order, so V goes down and up while
        // both modifiers are held and no key is left pressed.
        return { { controlKeyCode, true }, { shiftKeyCode, true }, { X11KeyTable::vKeyCode, true },
            { X11KeyTable::vKeyCode, false }, { shiftKeyCode, false }, { controlKeyCode, false } };
    case Keys::shiftInsert:
        return { { shiftKeyCode, true }, { insertKeyCode, true }, { insertKeyCode, false }, { shiftKeyCode, false } };
    }
    return { { controlKeyCode, true }, { X11KeyTable::vKeyCode, true }, { X11KeyTable::vKeyCode, false },
        { controlKeyCode, false } };
}

QString PasteChord::description() const
{
    switch (keys) {
    case Keys::controlV:
        break;
    case Keys::controlShiftV:
        return QStringLiteral("Ctrl+Shift+V");
    case Keys::shiftInsert:
        return QStringLiteral("Shift+Insert");
    }
    return QStringLiteral("Ctrl+V");
}

PasteChord PasteChord::forTarget(const std::optional<TargetApplication>& target)
{
    if (!target)
        return {};
    for (const TerminalPasteRule& rule : terminalPasteRules) {
        // Either of the window's two names is enough to match; the rule is skipped only when both
        // differ.
        if (!sameName(rule.windowClass, target->windowInstance) && !sameName(rule.windowClass, target->windowClass))
            continue;
        // The primary selection is what Shift+Insert reads; the clipboard is
        // offered too, so the paste is proven by whichever the target takes.
        return { rule.keys,
            rule.keys == Keys::shiftInsert ? PasteClipboard::Selections::clipboardAndPrimary
                                           : PasteClipboard::Selections::clipboard };
    }
    // A window without a rule gets the member defaults, Ctrl+V with the clipboard, just like an
    // unknown target.
    return {};
}
} // namespace mivato
