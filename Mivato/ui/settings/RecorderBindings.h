#pragma once
// The shortcut bindings of all actions as the recorder rows of a section read
// and write them. A row writes the whole value; the owner stores what was
// written and re-binds the global shortcuts. A value that changed elsewhere
// (the stored preference) comes in through `replace`, which the rows show
// without counting it as a write.
//
//     RecorderBindings bindings(prefs.shortcutBindings());
//     connect(&bindings, &RecorderBindings::written, this, [&](const ShortcutBindings& value) {
//         prefs.setShortcutBindings(value);
//         onHotkeyChanged();
//     });
//
// GUI thread only.
#include "settings/ShortcutBindings.h"

#include <QObject>

namespace mivato {
class RecorderBindings : public QObject {
    Q_OBJECT
public:
    explicit RecorderBindings(ShortcutBindings value = {}, QObject* parent = nullptr);

    const ShortcutBindings& value() const { return value_; }
    // A row's write: `written`, then `changed`, even when the value is the same.
    void write(ShortcutBindings value);
    // From outside the rows: `changed` when the value differs.
    void replace(ShortcutBindings value);

signals:
    void written(const mivato::ShortcutBindings& value);
    void changed();

private:
    ShortcutBindings value_;
};
} // namespace mivato
