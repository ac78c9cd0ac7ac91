// The tray icon's tints and titles, its artwork in each tint, and the menu's
// enabled states and actions; the menu and icons are also rendered to PNG
// for review (build/shell-renders) in light, dark and German.
#include "app/MenuBarIconLogic.h"
#include "app/MenuBarMenu.h"
#include "settings/UpdateChecking.h"
#include "support/LanguageGuard.h"
#include "ui/kit/MivatoTheme.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

using namespace mivato;
using Tint = MenuBarIconLogic::Tint;
using Item = MenuBarMenu::Item;

namespace {
// Stands in for the update controller: canCheck sets the answer the menu gets, and checks counts
// how often a check was started. The other answers are fixed at false, and the automatic setting
// is discarded.
struct FakeUpdates : UpdateChecking {
    bool canCheck = true;
    int checks = 0;
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return false; }
    void setAutomaticallyChecksForUpdates(bool) override { }
    void checkForUpdates() override { ++checks; }
    bool holdsRegularActivation() const override { return false; }
};

// Joins a real menu to plain fields. The callbacks capture this and read the fields when called,
// so a test may change them after construction; for the same reason the fixture must stay at its
// address and not be copied. Actions only append a word to calls, so quitting here ends nothing.
struct MenuFixture {
    bool recording = false;
    bool callRecording = false;
    // Borrowed from the test; null stands for a build or state without an update controller.
    FakeUpdates* updates = nullptr;
    QStringList calls;
    MenuBarMenu menu { {
        .isDictationRecording = [this] { return recording; },
        .isCallRecording = [this] { return callRecording; },
        .updates = [this]() -> UpdateChecking* { return updates; },
        .stopRecording = [this] { calls << "stop"; },
        .stopCallRecording = [this] { calls << "stopCall"; },
        .openMainWindow = [this] { calls << "open"; },
        .quit = [this] { calls << "quit"; },
    } };
};

QString renderDir()
{
    const QString dir = QStringLiteral(MIVATO_BINARY_DIR "/shell-renders");
    // Creates missing parent directories too, and succeeds if the directory is already there.
    QDir().mkpath(dir);
    return dir;
}

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(40, 40, 46));
    palette.setColor(QPalette::WindowText, QColor(236, 236, 240));
    palette.setColor(QPalette::Base, QColor(30, 30, 34));
    palette.setColor(QPalette::Text, QColor(236, 236, 240));
    palette.setColor(QPalette::Button, QColor(52, 52, 60));
    palette.setColor(QPalette::ButtonText, QColor(236, 236, 240));
    palette.setColor(QPalette::Highlight, QColor(110, 90, 230));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // A colour set without a group applies to all groups, so the disabled colours must come after
    // the general ones or they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 128));
    // Styles that etch disabled text draw a second, shifted copy in the Light colour; making it
    // transparent hides that copy on the dark background.
    palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
    return palette;
}

// The colour and alpha of the most opaque pixel: the glyph's own.
QColor glyphColor(const QImage& image)
{
    // Starts fully transparent, which is also the result for an empty or blank image. Antialiased
    // edges have a lower alpha than the glyph's body and so lose to it; among equals the first
    // pixel found stays.
    QColor best(0, 0, 0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > best.alpha())
                best = c;
        }
    return best;
}
} // namespace

TEST(MenuBarIconLogic, TintAndTitleFollowTheDictationBeforeTheCall)
{
    struct Case {
        bool recording, processing, call;
        Tint tint;
        const char* title;
        const char* german;
    };
    // Dictation outranks a call: with recording and call both true, the title is the dictation's.
    // A call alone shares the recording tint but has a title of its own, and the last row is the
    // idle state.
    const Case cases[] = {
        { true, false, false, Tint::recording, "Mivato — recording", "Mivato — Aufnahme läuft" },
        { true, false, true, Tint::recording, "Mivato — recording", "Mivato — Aufnahme läuft" },
        { false, true, false, Tint::processing, "Mivato — transcribing", "Mivato — transkribiert" },
        { false, true, true, Tint::processing, "Mivato — transcribing", "Mivato — transkribiert" },
        { false, false, true, Tint::recording, "Mivato — recording a call", "Mivato — Anruf wird aufgenommen" },
        { false, false, false, Tint::template_, "Mivato", "Mivato" },
    };
    // Taken before the language source is replaced further down.
    test::LanguageGuard guard;
    for (const Case& c : cases) {
        EXPECT_EQ(MenuBarIconLogic::tint(c.recording, c.processing, c.call), c.tint);
        EXPECT_EQ(MenuBarIconLogic::statusTitle(c.recording, c.processing, c.call), QString::fromUtf8(c.title));
    }
    setTestHost(false);
    // The same cases run again for the titles only, as the tint takes no part in the language.
    Localized::setInterfaceLanguageSource([] { return std::optional<QString>("de"); });
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarIconLogic::statusTitle(c.recording, c.processing, c.call), QString::fromUtf8(c.german));
}

TEST(MenuBarIconLogic, DrawsTheArtworkInEachTint)
{
    const QColor text = MenuBarIconLogic::templateColor();
    const auto plain = MenuBarIconLogic::render(Tint::template_, 2);
    const auto recording = MenuBarIconLogic::render(Tint::recording, 2);
    const auto processing = MenuBarIconLogic::render(Tint::processing, 2);
    // All three are optionals and are dereferenced below, so a failed render has to stop the test
    // here.
    ASSERT_TRUE(plain && recording && processing);
    // Sizes are in pixels at the factor 2 passed to render: 18 × 2 = 36 high and 22 × 2 = 44 wide.
    EXPECT_EQ(plain->height(), 36);
    EXPECT_EQ(plain->width(), 44); // 18 points high, the artwork's 22:18 proportions kept
    EXPECT_EQ(glyphColor(*plain).rgb(), text.rgb());
    EXPECT_EQ(glyphColor(*plain).alpha(), 255);
    EXPECT_EQ(glyphColor(*recording).rgb(), MivatoTheme::recordDot().in(ColorScheme::light).rgb());
    // 0.45 × 255 is 114.75, and the tolerance of 3 accepts whole alpha values from 112 to 117.
    EXPECT_NEAR(glyphColor(*processing).alpha(), 0.45 * 255, 3);

    const auto icon = MenuBarIconLogic::statusImage(Tint::recording);
    ASSERT_TRUE(icon.has_value());
    // Equal cache keys mean that the second call returned the same image data and did not draw it
    // again.
    EXPECT_EQ(MenuBarIconLogic::statusImage(Tint::recording)->cacheKey(), icon->cacheKey());

    // Artwork that cannot be found gives an empty result, not a blank image; the fallback checked
    // next must always have something to show.
    EXPECT_FALSE(MenuBarIconLogic::statusImage(Tint::template_, QStringLiteral(":/symbols/missing.svg")).has_value());
    EXPECT_FALSE(MenuBarIconLogic::fallbackImage().isNull());
}

TEST(MenuBarMenu, EnabledStatesFollowTheStateWhenTheMenuIsAboutToShow)
{
    struct Case {
        const char* name;
        bool recording, call, hasUpdates, canCheck;
        bool stop, stopCall, check;
    };
    // The last row has a controller that refuses a check, while the first has none at all; both
    // must leave the update entry disabled.
    const Case cases[] = {
        { "idle, no update controller", false, false, false, false, false, false, false },
        { "recording", true, false, true, true, true, false, true },
        { "call", false, true, true, true, false, true, true },
        { "check in flight", false, false, true, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFixture f;
        FakeUpdates updates;
        updates.canCheck = c.canCheck;
        f.recording = c.recording;
        f.callRecording = c.call;
        f.updates = c.hasUpdates ? &updates : nullptr;
        // The fields were set after the menu was built, so its entries are out of date until this
        // signal makes it read them again. Emitting it stands in for opening the menu.
        emit f.menu.menu()->aboutToShow();
        EXPECT_EQ(f.menu.action(Item::stopRecording)->isEnabled(), c.stop);
        EXPECT_EQ(f.menu.action(Item::stopCallRecording)->isEnabled(), c.stopCall);
        EXPECT_EQ(f.menu.action(Item::checkForUpdates)->isEnabled(), c.check);
        // These three entries stay enabled in every case of the table.
        EXPECT_TRUE(f.menu.action(Item::openMivato)->isEnabled());
        EXPECT_TRUE(f.menu.action(Item::settings)->isEnabled());
        EXPECT_TRUE(f.menu.action(Item::quit)->isEnabled());
    }
}

TEST(MenuBarMenu, ItemsRunTheirActions)
{
    MenuFixture f;
    FakeUpdates updates;
    f.updates = &updates;
    f.recording = true;
    f.callRecording = true;
    // A disabled action ignores trigger(). Both recordings are switched on and the menu refreshed
    // first, so that the two stop entries can run.
    f.menu.refresh();
    for (Item item : { Item::stopRecording, Item::stopCallRecording, Item::openMivato, Item::settings, Item::quit })
        f.menu.action(item)->trigger();
    // "open" appears twice because the settings entry also goes through openMainWindow.
    EXPECT_EQ(f.calls, (QStringList { "stop", "stopCall", "open", "open", "quit" }));
    f.menu.action(Item::checkForUpdates)->trigger();
    EXPECT_EQ(updates.checks, 1);
    // The tray's menu has no window with the focus: a key shown there would do nothing.
    for (QAction* entry : f.menu.menu()->actions())
        EXPECT_TRUE(entry->shortcut().isEmpty()) << entry->text().toStdString();

    // The menu is not refreshed after this, so the entry is still enabled and its handler runs
    // with a null controller.
    f.updates = nullptr; // without a controller the entry does nothing
    f.menu.action(Item::checkForUpdates)->trigger();
    EXPECT_EQ(updates.checks, 1);
}

TEST(MenuBarRender, MenuAndIconsInLightDarkAndGerman)
{
    test::LanguageGuard guard;
    // Read before the first change, as it serves the light variants and is put back at the end.
    const QPalette original = QApplication::palette();
    struct Variant {
        const char* name;
        bool dark;
        const char* language;
    };
    for (const Variant& v : { Variant { "light", false, "en" }, Variant { "dark", true, "en" },
             Variant { "de-dark", true, "de" }, Variant { "de-light", false, "de" } }) {
        setTestHost(false);
        const QString language = QString::fromLatin1(v.language);
        // The language is captured by value because the installed source outlives this pass of the
        // loop.
        Localized::setInterfaceLanguageSource([language] { return std::optional<QString>(language); });
        // Language and palette are both in place before the menu is built below.
        QApplication::setPalette(v.dark ? darkPalette() : original);
        MenuFixture f;
        FakeUpdates updates;
        f.updates = &updates;
        f.recording = true;
        f.menu.refresh();
        QMenu* menu = f.menu.menu();
        // The menu is never shown, so it is given its natural size here before being grabbed.
        menu->adjustSize();
        const QImage shot = menu->grab().toImage();
        EXPECT_GT(shot.width(), 120);
        ASSERT_TRUE(shot.save(renderDir() + QStringLiteral("/tray-menu-%1.png").arg(QLatin1String(v.name))));

        // The three tints side by side on the panel's colour, at twice the size.
        QImage strip(QSize(3 * 56 + 8, 52), QImage::Format_ARGB32_Premultiplied);
        strip.fill(QApplication::palette().color(QPalette::Window));
        QPainter painter(&strip);
        // Each image is 44 by 36 pixels and the step is 56, so they start at 8, 64 and 120 with
        // gaps of 12. The last ends at 164 within the strip's 176, and 8 pixels remain above and
        // below.
        int x = 8;
        for (Tint tint : { Tint::template_, Tint::recording, Tint::processing }) {
            const auto image = MenuBarIconLogic::render(tint, 2);
            ASSERT_TRUE(image.has_value());
            QImage pixels = *image;
            // The painter scales an image by its device pixel ratio; at 1 it is drawn pixel for
            // pixel and fills the space planned for it.
            pixels.setDevicePixelRatio(1);
            painter.drawImage(QPointF(x, 8), pixels);
            x += 56;
        }
        // Painting is finished before the strip is written to disk.
        painter.end();
        ASSERT_TRUE(strip.save(renderDir() + QStringLiteral("/tray-icons-%1.png").arg(QLatin1String(v.name))));
    }
    // The palette belongs to the whole application and would otherwise carry over into later
    // tests.
    QApplication::setPalette(original);
}
