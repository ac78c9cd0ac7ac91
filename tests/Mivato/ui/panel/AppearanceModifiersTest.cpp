// The colour-scheme and language hosts against real signals: a fake desktop
// portal on the private session bus, preference writes from a worker thread,
// and language switches that do or do not change the language.
#include "settings/AppPreferences.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/FakeNotificationServer.h"
#include "ui/panel/AdaptiveColorScheme.h"
#include "ui/panel/LanguageHost.h"
#include "ui/panel/SystemDarkness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// The appearance part of org.freedesktop.portal.Settings, on a connection of its own.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(uint scheme)
        : scheme_(scheme)
        , bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal"))
    {
        registered_ = bus_.registerObject("/org/freedesktop/portal/desktop", this, QDBusConnection::ExportAllSlots)
            && bus_.registerService("org.freedesktop.portal.Desktop");
    }
    ~FakePortal() override
    {
        bus_.unregisterService("org.freedesktop.portal.Desktop");
        QDBusConnection::disconnectFromBus("fake-portal");
    }
    bool registered() const { return registered_; }

    void change(uint scheme)
    {
        scheme_ = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme_));
        bus_.send(signal);
    }

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QVariant());
        // Read wraps the value in one more variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

private:
    uint scheme_;
    QDBusConnection bus_;
    bool registered_ = false;
};
} // namespace

TEST(AppearanceModifiers, OpenWindowFollowsThePortalWithoutReopening)
{
    // The desktop's own portal, once any program on the shared bus woke it,
    // keeps the name for the rest of the session.
    if (!qEnvironmentVariableIsSet(test::privateBusVariable)) {
        test::runOnAPrivateBus(QStringLiteral("AppearanceModifiers.OpenWindowFollowsThePortalWithoutReopening"));
        return;
    }
    FakePortal portal(1);
    ASSERT_TRUE(portal.registered());
    MemoryPreferenceStore store;
    AppPreferences(store).setAppearance(AppearanceSetting::system);
    SystemDarkness darkness;
    QWidget window;
    AdaptiveColorScheme scheme(&window, store, darkness);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorSchemeOf(&window) == ColorScheme::dark; }, 5000));

    portal.change(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorSchemeOf(&window) == ColorScheme::light; }, 5000));
    EXPECT_FALSE(scheme.systemIsDark());

    // An explicit choice wins over the desktop.
    AppPreferences(store).setAppearance(AppearanceSetting::dark);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorSchemeOf(&window) == ColorScheme::dark; }, 5000));
}

TEST(AppearanceModifiers, PreferenceWrittenOnAWorkerTakesEffectOnTheGuiThread)
{
    MemoryPreferenceStore store;
    AppPreferences(store).setAppearance(AppearanceSetting::dark);
    SystemDarkness darkness;
    QWidget window;
    AdaptiveColorScheme scheme(&window, store, darkness);
    ASSERT_EQ(colorSchemeOf(&window), ColorScheme::dark);

    QThread* writer = QThread::create([&] { AppPreferences(store).setAppearance(AppearanceSetting::light); });
    writer->start();
    writer->wait();
    delete writer;
    // Nothing changes behind the GUI thread's back; the event loop applies it.
    EXPECT_EQ(colorSchemeOf(&window), ColorScheme::dark);
    EXPECT_TRUE(QTest::qWaitFor([&] { return colorSchemeOf(&window) == ColorScheme::light; }, 5000));
}

TEST(AppearanceModifiers, LanguageChangeRebuildsTheContentAndOtherChangesDoNot)
{
    MemoryPreferenceStore store;
    AppLanguage language = AppLanguage::english;
    int built = 0;
    LanguageHost host(
        [&](QWidget* parent) {
            ++built;
            auto* content = new QWidget(parent);
            content->setProperty("selectedSection", 0);
            return content;
        },
        store, nullptr, [&] { return language; });
    ASSERT_EQ(built, 1);
    EXPECT_EQ(host.content()->locale().name(), QLocale("en").name());
    host.content()->setProperty("selectedSection", 3); // state the user made

    QSignalSpy rebuilt(&host, &LanguageHost::rebuilt);
    store.setString("statsPeriod", "today"); // the language stays
    QTest::qWait(50);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(host.content()->property("selectedSection").toInt(), 3);

    language = AppLanguage::german;
    store.setString("interfaceLanguage", "de");
    ASSERT_TRUE(rebuilt.wait(5000));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(host.content()->property("selectedSection").toInt(), 0);
    EXPECT_EQ(host.content()->locale().language(), QLocale::German);
    EXPECT_EQ(host.language(), AppLanguage::german);
}

#include "AppearanceModifiersTest.moc"
