#pragma once
// One line of a glass icon menu: an item with its title, an optional symbol
// and what it does, or a separator. Titles are shown exactly as given
// (already localised by the caller).
#include <QString>
#include <functional>
#include <optional>

namespace mivato {
struct GlassMenuEntry {
    enum class Kind { item, separator };

    static GlassMenuEntry item(QString title, std::optional<QString> systemImage, std::function<void()> action)
    {
        return { Kind::item, std::move(title), std::move(systemImage), std::move(action) };
    }
    static GlassMenuEntry separator() { return { Kind::separator, {}, std::nullopt, {} }; }

    Kind kind = Kind::separator;
    QString title;
    std::optional<QString> systemImage;
    std::function<void()> action;
};
} // namespace mivato
