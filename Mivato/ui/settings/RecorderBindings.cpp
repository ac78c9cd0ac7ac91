/*
 * Stores one set of bindings and announces it; both setters assign before they emit, so a slot
 * that reads the value back sees the new one.
 */
#include "ui/settings/RecorderBindings.h"

namespace mivato {
RecorderBindings::RecorderBindings(ShortcutBindings value, QObject* parent)
    : QObject(parent)
    , value_(std::move(value))
{
}

void RecorderBindings::write(ShortcutBindings value)
{
    value_ = std::move(value);
    emit written(value_);
    emit changed();
}

void RecorderBindings::replace(ShortcutBindings value)
{
    if (value == value_)
        return;
    value_ = std::move(value);
    emit changed();
}
} // namespace mivato
