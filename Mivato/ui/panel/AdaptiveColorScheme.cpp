/*
 * Caches two inputs, the user's setting and the desktop's darkness, and derives the scheme from
 * them on demand. Each signal handler refreshes the inputs it concerns and then calls apply(),
 * which hands the result to the window.
 */
#include "ui/panel/AdaptiveColorScheme.h"

#include "settings/AppPreferences.h"
#include "ui/panel/SystemDarkness.h"

#include <QGuiApplication>

namespace mivato {
// The store and the darkness source are kept as plain pointers and must outlive this object; the
// window may go first, since its QPointer then turns null.
AdaptiveColorScheme::AdaptiveColorScheme(
    QWidget* window, PreferenceStore& store, SystemDarkness& darkness, QObject* parent)
    : QObject(parent)
    , window_(window)
    , store_(&store)
    , darkness_(&darkness)
    , systemIsDark_(darkness.isDark())
    , setting_(AppPreferences(store).appearance())
{
    connect(darkness_, &SystemDarkness::changed, this, [this] {
        systemIsDark_ = darkness_->isDark();
        apply();
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            return;
        // Both inputs are read again on activation, which picks up a change that came without a
        // signal.
        systemIsDark_ = darkness_->isDark();
        setting_ = AppPreferences(*store_).appearance();
        apply();
    });
    // Queued: the store signals on whichever thread wrote.
    connect(
        store_, &PreferenceStore::changed, this,
        [this] {
            setting_ = AppPreferences(*store_).appearance();
            apply();
        },
        Qt::QueuedConnection);
    apply();
}

ColorScheme AdaptiveColorScheme::schemeFor(AppearanceSetting setting, bool systemIsDark)
{
    switch (setting) {
    case AppearanceSetting::light:
        return ColorScheme::light;
    case AppearanceSetting::dark:
        return ColorScheme::dark;
    case AppearanceSetting::system:
        // Leaves the switch, so the desktop's look decides below.
        break;
    }
    return systemIsDark ? ColorScheme::dark : ColorScheme::light;
}

void AdaptiveColorScheme::apply()
{
    if (window_)
        setColorScheme(window_, scheme());
}
} // namespace mivato
