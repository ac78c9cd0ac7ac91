#pragma once
// Keeps a top-level window in the colour scheme the user chose under
// "appearance": light, dark, or the desktop's own look for "system" (a missing
// or unknown value is dark). It follows the desktop's look, the application
// becoming active and every preference change; the store may report changes
// from any thread, and they are handled on the GUI thread.
//
//     new AdaptiveColorScheme(window, store, darkness, window); // lives as long as the window
//
// GUI thread only.
#include "settings/AppearanceSetting.h"
#include "settings/PreferenceStore.h"
#include "ui/kit/ColorScheme.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace mivato {
class SystemDarkness;

class AdaptiveColorScheme : public QObject {
    Q_OBJECT
public:
    AdaptiveColorScheme(QWidget* window, PreferenceStore& store, SystemDarkness& darkness, QObject* parent = nullptr);

    static ColorScheme schemeFor(AppearanceSetting setting, bool systemIsDark);

    AppearanceSetting setting() const { return setting_; }
    bool systemIsDark() const { return systemIsDark_; }
    ColorScheme scheme() const { return schemeFor(setting_, systemIsDark_); }

private:
    void apply();

    QPointer<QWidget> window_;
    PreferenceStore* store_;
    SystemDarkness* darkness_;
    bool systemIsDark_;
    AppearanceSetting setting_;
};
} // namespace mivato
