// The focus ring of the kit's buttons: Tab puts it on, a click does not.
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassCapsuleButton.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// Focus needs an active window; a platform of its own keeps this process off
// the shared display, where another test's window may take the activation.
const bool offscreenPlatform = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();
} // namespace

TEST(KitButtonFocus, OnlyTheKeyboardsFocusIsRinged)
{
    QWidget window;
    auto* first = new GhostButton(QStringLiteral("First"), GhostButton::Emphasis::quiet, &window);
    auto* second = new GlassCapsuleButton(QStringLiteral("Second"), GlassCapsuleButton::Emphasis::quiet, &window);
    first->setFocusPolicy(Qt::StrongFocus);
    second->setFocusPolicy(Qt::StrongFocus);
    second->move(0, 60);
    second->resize(second->sizeHint());
    window.resize(200, 120);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QImage plain = second->grab().toImage();

    second->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->grab().toImage(), plain) << "a click gives no ring";
    first->setFocus(Qt::MouseFocusReason);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_NE(second->grab().toImage(), plain) << "Tab rings the button";
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(second->grab().toImage(), plain) << "the ring goes with the focus";
}
