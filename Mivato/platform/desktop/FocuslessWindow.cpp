#include "platform/desktop/FocuslessWindow.h"

#include "plasma-shell-client-protocol.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <optional>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

namespace mivato {
namespace {
// KDE's shell, bound once. The binding runs on an event queue of its own, so
// the round trip dispatches none of the events Qt's own objects wait for.
org_kde_plasma_shell* plasmaShell(wl_display* display)
{
    static org_kde_plasma_shell* shell = nullptr;
    static bool looked = false;
    if (looked)
        return shell;
    looked = true;
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    static const wl_registry_listener listener {
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            if (std::strcmp(interface, org_kde_plasma_shell_interface.name) == 0)
                // Version 5 brings set_skip_switcher.
                *static_cast<org_kde_plasma_shell**>(data) = static_cast<org_kde_plasma_shell*>(
                    wl_registry_bind(registry, name, &org_kde_plasma_shell_interface, std::min(version, 5u)));
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry_add_listener(registry, &listener, &shell);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    // The queue stays: the shell and its surfaces live on it, and they are
    // sent no event this program listens to.
    return shell;
}

// Follows one window's surfaces and gives each the role.
class PlasmaRole final : public QObject {
    Q_OBJECT
public:
    PlasmaRole(QWindow& window, org_kde_plasma_shell* shell)
        : QObject(&window)
        , window_(window)
        , shell_(shell)
    {
    }
    ~PlasmaRole() override { surfaceDestroyed(); }

    void place(QPoint topLeft)
    {
        position_ = topLeft;
        if (role_)
            org_kde_plasma_surface_set_position(role_, topLeft.x(), topLeft.y());
    }

public Q_SLOTS:
    void surfaceCreated()
    {
        surfaceDestroyed();
        auto* surface = static_cast<wl_surface*>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", &window_));
        if (!surface)
            return;
        role_ = org_kde_plasma_shell_get_surface(shell_, surface);
        org_kde_plasma_surface_set_role(role_, ORG_KDE_PLASMA_SURFACE_ROLE_ONSCREENDISPLAY);
        org_kde_plasma_surface_set_skip_taskbar(role_, 1);
        if (org_kde_plasma_surface_get_version(role_) >= ORG_KDE_PLASMA_SURFACE_SET_SKIP_SWITCHER_SINCE_VERSION)
            org_kde_plasma_surface_set_skip_switcher(role_, 1);
        if (position_)
            place(*position_);
    }
    void surfaceDestroyed()
    {
        if (role_)
            org_kde_plasma_surface_destroy(role_);
        role_ = nullptr;
    }

private:
    QWindow& window_;
    org_kde_plasma_shell* shell_;
    org_kde_plasma_surface* role_ = nullptr;
    // Qt keeps no position of a Wayland window; each new surface is told again.
    std::optional<QPoint> position_;
};
} // namespace

void keepOutOfFocus(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    window.winId();
    QWindow* handle = window.windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    org_kde_plasma_shell* shell = display ? plasmaShell(display) : nullptr;
    // Qt's Wayland window announces each new surface before it commits it.
    auto* platformWindow = handle ? dynamic_cast<QObject*>(handle->handle()) : nullptr;
    if (!shell || !platformWindow)
        return;
    auto* role = new PlasmaRole(*handle, shell);
    QObject::connect(platformWindow, SIGNAL(wlSurfaceCreated()), role, SLOT(surfaceCreated()), Qt::DirectConnection);
    QObject::connect(
        platformWindow, SIGNAL(wlSurfaceDestroyed()), role, SLOT(surfaceDestroyed()), Qt::DirectConnection);
    role->surfaceCreated();
}

void moveFocuslessWindow(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
    if (QWindow* handle = window.windowHandle())
        if (auto* role = handle->findChild<PlasmaRole*>(QString(), Qt::FindDirectChildrenOnly))
            role->place(topLeft);
}
} // namespace mivato

#include "FocuslessWindow.moc"
