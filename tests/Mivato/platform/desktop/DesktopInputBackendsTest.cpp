/*
 * Runs a table of session descriptions through chooseDesktopInputBackend. The portal backend needs
 * three things at once: a Wayland display name, a session type of wayland in either spelling of
 * the table, and the portals; with one of them missing the answer is X11.
 */
#include "platform/desktop/DesktopInputBackends.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(DesktopInputBackends, ChoosesThePortalsOnlyInAWaylandSessionThatOffersThem)
{
    struct Case {
        const char* waylandDisplay;
        const char* sessionType;
        bool portals;
        DesktopInputBackend expected;
    };
    const std::vector<Case> cases {
        { "wayland-0", "wayland", true, DesktopInputBackend::portal },
        { "wayland-0", "Wayland", true, DesktopInputBackend::portal },
        // GNOME 43 and others without the portals: the X11 backends reach XWayland windows.
        { "wayland-0", "wayland", false, DesktopInputBackend::x11 },
        // An X11 session, or an app started with DISPLAY only.
        { "", "x11", true, DesktopInputBackend::x11 },
        { "", "", false, DesktopInputBackend::x11 },
        { "", "wayland", true, DesktopInputBackend::x11 },
        { "wayland-0", "x11", true, DesktopInputBackend::x11 },
        { "wayland-0", "", true, DesktopInputBackend::x11 },
    };
    // One portals flag fills both of the last two fields, so no row covers a session where the two
    // differ. EXPECT_EQ lets the loop go on after a mismatch, and the streamed values tell which
    // row it was.
    for (const Case& c : cases)
        EXPECT_EQ(chooseDesktopInputBackend({ QString::fromLatin1(c.waylandDisplay), QString::fromLatin1(c.sessionType),
                      c.portals, c.portals }),
            c.expected)
            << c.waylandDisplay << " / " << c.sessionType << " / " << c.portals;
}
