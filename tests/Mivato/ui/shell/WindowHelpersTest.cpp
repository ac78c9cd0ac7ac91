// The main window's chrome and frame, the minimisation reporter, and the
// stand-in main page, offscreen; the windows are rendered to PNG for review
// (build/shell-renders) in light, dark and German.
#include "base/TestHost.h"
#include "support/LanguageGuard.h"
#include "ui/MainWindowChrome.h"
#include "ui/MainWindowShell.h"
#include "ui/MainWindowView.h"
#include "ui/UnsupportedSystemView.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/WindowMinimizationReporter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

using namespace mivato;

namespace {
// Creates the output folder on first use and returns it. mkpath also succeeds when the folder is
// already there, so each save can call this again. If the folder can't be created, the save that
// follows fails and reports it.
QString renderDir()
{
    const QString dir = QStringLiteral(MIVATO_BINARY_DIR "/shell-renders");
    QDir().mkpath(dir);
    return dir;
}

// True while either hint is set, so an EXPECT_FALSE on it requires both to be gone.
bool maximisable(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)
        || window.windowFlags().testFlag(Qt::WindowFullscreenButtonHint);
}
} // namespace

TEST(MainWindowChrome, DropsMaximiseAndFullScreenNowAndOnTheNextTurn)
{
    // The window starts with both hints set, so there is something to remove, and with the close
    // hint, which must survive.
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    // Shown before attach because changing the flags of a visible widget hides it in Qt. The
    // visibility check below therefore fails if attach changes the flags without showing the
    // window again.
    window.show();
    MainWindowChrome::attach(&window);
    EXPECT_FALSE(maximisable(window));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(window.isVisible());
    // Something (a window manager, a style) puts the hint back before the next turn.
    window.setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Setting the hint has just hidden the window, so it is shown again before the queued work
    // runs.
    window.show();
    // Runs the work that attach left for the next turn of the event loop. Without this call the
    // hint put back above would still be set.
    QCoreApplication::processEvents();
    EXPECT_FALSE(maximisable(window));
    EXPECT_TRUE(window.isVisible());

    // A window gone before the next turn is left alone.
    auto* doomed = new QWidget;
    // The deletion comes before processEvents, so the deferred step runs when the window no longer
    // exists. No expectation follows: the test passes by not crashing.
    MainWindowChrome::attach(doomed);
    delete doomed;
    QCoreApplication::processEvents();
}

TEST(MainWindowShell, FixedWidthMinimumHeightAndTheUpdateCommand)
{
    bool canCheck = false;
    int checks = 0;
    // The callbacks capture canCheck and checks by reference, so the test can change the answer
    // after construction and count the calls. Both variables are declared before the window and
    // outlive it.
    MainWindowShell window(new QWidget,
        { .canCheckForUpdates = [&] { return canCheck; }, .checkForUpdates = [&] { ++checks; }, .quit = {} });
    // Equal minimum and maximum fix the width at 900. The height has a floor of 560 and keeps Qt's
    // default maximum, so only it can grow.
    EXPECT_EQ(window.minimumWidth(), 900);
    EXPECT_EQ(window.maximumWidth(), 900);
    EXPECT_EQ(window.minimumHeight(), 560);
    EXPECT_EQ(window.maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_FALSE(maximisable(window));

    EXPECT_FALSE(window.checkForUpdatesAction()->isEnabled());
    canCheck = true;
    // Stands in for the user opening the menu. The action's enabled state has to follow canCheck
    // at that moment.
    emit window.applicationMenu()->aboutToShow();
    EXPECT_TRUE(window.checkForUpdatesAction()->isEnabled());
    // A disabled QAction ignores trigger(), so the count of 1 also depends on the action having
    // been enabled above.
    window.checkForUpdatesAction()->trigger();
    EXPECT_EQ(checks, 1);

    // Without an update controller there is nothing to check with.
    MainWindowShell bare(new QWidget, {});
    emit bare.applicationMenu()->aboutToShow();
    EXPECT_FALSE(bare.checkForUpdatesAction()->isEnabled());
}

TEST(WindowMinimizationReporter, ReportsOnAttachOnChangeAndFollowsItsWindow)
{
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    std::vector<bool> reports;
    // The reporter's QObject parent is the window it watches. Construction reports the current
    // state at once, which is the single false expected below.
    auto* reporter = new WindowMinimizationReporter([&](bool minimised) { reports.push_back(minimised); }, &first);
    EXPECT_EQ(reports, std::vector<bool> { false });
    EXPECT_EQ(reporter->watchedWindow(), &first);

    // Each change adds one report: minimising appends true and restoring appends false to the
    // false from construction.
    first.showMinimized();
    first.showNormal();
    EXPECT_EQ(reports, (std::vector<bool> { false, true, false }));

    // Moved to a minimised window: the first is no longer watched and the
    // second's state arrives at once.
    second.showMinimized();
    // Cleared after second is minimised and before the move, so the single true expected next can
    // only come from setParent.
    reports.clear();
    reporter->setParent(&second);
    EXPECT_EQ(reports, std::vector<bool> { true });
    // A reporter still watching first would append another true here and make the list { true,
    // true }.
    first.showMinimized();
    EXPECT_EQ(reports, std::vector<bool> { true });

    // A replaced action gets the later reports, and replacing reports nothing.
    std::vector<bool> replaced;
    reporter->setOnChange([&](bool minimised) { replaced.push_back(minimised); });
    EXPECT_TRUE(replaced.empty());
    // second was still minimised when the action was replaced, so restoring it gives the new
    // action its first report, false, while the old list stays as it was.
    second.showNormal();
    EXPECT_EQ(replaced, std::vector<bool> { false });
    EXPECT_EQ(reports, std::vector<bool> { true });

    // Taken out of every window it reports nothing more; gone, it leaves no filter behind.
    reporter->setParent(nullptr);
    second.showMinimized();
    EXPECT_EQ(replaced, std::vector<bool> { false });
    delete reporter;
    second.showNormal();
}

TEST(UnsupportedSystemView, ShowsTheExplanationAsPlainTextAtLeast480By320)
{
    // The tags are in the text on purpose: a QLabel left to detect the format would render them as
    // bold. The view must hand them back unchanged.
    UnsupportedSystemView view(QStringLiteral("<b>Mivato</b> needs an X11 session."));
    EXPECT_GE(view.minimumWidth(), 480);
    EXPECT_GE(view.minimumHeight(), 320);
    auto* label = view.findChild<QLabel*>(QStringLiteral("explanation"));
    // Fatal because the next line dereferences label.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(view.explanation(), QStringLiteral("<b>Mivato</b> needs an X11 session."));
}

// The pictures are for a person to look at. The test itself only fails when a PNG can't be saved.
TEST(ShellRender, WindowsInLightDarkAndGerman)
{
    test::LanguageGuard guard;
    struct Variant {
        const char* name;
        ColorScheme scheme;
        const char* language;
    };
    for (const Variant& v : { Variant { "light", ColorScheme::light, "en" },
             Variant { "dark", ColorScheme::dark, "en" }, Variant { "de-dark", ColorScheme::dark, "de" } }) {
        setTestHost(false);
        const QString language = QString::fromLatin1(v.language);
        // The lambda copies language, so it stays valid if the source is asked after this
        // iteration's variable is gone.
        Localized::setInterfaceLanguageSource([language] { return std::optional<QString>(language); });
        // Sets the scheme before showing, then lets pending layout and paint events run before the
        // grab. The assertion leaves only this lambda, so after a failed save the remaining
        // windows are still rendered.
        auto save = [&](QWidget& widget, const char* what) {
            setColorScheme(&widget, v.scheme);
            widget.show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(widget.grab().save(
                renderDir() + QStringLiteral("/%1-%2.png").arg(QLatin1String(what), QLatin1String(v.name))));
        };
        // The view shows the text it is given, so the German wording is picked here and not
        // through the language source set above.
        UnsupportedSystemView unsupported(language == QLatin1String("de")
                ? QStringLiteral("Mivato braucht eine X11-Sitzung: Unter Wayland können Programme weder globale "
                                 "Tastenkürzel beobachten noch Text in andere Anwendungen einfügen.")
                : QStringLiteral("Mivato needs an X11 session: under Wayland, applications can neither watch global "
                                 "shortcuts nor paste text into other applications."));
        // The smallest size the view test above allows to be the minimum, where the long text has
        // least room.
        unsupported.resize(480, 320);
        save(unsupported, "unsupported");

        auto* page = new MainWindowView({}, MainWindowSections::standIns());
        MainWindowShell main(page, {});
        main.resize(900, 560);
        save(main, "main");
    }
}
