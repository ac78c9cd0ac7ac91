// The Configuration page: whole with devices, the microphone without devices,
// a refused launch at login, the keyboard warning, the Wayland note, every
// appearance and recording-window tile selected once, and the language list
// open.
#include "ScreenSheets.h"

#include "platform/desktop/LoginItemError.h"
#include "settings/MemoryPreferenceStore.h"
#include "ui/kit/KitComboBox.h"
#include "ui/kit/KitSwitch.h"
#include "ui/settings/AppearanceOptionView.h"
#include "ui/settings/ConfigurationModel.h"
#include "ui/settings/ConfigurationView.h"
#include "ui/settings/ShortcutsSection.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <memory>

using namespace mivato;

namespace {
// Stands in for the updater: a check does nothing, and the automatic setting is only remembered in
// memory.
class FixedUpdates : public UpdateChecking {
public:
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return automatic_; }
    void setAutomaticallyChecksForUpdates(bool enabled) override { automatic_ = enabled; }
    void checkForUpdates() override { }
    bool holdsRegularActivation() const override { return false; }

private:
    bool automatic_ = true;
};

// Throws whichever way the switch is turned and goes on reporting that it is off, which is how the
// login failure sheet gets its error.
class RefusingLoginItem : public LoginItemControlling {
public:
    bool isEnabled() const override { return false; }
    void setEnabled(bool) override
    {
        throw LoginItemError(LoginItemError::Kind::createFailed, QStringLiteral("/home/ada/.config/autostart"));
    }
};

// Accepts and remembers the setting, so the page has a working login switch wherever the refusal
// is not the subject.
class PlainLoginItem : public LoginItemControlling {
public:
    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }

private:
    bool enabled_ = true;
};

// The order counts, because page() reports the first entry as the device in use. The three differ
// in kind: a default USB microphone, a built-in one and a virtual one.
std::vector<AudioInputDevice> devices()
{
    return {
        { 1, QStringLiteral("alsa_input.usb-Blue_Yeti"), QStringLiteral("Yeti Stereo Microphone Analog Stereo"), true,
            0 },
        { 2, QStringLiteral("alsa_input.pci-0000_00_1f.3.analog-stereo"),
            QStringLiteral("Built-in Audio Analog Stereo"), false, 0 },
        { 3, QStringLiteral("vmic"), QStringLiteral("Virtual microphone"), false, AudioInputDevice::virtualTransport },
    };
}

// The defaults describe the ordinary page with nothing wrong. A sheet names only the fields in
// which it differs, as in page({ .withDevices = false }).
struct Setup {
    bool withDevices = true;
    bool watchKeys = true;
    bool refusingLogin = false;
    DesktopInputBackend backend = DesktopInputBackend::x11;
    QString appearance = QStringLiteral("dark");
    QString recordingWindow = QStringLiteral("classic");
};

// Each sheet keeps its own store and fakes for as long as the program runs.
QWidget* page(const Setup& setup)
{
    // A new store for each call keeps the appearance and window chosen for one sheet out of the
    // next. The application object is its parent, so it outlives the view, which render() deletes
    // as soon as the picture is written.
    auto* store = new MemoryPreferenceStore(qApp);
    store->setString(QStringLiteral("appearance"), setup.appearance);
    store->setString(QStringLiteral("recordingWindow"), setup.recordingWindow);
    store->setString(QStringLiteral("historyRetention"), QStringLiteral("month"));
    // These three are shared by all pages and live until the program ends, so the inputs can hold
    // plain pointers to them. A setting changed on one of them is still there for the next page.
    static FixedUpdates updates;
    static PlainLoginItem loginItem;
    static RefusingLoginItem refusing;
    ConfigurationInputs inputs;
    inputs.preferences = store;
    // Both device callbacks copy this one list, so they agree with each other and stay valid after
    // page() returns. With an empty list there is no current device either, and the check on
    // empty() keeps front() from being called on nothing.
    const std::vector<AudioInputDevice> list = setup.withDevices ? devices() : std::vector<AudioInputDevice> {};
    inputs.availableDevices = [list] { return list; };
    inputs.currentDevice = [list] { return list.empty() ? std::optional<AudioInputDevice>() : list.front(); };
    inputs.selectDevice = [](const std::optional<QString>&) {};
    inputs.updates = [] { return &updates; };
    // The two fakes are unrelated classes, so the conditional needs one side cast to their common
    // base before it has a type.
    inputs.loginItem = setup.refusingLogin ? static_cast<LoginItemControlling*>(&refusing) : &loginItem;
    inputs.inputBackend = setup.backend;
    // Copied out because setup refers to the caller's temporary, which is gone by the time the
    // probe is called.
    const bool watch = setup.watchKeys;
    // The probes are matched by position. Only the second one varies, and a false there is what
    // the keyboard warning sheet is made from.
    inputs.permissionProbes = { [] { return true; }, [watch] { return watch; }, [] { return true; },
        [](SettingsPanel) {}, {}, [](SettingsPanel) { return true; } };
    return ScreenSheets::onWindowBackdrop(new ConfigurationView(std::move(inputs)));
}

// The sheet is the backdrop around the page, so the view has to be looked up among its children.
ConfigurationView* viewIn(QWidget* sheet)
{
    return sheet->findChild<ConfigurationView*>();
}

// The permission answer comes from another thread; the sheet waits for it.
void awaitPermissions(QWidget* sheet)
{
    ConfigurationView* view = viewIn(sheet);
    QElapsedTimer timer;
    timer.start();
    bool answered = false;
    QObject::connect(&view->model(), &ConfigurationModel::accessibilityChanged, [&answered] { answered = true; });
    // Processing events is what lets an answer from the other thread arrive here. If no signal
    // comes within three seconds the wait ends and the sheet is pictured as it stands.
    while (!answered && timer.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Scrolls the page so that `part` starts near the top.
void scrollTo(QWidget* sheet, QWidget* part)
{
    ConfigurationView* view = viewIn(sheet);
    // Mapping to the scrolled content and not to the viewport gives a position that does not
    // depend on how far the page is scrolled already.
    const int y = part->mapTo(view->widget(), QPoint(0, 0)).y();
    // Leaves 70 pixels of the page visible above the part: a part at 500 scrolls to 430, and one
    // at 40 stays at 0. The scroll bar also stops at its own maximum, so a part close to the end
    // of the page sits lower in the picture.
    view->verticalScrollBar()->setValue(std::max(0, y - 70));
}

const ScreenSheets::Registration sheets { [] {
    std::vector<ScreenSheet> list;
    list.push_back({ "configuration-page", { 780, 1340 }, [] { return page({}); }, awaitPermissions });
    list.push_back(
        { "configuration-no-devices", { 780, 420 }, [] { return page({ .withDevices = false }); }, awaitPermissions });
    list.push_back({ "configuration-login-failure", { 780, 520 }, [] { return page({ .refusingLogin = true }); },
        [](QWidget* sheet) {
            awaitPermissions(sheet);
            ConfigurationView* view = viewIn(sheet);
            // Clicking goes the way a user's click does, through the view to RefusingLoginItem,
            // whose exception the page then has to show.
            view->launchAtLoginSwitch()->click();
            // scrollTo() measures positions, so whatever the refused click changed on the page has
            // to be laid out before it runs.
            QApplication::processEvents();
            scrollTo(sheet, view->languagePicker());
        } });
    list.push_back({ "configuration-keyboard-warning", { 780, 420 }, [] { return page({ .watchKeys = false }); },
        [](QWidget* sheet) {
            awaitPermissions(sheet);
            scrollTo(sheet, viewIn(sheet)->shortcuts());
        } });
    list.push_back(
        { "configuration-wayland-note", { 780, 420 }, [] { return page({ .backend = DesktopInputBackend::portal }); },
            [](QWidget* sheet) {
                awaitPermissions(sheet);
                scrollTo(sheet, viewIn(sheet)->shortcuts());
            } });
    // Pairing the two rows of tiles covers three appearances and four recording windows with four
    // sheets in place of twelve. "system" comes twice only because there is one window more than
    // there are appearances.
    const std::pair<const char*, const char*> tiles[]
        = { { "system", "classic" }, { "light", "mini" }, { "dark", "promo" }, { "system", "none" } };
    for (const auto& [appearance, window] : tiles) {
        // Gives names such as configuration-tiles-light-mini. The hooks copy the two pointers,
        // which stay valid because they point to string literals.
        list.push_back({ QStringLiteral("configuration-tiles-%1-%2").arg(appearance, window), { 780, 300 },
            [appearance, window] {
                return page(
                    { .appearance = QString::fromLatin1(appearance), .recordingWindow = QString::fromLatin1(window) });
            },
            [](QWidget* sheet) {
                awaitPermissions(sheet);
                scrollTo(sheet, viewIn(sheet)->appearanceTiles().front());
            } });
    }
    list.push_back({ "configuration-language-list", { 780, 820 }, [] { return page({}); },
        [](QWidget* sheet) {
            awaitPermissions(sheet);
            ConfigurationView* view = viewIn(sheet);
            scrollTo(sheet, view->languagePicker());
            // Lets the scroll take effect first, because the list opens at the place where the
            // picker is at that moment.
            QApplication::processEvents();
            view->languagePicker()->showPopup();
        },
        [](QWidget* sheet) {
            // The open list is a window of its own and so is not part of the sheet's grab. It is
            // grabbed separately and drawn where it really opened, by going from its own
            // coordinates to the screen's and from there to the sheet's. If it is not visible, the
            // sheet's picture is used alone.
            QPixmap picture = sheet->grab();
            QWidget* popup = viewIn(sheet)->languagePicker()->view()->window();
            if (popup->isVisible()) {
                QPainter painter(&picture);
                painter.drawPixmap(sheet->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
            }
            return picture;
        } });
    return list;
} };
} // namespace
