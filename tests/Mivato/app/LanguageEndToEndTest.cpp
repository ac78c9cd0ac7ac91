// The interface language as a person meets it in the real program, on a
// desktop whose own language is English: the stored choice opens the first
// window in it, a language chosen on the Configuration screen with the
// keyboard rebuilds the open window at once, and "Auto" follows the desktop.
#include "support/MivatoDesktop.h"

#include <QThread>

using namespace mivato;
using namespace std::chrono_literals;
using test::lookEvery;

namespace {
class LanguageEndToEndTest : public test::MivatoDesktopTest {
protected:
    bool withTray() const override { return false; }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = MivatoDesktopTest::environment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), desktopLanguage);
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        return env;
    }
    std::unique_ptr<test::Child> startMivato()
    {
        auto child = std::make_unique<test::Child>();
        child->process->setProcessEnvironment(environment());
        child->process->setProcessChannelMode(QProcess::MergedChannels);
        child->process->start(test::program);
        EXPECT_TRUE(child->process->waitForStarted());
        return child;
    }

    QString desktopLanguage = QStringLiteral("en");
};
} // namespace

TEST_F(LanguageEndToEndTest, TheStoredChoiceOpensTheWindowInItAndAChoiceOnConfigurationRebuildsIt)
{
    writePreferences(R"({"onboardingCompleted": true, "soundEffects": false, "interfaceLanguage": "de"})");
    auto app = startMivato();
    ASSERT_TRUE(app->waitFor("main window built in de", 60s)) << app->output.constData();
    ASSERT_TRUE(app->waitFor("event tap installed", 60s)) << app->output.constData();
    QString window;
    ASSERT_TRUE(test::pollUntil(
        [&] {
            window = visibleWindow(QStringLiteral("Mivato"));
            return !window.isEmpty();
        },
        20s, lookEvery))
        << tree().toStdString();
    xdotool({ "windowfocus", "--sync", window });
    QThread::msleep(500); // a person looks before typing; the window takes the keyboard meanwhile

    // The sidebar holds the focus: down to Configuration; backwards from the
    // sidebar past About and the rows under the language picker (history
    // retention, launch on login, automatic checks, check now) to the picker,
    // where typing a name's first letter picks it.
    key("Down", 7);
    key("shift+Tab", 6);
    key("F");
    ASSERT_TRUE(app->waitFor("main window built in fr", 30s)) << app->output.constData();
    EXPECT_EQ(app->output.count("main window built in"), 2) << "one build at start, one for the choice";
    EXPECT_EQ(stop(*app), 0);
    QFile stored(home.filePath(QStringLiteral("config/app.mivato.Mivato/preferences.json")));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll().contains("\"interfaceLanguage\": \"fr\""));
}

TEST_F(LanguageEndToEndTest, TheFirstWindowTakesTheStoredChoiceOrWithAutoTheDesktopsLanguage)
{
    struct Case {
        const char* preferences;
        const char* desktop;
        const char* built;
        const char* title;
    };
    for (const Case& c : {
             Case { R"({"interfaceLanguage": "de"})", "en", "de", "Willkommen bei Mivato" },
             Case { R"({})", "de", "de", "Willkommen bei Mivato" },
             Case { R"({"interfaceLanguage": "klingon"})", "en", "en", "Welcome to Mivato" },
         }) {
        SCOPED_TRACE(c.preferences + std::string(" on a desktop in ") + c.desktop);
        writePreferences(c.preferences);
        desktopLanguage = QString::fromLatin1(c.desktop);
        auto app = startMivato();
        ASSERT_TRUE(app->waitFor(QByteArray("onboarding window built in ") + c.built, 60s)) << app->output.constData();
        EXPECT_TRUE(
            test::pollUntil([&] { return !visibleWindow(QString::fromUtf8(c.title)).isEmpty(); }, 20s, lookEvery))
            << tree().toStdString();
        EXPECT_EQ(stop(*app), 0);
    }
}
