// The painted switch: a real widget driven by pointer and keyboard events.
#include "ui/kit/KitSwitch.h"

#include "KitTestSupport.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;

TEST(KitSwitchTest, ClickAndSpaceToggleItAndTheKnobFollowsEveryChange)
{
    QWidget window;
    auto* toggle = new KitSwitch(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);

    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    QTest::keyClick(toggle, Qt::Key_Space);
    ASSERT_EQ(toggled.count(), 3);
    EXPECT_EQ(toggled.at(0).at(0).toBool(), true);
    EXPECT_EQ(toggled.at(1).at(0).toBool(), false);
    EXPECT_TRUE(toggle->isChecked());
    // The slide ends with the knob on the side of the value, also after a change made in code.
    EXPECT_TRUE(QTest::qWaitFor([&] { return toggle->knobPosition() == 1.0; }));
    toggle->setChecked(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return toggle->knobPosition() == 0.0; }));

    // Hidden, a change lands at once; there is nothing to animate.
    KitSwitch hidden;
    hidden.setChecked(true);
    EXPECT_EQ(hidden.knobPosition(), 1.0);
}

TEST(KitSwitchTest, DisabledItIgnoresInputFadesAndKeepsItsValue)
{
    QWidget window;
    auto* toggle = new KitSwitch(&window);
    toggle->setChecked(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    toggle->setEnabled(false);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->opacity(), 0.4);
    toggle->setEnabled(true);
    EXPECT_EQ(toggle->opacity(), 1.0);
}

TEST(KitSwitchTest, AssistiveTechnologySeesACheckableButtonWithItsNameAndValue)
{
    QWidget window;
    auto* toggle = new KitSwitch(&window);
    toggle->setAccessibleName(QStringLiteral("Expose tools to agents"));
    window.show();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->text(QAccessible::Name), "Expose tools to agents");
    EXPECT_TRUE(access->state().checkable);
    EXPECT_FALSE(access->state().checked);
    toggle->setChecked(true);
    EXPECT_TRUE(access->state().checked);
    // Its one action toggles it, as a click would.
    ASSERT_TRUE(access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(toggle->isChecked());
}

TEST(KitSwitchTest, OnItPaintsTheAccentAndOffTheControlFill)
{
    KitSwitch toggle;
    toggle.resize(toggle.sizeHint());
    const QPoint trackSpot(6, toggle.height() / 2); // left of the knob when on
    const QImage off = test::renderTransparent(toggle);
    toggle.setChecked(true);
    const QImage on = test::renderTransparent(toggle);
    const QPoint knobSpotOff(toggle.width() - 8, toggle.height() / 2);
    EXPECT_NE(off.pixelColor(trackSpot), on.pixelColor(trackSpot));
    EXPECT_NE(off.pixelColor(knobSpotOff), on.pixelColor(knobSpotOff));
}
