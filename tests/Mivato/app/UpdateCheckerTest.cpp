/*
 * Tests the update check from feed text to dialog. The feed parser and version comparison are
 * tried alone first; then a checker fetches feeds from a local server and reports each outcome
 * through checkEnded. An offer or notice keeps the session active until its dialog is closed,
 * which sessionWillFinish announces. Links that would go to the browser are caught in a list, so a
 * test can prove that nothing was opened. The last tests put the controller on top, which refuses
 * overlapping checks and runs automatic ones.
 */
#include "app/AppcastFeed.h"
#include "app/AppcastUpdateChecker.h"
#include "app/SoftwareUpdateController.h"
#include "app/UpdateCheckError.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/LocalHTTPServer.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mivato;
using namespace std::chrono_literals;
using test::LocalHTTPServer;
using Outcome = AppcastUpdateChecker::Outcome;

namespace {
// Stands in for the browser: every link the application asks the desktop to
// open lands here.
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    OpenedLinks()
    {
        // Qt calls the handler by its name, so open must remain a slot taking a QUrl. The handlers
        // apply to the whole process, hence their removal in the destructor before this object is
        // gone.
        for (const char* scheme : { "https", "http", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char* scheme : { "https", "http", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rss version=\"2.0\"><channel><title>Mivato</title>" + items
        + "</channel></rss>";
}

// The arguments are inserted unescaped. Callers can therefore pass a CDATA section, an empty link
// or a malformed version, but must escape ordinary markup themselves.
QByteArray item(const QByteArray& version, const QByteArray& link, const QByteArray& description = {})
{
    return "<item><title>Mivato " + version + "</title><version>" + version + "</version><link>" + link
        + "</link><description>" + description + "</description></item>";
}

LocalHTTPServer::Reply rss(const QByteArray& body)
{
    LocalHTTPServer::Reply reply;
    reply.headers = { { "Content-Type", "application/rss+xml" } };
    reply.body = body;
    return reply;
}

class UpdateCheckerTest : public ::testing::Test {
protected:
    LocalHTTPServer server;
    OpenedLinks links;

    // The running version is 1.0.0, so a feed must carry something higher to lead to an offer.
    // Tests with a stalled server pass a shorter timeout to fail quickly.
    AppcastUpdateChecker::Configuration configuration(std::chrono::milliseconds timeout = 5s)
    {
        return { server.url(QStringLiteral("/appcast.xml")), QStringLiteral("1.0.0"), timeout };
    }
    void serve(const QByteArray& body)
    {
        // The body is captured by value because the handler runs later, when the request arrives,
        // after serve() has returned.
        server.setHandler([body](const LocalHTTPServer::Request&) { return rss(body); });
    }
    static QAbstractButton* button(QMessageBox* box, const char* name)
    {
        // Finds the button by object name, independent of its label, and gives null when no dialog
        // is open.
        return box ? box->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
    }
};
} // namespace

TEST(AppcastFeed, ComparesVersionsNumerically)
{
    struct Case {
        const char* left;
        const char* right;
        int order;
    };
    // Parts are compared as numbers: 1.10 beats 1.9 because 10 > 9, though as text it would sort
    // lower. A part that one side lacks counts as zero, so 1.2 equals 1.2.0.
    const Case cases[] = {
        { "1.10", "1.9", 1 },
        { "1.2", "1.2.0", 0 },
        { "2", "1.99.99", 1 },
        { "1.0.1", "1.0.10", -1 },
        { "0.9", "1.0", -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppcastFeed::compareVersions(QString::fromLatin1(c.left), QString::fromLatin1(c.right)), c.order)
            << c.left << " vs " << c.right;
    // Empty parts, letters and an overlong run of digits are refused.
    for (const char* bad : { "", "1.", ".1", "1.0-beta", "v1.0", "1..2", "1.0000000000" })
        EXPECT_FALSE(AppcastFeed::isVersionNumber(QString::fromLatin1(bad))) << bad;
}

TEST(AppcastFeed, PicksTheNewestNewerItemAndRefusesMalformedFeeds)
{
    const auto items = AppcastFeed::parse(feed(item("1.2.0", "https://mivato.app/a")
        + item("1.10.0", "https://mivato.app/b") + item("0.9", "https://mivato.app/c")));
    ASSERT_EQ(items.size(), 3);
    // The position in the feed does not matter: 1.10.0 stands second and wins over 1.2.0. Against
    // 1.10 nothing is newer, since 1.10.0 equals it.
    EXPECT_EQ(AppcastFeed::newestNewerThan(items, QStringLiteral("1.0"))->version, QStringLiteral("1.10.0"));
    EXPECT_FALSE(AppcastFeed::newestNewerThan(items, QStringLiteral("1.10")).has_value());

    // One unusable item is enough to refuse the whole feed, as the last three show. The cut at 60
    // bytes falls just after "<c" of the channel tag, which leaves the XML unfinished.
    const QByteArray malformed[] = {
        "not xml at all",
        "<html><body>maintenance</body></html>",
        "<rss version=\"2.0\"></rss>",
        feed(item("1.2.0", "https://mivato.app/a")).left(60),
        feed("<item><title>no version</title><link>https://mivato.app</link></item>"),
        feed(item("1.2-beta", "https://mivato.app/a")),
        feed(item("1.2.0", "")),
    };
    for (const QByteArray& document : malformed) {
        try {
            AppcastFeed::parse(document);
            // Reached only if parse() returned, which none of these documents may let it do.
            ADD_FAILURE() << "accepted: " << document.constData();
        } catch (const UpdateCheckError& error) {
            EXPECT_EQ(error.kind(), UpdateCheckError::Kind::malformedFeed);
        }
    }
}

TEST_F(UpdateCheckerTest, ANewerVersionIsOfferedAndAcceptingOpensOnlyItsDownloadPage)
{
    // CDATA lets the tags and the bare & through the XML parser as plain characters. Without it
    // the & would make the feed malformed.
    serve(feed(item("1.1.0", "https://mivato.app/download/1.1.0",
        "<![CDATA[<b>Faster</b> & <a href='https://elsewhere.example'>smaller</a>]]>")));
    AppcastUpdateChecker checker(configuration());
    // The spies are attached before the check starts, so that no signal can slip past them.
    QSignalSpy ended(&checker, &AppcastUpdateChecker::checkEnded);
    QSignalSpy willShow(&checker, &AppcastUpdateChecker::willShowUpdate);
    QSignalSpy finishing(&checker, &AppcastUpdateChecker::sessionWillFinish);

    checker.check(AppcastUpdateChecker::Origin::user);
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(ended.at(0).at(0).value<Outcome>(), Outcome::updateAvailable);
    EXPECT_EQ(ended.at(0).at(1).toString(), QStringLiteral("1.1.0"));
    EXPECT_EQ(willShow.count(), 1);
    // checkEnded reports the result of the fetch, not the end of the session: the prompt is still
    // open and waits for an answer.
    EXPECT_TRUE(checker.isSessionActive());
    QMessageBox* prompt = checker.visibleDialog();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->objectName(), QStringLiteral("updatePrompt"));
    // The feed's description is shown as it was written, markup and all.
    auto* details = prompt->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->textFormat(), Qt::PlainText);
    EXPECT_TRUE(
        details->text().contains(QStringLiteral("<b>Faster</b> & <a href='https://elsewhere.example'>smaller</a>")));
    EXPECT_FALSE(details->openExternalLinks());
    EXPECT_EQ(server.requests().at(0).path, QByteArray("/appcast.xml"));
    EXPECT_TRUE(links.urls.isEmpty());

    ASSERT_NE(button(prompt, "openDownloadPage"), nullptr);
    // click() runs the connected slots before it returns, so the opened link and the end of the
    // session can be checked without waiting.
    button(prompt, "openDownloadPage")->click();
    EXPECT_EQ(links.urls, QList<QUrl> { QUrl(QStringLiteral("https://mivato.app/download/1.1.0")) });
    EXPECT_EQ(finishing.count(), 1);
    EXPECT_FALSE(checker.isSessionActive());
}

TEST_F(UpdateCheckerTest, DecliningTheOfferOpensNothingAndEndsTheSession)
{
    serve(feed(item("2.0", "https://mivato.app/download/2.0")));
    AppcastUpdateChecker checker(configuration());
    QSignalSpy ended(&checker, &AppcastUpdateChecker::checkEnded);
    QSignalSpy finishing(&checker, &AppcastUpdateChecker::sessionWillFinish);
    // A scheduled check stays quiet when there is nothing new, but a newer version is still
    // offered in a dialog.
    checker.check(AppcastUpdateChecker::Origin::scheduled);
    ASSERT_TRUE(ended.wait(5000));
    button(checker.visibleDialog(), "later")->click();
    EXPECT_TRUE(links.urls.isEmpty());
    EXPECT_EQ(finishing.count(), 1);
}

TEST_F(UpdateCheckerTest, TheSameOrAnOlderVersionIsUpToDate)
{
    // The first item equals the running 1.0.0 and the second is lower, so neither counts as newer.
    serve(feed(item("1.0.0", "https://mivato.app/download/1.0.0") + item("0.9.5", "https://mivato.app/old")));
    AppcastUpdateChecker checker(configuration());
    QSignalSpy ended(&checker, &AppcastUpdateChecker::checkEnded);
    QSignalSpy willShow(&checker, &AppcastUpdateChecker::willShowUpdate);
    QSignalSpy finishing(&checker, &AppcastUpdateChecker::sessionWillFinish);

    // A scheduled check says nothing and ends at once.
    checker.check(AppcastUpdateChecker::Origin::scheduled);
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(ended.at(0).at(0).value<Outcome>(), Outcome::upToDate);
    EXPECT_EQ(finishing.count(), 1);
    EXPECT_EQ(checker.visibleDialog(), nullptr);

    // A user check tells the user, and the session lasts until the notice closes.
    checker.check(AppcastUpdateChecker::Origin::user);
    ASSERT_TRUE(ended.wait(5000));
    // Both checks share one checker and its spies, so the second result is at index 1 and the
    // finished sessions add up to two.
    EXPECT_EQ(ended.at(1).at(0).value<Outcome>(), Outcome::upToDate);
    ASSERT_NE(checker.visibleDialog(), nullptr);
    EXPECT_EQ(checker.visibleDialog()->objectName(), QStringLiteral("updateNotice"));
    EXPECT_TRUE(checker.isSessionActive());
    checker.visibleDialog()->button(QMessageBox::Ok)->click();
    EXPECT_EQ(finishing.count(), 2);
    EXPECT_EQ(willShow.count(), 0);
    EXPECT_TRUE(links.urls.isEmpty());
}

TEST_F(UpdateCheckerTest, FailuresAreClearErrorsAndOpenNothing)
{
    struct Case {
        const char* name;
        LocalHTTPServer::Reply reply;
        UpdateCheckError::Kind kind;
    };
    // Accepts the request but never completes the answer, so the checker's own timeout has to end
    // the check.
    LocalHTTPServer::Reply stalled;
    stalled.mode = LocalHTTPServer::Reply::Mode::stall;
    LocalHTTPServer::Reply missing = rss("gone");
    missing.status = 404;
    // The link cases use 1.5, which is newer than 1.0.0, so the link alone is what turns the offer
    // into a failure.
    const Case cases[] = {
        { "malformed", rss("<rss><channel><item><version>1.5</version>"), UpdateCheckError::Kind::malformedFeed },
        { "plain http link", rss(feed(item("1.5", "http://mivato.app/download"))),
            UpdateCheckError::Kind::insecureDownloadLink },
        { "script link", rss(feed(item("1.5", "javascript:alert(1)"))), UpdateCheckError::Kind::insecureDownloadLink },
        { "file link", rss(feed(item("1.5", "file:///bin/sh"))), UpdateCheckError::Kind::insecureDownloadLink },
        { "stalled", stalled, UpdateCheckError::Kind::timedOut },
        { "not found", missing, UpdateCheckError::Kind::transferFailed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured by reference: the cases array outlives the requests of its round, and the next
        // round installs its own handler.
        server.setHandler([&c](const LocalHTTPServer::Request&) { return c.reply; });
        // A new checker and new spies each round keep the results at index 0. The 400 ms bound the
        // stalled case, well inside the five-second wait.
        AppcastUpdateChecker checker(configuration(400ms));
        QSignalSpy ended(&checker, &AppcastUpdateChecker::checkEnded);
        QSignalSpy willShow(&checker, &AppcastUpdateChecker::willShowUpdate);
        checker.check(AppcastUpdateChecker::Origin::user);
        ASSERT_TRUE(ended.wait(5000));
        EXPECT_EQ(ended.at(0).at(0).value<Outcome>(), Outcome::failed);
        QString expected;
        // The user sees a sentence for each kind of error; a distinctive part of it is compared,
        // so the rest may be reworded. The default branch serves transferFailed, here the 404
        // answer.
        switch (c.kind) {
        case UpdateCheckError::Kind::malformedFeed:
            expected = QStringLiteral("The update information is not readable");
            break;
        case UpdateCheckError::Kind::insecureDownloadLink:
            expected = QStringLiteral("does not link to a secure (https) download page");
            break;
        case UpdateCheckError::Kind::timedOut:
            expected = QStringLiteral("did not answer in time");
            break;
        default:
            expected = QStringLiteral("could not be downloaded");
        }
        EXPECT_TRUE(ended.at(0).at(1).toString().contains(expected)) << ended.at(0).at(1).toString().toStdString();
        ASSERT_NE(checker.visibleDialog(), nullptr);
        EXPECT_EQ(checker.visibleDialog()->objectName(), QStringLiteral("updateNotice"));
        checker.visibleDialog()->button(QMessageBox::Ok)->click();
        EXPECT_EQ(willShow.count(), 0);
        EXPECT_TRUE(links.urls.isEmpty());
    }
}

TEST_F(UpdateCheckerTest, FetchesOnlyFromSecureOrLocalAddresses)
{
    EXPECT_TRUE(AppcastUpdateChecker::isAllowedFeedAddress(QUrl(QStringLiteral("https://mivato.app/appcast.xml"))));
    EXPECT_TRUE(AppcastUpdateChecker::isAllowedFeedAddress(QUrl(QStringLiteral("http://127.0.0.1:8080/a.xml"))));
    EXPECT_TRUE(AppcastUpdateChecker::isAllowedFeedAddress(QUrl(QStringLiteral("http://[::1]/a.xml"))));
    EXPECT_FALSE(AppcastUpdateChecker::isAllowedFeedAddress(QUrl(QStringLiteral("http://mivato.app/appcast.xml"))));
    EXPECT_FALSE(AppcastUpdateChecker::isAllowedFeedAddress(QUrl(QStringLiteral("ftp://mivato.app/appcast.xml"))));

    AppcastUpdateChecker checker({ QUrl(QStringLiteral("http://mivato.app/appcast.xml")), QStringLiteral("1.0"), 1s });
    QSignalSpy ended(&checker, &AppcastUpdateChecker::checkEnded);
    checker.check(AppcastUpdateChecker::Origin::scheduled);
    // No wait comes before this: a refused address is reported from within check() itself, before
    // any transfer begins.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).value<Outcome>(), Outcome::failed);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateCheckerTest, TheControllerCannotCheckWhileACheckIsInFlight)
{
    // The stalled answer keeps the first check in flight while the second is attempted; the 500 ms
    // timeout below then ends it.
    server.setHandler([](const LocalHTTPServer::Request&) {
        LocalHTTPServer::Reply reply;
        reply.mode = LocalHTTPServer::Reply::Mode::stall;
        return reply;
    });
    MemoryPreferenceStore preferences;
    SoftwareUpdateController controller([] { return true; }, preferences, { configuration(500ms) });
    EXPECT_TRUE(controller.canCheckForUpdates());
    QSignalSpy ended(&controller.updater(), &AppcastUpdateChecker::checkEnded);
    controller.checkForUpdates();
    EXPECT_FALSE(controller.canCheckForUpdates());
    controller.checkForUpdates(); // refused, no second request
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(server.requests().size(), 1);
    // The timeout leaves a notice open, and checking becomes possible again once it is closed.
    controller.updater().visibleDialog()->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(controller.canCheckForUpdates());
}

TEST_F(UpdateCheckerTest, AutomaticChecksFollowTheirPreference)
{
    serve(feed(item("1.0.0", "https://mivato.app/download")));
    MemoryPreferenceStore preferences;
    SoftwareUpdateController controller([] { return false; }, preferences, { configuration(), 50ms });
    EXPECT_FALSE(controller.automaticallyChecksForUpdates());
    EXPECT_FALSE(controller.isAutomaticTimerRunning());

    controller.setAutomaticallyChecksForUpdates(true);
    // The setter writes the choice to the preference store as well as starting the timer.
    EXPECT_TRUE(preferences.boolean(QLatin1String(SoftwareUpdateController::automaticChecksKey)));
    // Attached after switching on, yet nothing is missed: the answer from the server can arrive
    // only once the event loop runs, and that happens in wait().
    QSignalSpy ended(&controller.updater(), &AppcastUpdateChecker::checkEnded);
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(ended.at(0).at(0).value<Outcome>(), Outcome::upToDate);
    EXPECT_EQ(controller.updater().visibleDialog(), nullptr); // scheduled checks stay quiet

    // A switch written straight into the store (the settings screen) is followed too.
    preferences.setBoolean(QLatin1String(SoftwareUpdateController::automaticChecksKey), false);
    // Checked without running the event loop, so the controller must react to the store's change
    // at once and stop its timer.
    EXPECT_FALSE(controller.isAutomaticTimerRunning());
}

#include "UpdateCheckerTest.moc"
