#pragma once
// The one recording place that the shortcut rows of a section share: the
// action whose row is listening for keys, none while no row records. A row
// that starts recording takes the slot, and the row that held it stops.
// The owner watches it too: global shortcuts stay off while a row records.
//
//     RecordingSlot slot;
//     connect(&slot, &RecordingSlot::changed, this, [&] { setShortcutRecording(slot.action().has_value()); });
//
// GUI thread only.
#include "settings/ShortcutAction.h"

#include <QObject>
#include <optional>

namespace mivato {
class RecordingSlot : public QObject {
    Q_OBJECT
public:
    explicit RecordingSlot(QObject* parent = nullptr);

    const std::optional<ShortcutAction>& action() const { return action_; }
    // Emits `changed` after the change; a value equal to the present one changes nothing.
    void set(std::optional<ShortcutAction> action);

signals:
    void changed();

private:
    std::optional<ShortcutAction> action_;
};
} // namespace mivato
