#pragma once
// The line a test window prints for a key that reaches it, so tests read what
// a target application really received:
//     key press 0xffeb ctrl         keysym in hex, then the held modifiers or "-"
//     key repeat 0x61 -             an autorepeated press
//     key release 0x76 ctrl+super
#include <QKeyEvent>
#include <QStringList>

namespace mivato::test {
inline QString modifierText(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    if (modifiers & Qt::ControlModifier)
        names << QStringLiteral("ctrl");
    if (modifiers & Qt::AltModifier)
        names << QStringLiteral("alt");
    if (modifiers & Qt::ShiftModifier)
        names << QStringLiteral("shift");
    if (modifiers & Qt::MetaModifier)
        names << QStringLiteral("super");
    return names.isEmpty() ? QStringLiteral("-") : names.join(QLatin1Char('+'));
}

inline QString keyEventLine(const QKeyEvent& key)
{
    const QString kind = key.type() == QEvent::KeyRelease ? QStringLiteral("release")
        : key.isAutoRepeat()                              ? QStringLiteral("repeat")
                                                          : QStringLiteral("press");
    return QStringLiteral("key %1 0x%2 %3")
        .arg(kind, QString::number(key.nativeVirtualKey(), 16), modifierText(key.modifiers()));
}
} // namespace mivato::test
