// The language-model integration screen against a real HTTP server on
// 127.0.0.1 answering the key check, over an in-memory key store whose
// operations can fail, and over the real keyring of the test desktop.
#include "ui/settings/IntegrationsView.h"
#include "platform/desktop/SystemKeychainBacking.h"
#include "support/AwaitTask.h"
#include "support/LocalHTTPServer.h"
#include "text/translation/APIKeyFormat.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/KeychainAPIKeyStore.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/NetworkOpenRouterAPI.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "ui/kit/GhostButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Reply = LocalHTTPServer::Reply;
using Outcome = IntegrationsViewLogic::VerificationOutcome;
using Status = IntegrationsViewLogic::StoredKeyStatus;

namespace {
// The server's address goes to the API object, and one transport fills both of its transport
// parameters. Tests that make the server stall pass a short idle time: the default of 10 s is as
// long as the 10,000 ms the tests wait for a check to settle, so a stalled reply would run into
// that limit.
std::shared_ptr<NetworkOpenRouterAPI> client(const LocalHTTPServer& server, std::chrono::milliseconds idle = 10s)
{
    auto transport
        = std::make_shared<NetworkOpenRouterHTTPTransport>(NetworkOpenRouterHTTPTransport::Configuration { idle, 20s });
    return std::make_shared<NetworkOpenRouterAPI>(server.url(), transport, transport);
}

// The argument must be a complete JSON value, because it is pasted between {"data": and } without
// escaping. For example {"is_free_tier":true} becomes {"data":{"is_free_tier":true}}.
Reply keyAnswer(const char* data)
{
    return Reply::json(200, QByteArray("{\"data\":") + data + "}");
}

// A key store in memory whose operations fail on request; it counts them.
class ScriptedKeyStore : public APIKeyStoring {
public:
    // The co_return makes this a coroutine, so the exception is kept in the task and comes out
    // where the caller awaits it, not at the call itself. The same holds for the two operations
    // below.
    QCoro::Task<std::optional<QString>> readKey() const override
    {
        if (failRead)
            throw APIKeyStoreError::unhandledStatus(2);
        co_return key;
    }
    QCoro::Task<void> saveKey(QString value) override
    {
        // Counted before the failure check, so a save that fails counts too. A test that finds
        // saves at 0 therefore knows that no save was even tried.
        ++saves;
        if (failSave)
            throw APIKeyStoreError::unhandledStatus(7);
        key = value;
        co_return;
    }
    QCoro::Task<void> deleteKey() override
    {
        // Throws before the reset, so a failed delete leaves the key in place, as the test of
        // failing deletes relies on.
        if (failDelete)
            throw APIKeyStoreError::unhandledStatus(7);
        key.reset();
        co_return;
    }
    // Public so that a test can plant a key before the screen reads the store, and look at what is
    // left afterwards without going through the coroutines.
    std::optional<QString> key;
    bool failRead = false, failSave = false, failDelete = false;
    int saves = 0;
};

// Shows the view over a given API and store and records what it reports. The callbacks capture
// this, so a Screen has to stay where it was constructed; moving it would leave them writing into
// the old object.
struct Screen {
    Screen(std::shared_ptr<OpenRouterAPI> api, std::shared_ptr<APIKeyStoring> store, bool rejected = false)
    {
        TranslationSections::IntegrationsActions actions;
        actions.api = std::move(api);
        actions.keyStore = std::move(store);
        // The three notifications append to one list, so a test can compare their order as well as
        // which of them came.
        actions.keyChanged = [this] { calls << "keyChanged"; };
        // The answer is fixed when the screen is built; true makes a stored key appear as rejected
        // from the start.
        actions.isStoredKeyRejected = [rejected] { return rejected; };
        actions.storedKeyChanged = [this] { calls << "storedKeyChanged"; };
        actions.keyVerified = [this] { calls << "keyVerified"; };
        // Requests go to the address the API object was built with, not to this one. Most tests
        // pair this URL with a client of the local server.
        actions.serviceBaseURL = QUrl("https://openrouter.test/api/v1");
        // Links are collected here instead of being handed to a browser.
        view = std::make_unique<IntegrationsView>(actions, [this](const QUrl& url) { opened << url; });
        view->resize(640, 700);
        view->show();
        // storedKey() stays empty until the first read of the store has finished, and the tests
        // dereference it without a check. GoogleTest does not allow fatal assertions in a
        // constructor, so a timeout here is recorded and the test body still runs.
        EXPECT_TRUE(QTest::qWaitFor([this] { return view->storedKey().has_value(); }, 10'000));
    }

    // Takes the first line edit found below the view, which is the key field as long as the screen
    // has no other.
    QLineEdit* field() const { return view->findChild<QLineEdit*>(); }
    void type(const QString& text) const
    {
        // Replaces the whole content at once, so a key left over from an earlier attempt does not
        // mix with the new one. Return then starts the check.
        field()->setText(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }
    // Also true before a check has begun, so it does not prove that one ran. The tests pair it
    // with lastAttempt(), the callbacks or the requests the server saw.
    bool settled() const { return !view->isVerifying(); }
    // The text must match the whole label, and the label must really be visible, so a hidden
    // message left with old text does not count. A QLabel is visible only when its parents are
    // shown too, which is why the constructor shows the view.
    bool shows(const QString& text) const
    {
        for (QLabel* label : view->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    }
    // Finds the button even while it is hidden, so callers can check its visibility in both
    // directions. Null means there is no such button at all.
    QAbstractButton* removeButton() const
    {
        for (auto* button : view->findChildren<GhostButton*>())
            if (button->text() == "Remove key")
                return button;
        return nullptr;
    }

    std::unique_ptr<IntegrationsView> view;
    QStringList calls;
    QList<QUrl> opened;
};
} // namespace

// Runs the check without any widget, once per kind of answer. Just 401 and 403 blame the key; the
// other error statuses, a stalled reply and a broken one all become offline.
TEST(IntegrationsViewLogic, MapsTheServiceAnswersToOutcomesAndTexts)
{
    LocalHTTPServer server;
    // The counts are grouped by thousands, so a limit of 1000 reads "1,000", while the hint about
    // credits has its 1000 written without a separator. A reply without counts is still accepted
    // and gets a text of its own.
    const struct {
        const char* name;
        Reply reply;
        Outcome::Kind kind;
        QString text; // the quota text when accepted, else the failure text
    } cases[] = {
        { "free key with counts",
            keyAnswer(R"({"is_free_tier":true,"free_model_daily_requests":{"remaining":3,"limit":50}})"),
            Outcome::Kind::accepted,
            "3 of 50 free requests left today Add $10 of credits once to raise the daily limit to 1000." },
        { "paid key with counts",
            keyAnswer(R"({"is_free_tier":false,"free_model_daily_requests":{"remaining":900,"limit":1000}})"),
            Outcome::Kind::accepted, "900 of 1,000 free requests left today" },
        { "no counts", keyAnswer(R"({"is_free_tier":true})"), Outcome::Kind::accepted,
            "Verified. Free quota isn't reported for this key." },
        { "401", Reply::json(401, "{}"), Outcome::Kind::rejected, "That key was rejected. Check it and try again." },
        { "403", Reply::json(403, "{}"), Outcome::Kind::rejected, "That key was rejected. Check it and try again." },
        { "402", Reply::json(402, "{}"), Outcome::Kind::offline, "Couldn't reach OpenRouter. Try again in a moment." },
        { "429", Reply::json(429, "{}"), Outcome::Kind::offline, "Couldn't reach OpenRouter. Try again in a moment." },
        { "500", Reply::json(500, "{}"), Outcome::Kind::offline, "Couldn't reach OpenRouter. Try again in a moment." },
        { "stalled", Reply { .mode = Reply::Mode::stall }, Outcome::Kind::offline,
            "Couldn't reach OpenRouter. Try again in a moment." },
        { "closed", Reply { .body = "{\"data\":{}}", .cutAfter = 3 }, Outcome::Kind::offline,
            "Couldn't reach OpenRouter. Try again in a moment." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler refers to the current case, which is fine because the check below finishes
        // before the loop moves on and installs the next handler.
        server.setHandler([&](const LocalHTTPServer::Request&) { return c.reply; });
        // The blanks and the line break around the key are there to be trimmed. The 500 ms idle
        // time keeps the stalled case short.
        const Outcome outcome = run(IntegrationsViewLogic::verify("  sk-or-1 \n", client(server, 500ms)));
        EXPECT_EQ(outcome.kind, c.kind);
        // An accepted key has a quota text, a refused one a failure text. value() throws if a
        // failure has no text, so a missing message fails the test instead of passing as an empty
        // string.
        EXPECT_EQ(outcome.kind == Outcome::Kind::accepted ? IntegrationsViewLogic::quotaText(outcome.quota)
                                                          : IntegrationsViewLogic::failureText(outcome).value(),
            c.text);
    }
    // The service must see the key without the two leading spaces, the trailing space and the line
    // break it was given with.
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-or-1");
}

// Follows one key through its life: accepted, stored and shown, then removed again with the
// button.
TEST(IntegrationsView, AnAcceptedKeyIsSavedTrimmedWithTheCallbacksInOrder)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) {
        return keyAnswer(R"({"is_free_tier":false,"free_model_daily_requests":{"remaining":7,"limit":9}})");
    });
    auto store = std::make_shared<ScriptedKeyStore>();
    Screen screen(client(server), store);
    EXPECT_EQ(screen.view->storedKey(), (Status { Status::Kind::notSet, std::nullopt }));
    // With no key stored the button exists but is hidden.
    EXPECT_FALSE(screen.removeButton()->isVisible());

    screen.type("  sk-or-good\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
    EXPECT_EQ(store->key, "sk-or-good");
    // The order matters to the listeners: the stored key is announced first, then that it was
    // verified, and the general change comes last.
    EXPECT_EQ(screen.calls, QStringList({ "storedKeyChanged", "keyVerified", "keyChanged" }));
    EXPECT_EQ(screen.field()->text(), "");
    EXPECT_TRUE(screen.shows("Verified"));
    EXPECT_TRUE(screen.shows("7 of 9 free requests left today"));
    EXPECT_TRUE(screen.removeButton()->isVisible());

    // Emptied so that the list below holds just what the removal reports.
    screen.calls.clear();
    screen.removeButton()->click();
    // The wait dereferences storedKey() on every poll, so the status must keep a value throughout
    // the removal and not fall back to empty while the store works.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.view->storedKey()->kind == Status::Kind::notSet; }, 5000));
    EXPECT_EQ(store->key, std::nullopt);
    // A removal verifies nothing, so keyVerified is absent here.
    EXPECT_EQ(screen.calls, QStringList({ "storedKeyChanged", "keyChanged" }));
    EXPECT_FALSE(screen.removeButton()->isVisible());
    // The verdict on the old key has to leave the screen together with the key.
    EXPECT_FALSE(screen.shows("Verified"));
}

TEST(IntegrationsView, WhileTheServiceThinksTheScreenKeepsTypingAndSendsOneRequest)
{
    LocalHTTPServer server;
    bool answer = false;
    server.setHandler([&](const LocalHTTPServer::Request&) {
        return answer ? Reply::json(401, "{}") : Reply { .mode = Reply::Mode::stall };
    });
    auto store = std::make_shared<ScriptedKeyStore>();
    // The stalled reply ends after 1.5 s of silence: long enough to look at the screen during the
    // check, and well within the 10 s wait below.
    Screen screen(client(server, 1500ms), store);
    screen.type("sk-or-a");
    // Waits until the request has reached the server, so that the checks below happen while the
    // answer is still outstanding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
    EXPECT_TRUE(screen.view->isVerifying());
    EXPECT_FALSE(screen.field()->isEnabled());
    // A second Return while the first check runs sends nothing.
    QTest::keyClick(screen.field(), Qt::Key_Return);
    // Called directly, past the disabled field, so verify() itself has to refuse a second run.
    screen.view->verify();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(screen.field()->text(), "sk-or-a") << "a key that was not accepted stays in the field";
    EXPECT_TRUE(screen.shows("Couldn't reach OpenRouter. Try again in a moment."));
    // keyChanged comes after a failed check as well, but storedKeyChanged does not, since the
    // store was left alone.
    EXPECT_EQ(screen.calls, QStringList({ "keyChanged" }));
    EXPECT_EQ(store->saves, 0);
}

TEST(IntegrationsView, ARemovalDuringACheckDropsTheCheck)
{
    LocalHTTPServer server;
    // The reply is one that would be accepted if it arrived whole. Sending it in small steps
    // leaves time to remove the key while the check is still running.
    server.setHandler([](const LocalHTTPServer::Request&) {
        return Reply { .body = R"({"data":{"is_free_tier":true}})", .mode = Reply::Mode::trickle, .interval = 20ms };
    });
    auto store = std::make_shared<ScriptedKeyStore>();
    // Has to be set before the Screen is built, because the screen reads the store when it opens.
    store->key = "sk-or-old";
    Screen screen(client(server), store);
    // A key found in the store counts as verified without asking the service; the single request
    // counted below belongs to the typed key.
    EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::verified);
    screen.type("sk-or-new");
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
    screen.view->removeKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
    // Had the check gone on after the removal, the new key would have been saved and would have
    // undone it.
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(store->key, std::nullopt);
    EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::notSet);
    EXPECT_EQ(screen.calls, QStringList({ "storedKeyChanged", "keyChanged" })) << "only the removal's";
}

// Lets each store operation fail in turn. The service accepts any key here, so what goes wrong
// comes from the store alone.
TEST(IntegrationsView, StoreFailuresAreShownAndChangeNothingElse)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) { return keyAnswer(R"({"is_free_tier":true})"); });
    {
        SCOPED_TRACE("a save that fails");
        auto store = std::make_shared<ScriptedKeyStore>();
        store->key = "sk-or-old";
        store->failSave = true;
        Screen screen(client(server), store, /*rejected*/ true);
        EXPECT_TRUE(screen.shows("That key was rejected. Check it and try again."));
        screen.type("sk-or-new");
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
        EXPECT_EQ(screen.view->lastAttempt()->kind, Outcome::Kind::storeWriteFailed);
        EXPECT_TRUE(screen.shows("Verified, but the key couldn't be saved in the system keyring."));
        // The old key is still the one in the store, so its rejected status stays, even though the
        // service has just accepted the new key.
        EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::rejectedDuringDictation);
        // The typed key is kept, so the user can try to save it again without entering it a second
        // time.
        EXPECT_EQ(screen.field()->text(), "sk-or-new");
        EXPECT_EQ(screen.calls, QStringList({ "keyChanged" }));
    }
    {
        SCOPED_TRACE("a delete that fails");
        auto store = std::make_shared<ScriptedKeyStore>();
        store->key = "sk-or-old";
        store->failDelete = true;
        Screen screen(client(server), store);
        screen.removeButton()->click();
        // The message is the thing to wait for, because a failed delete changes neither the status
        // nor the callbacks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.shows("Couldn't remove the key. Try again."); }, 5000));
        EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::verified);
        EXPECT_TRUE(screen.calls.isEmpty());
    }
    {
        SCOPED_TRACE("an unreadable store");
        auto store = std::make_shared<ScriptedKeyStore>();
        store->failRead = true;
        Screen screen(client(server), store);
        EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::unreadable);
        EXPECT_TRUE(screen.shows("Couldn't read the saved key from the system keyring."));
        // Unlike a store without a key, one that cannot be read still offers the removal.
        EXPECT_TRUE(screen.removeButton()->isVisible());
    }
}

// Pasting keeps line breaks, NULs and escapes in the field: such a key, or
// one of a megabyte, is refused there with the rule it broke, and neither
// sent nor stored. One that reached the store by other means counts as no
// key, and the screen says why and offers to remove it.
TEST(IntegrationsView, AKeyNotOfTheKeyFormIsRefusedAtTheFieldAndAStoredOneIsExplained)
{
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) { return keyAnswer(R"({"is_free_tier":true})"); });
    auto store = std::make_shared<ScriptedKeyStore>();
    {
        // The inner block closes this screen before a bad key is planted in the store below.
        Screen screen(client(server), store);
        // The last entry is 1,048,576 plain letters, so its length is the one thing that can get
        // it refused; the others are short and contain a line break, an escape or a space.
        for (const QString& typed : { QString("sk-or-v1-abc\r\nX-Injected: yes"), QString("sk-or-v1-abc\x1b[2J"),
                 QString("sk-or v1"), QString(1 << 20, 'k') }) {
            screen.type(typed);
            ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
            EXPECT_EQ(screen.view->lastAttempt(), Outcome::malformedKey());
            EXPECT_TRUE(screen.shows(APIKeyFormat::refusal()));
        }
        // Compares the raw bytes, which is stricter than counting requests: not even part of one
        // was sent.
        EXPECT_EQ(server.received(), QByteArray());
        EXPECT_EQ(store->saves, 0);
        EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::notSet);
    }
    // Written straight into the store, past the field's check. The new screen below finds it when
    // it opens.
    store->key = "sk-or-v1-abc\r\nX-Injected: yes";
    Screen screen(client(server), store);
    EXPECT_EQ(screen.view->storedKey()->kind, Status::Kind::malformed);
    EXPECT_TRUE(screen.shows(
        "The saved key can’t be used, so translation works as if no key were set. " + APIKeyFormat::refusal()));
    ASSERT_TRUE(screen.removeButton()->isVisible());
    screen.removeButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.view->storedKey()->kind == Status::Kind::notSet; }, 5000));
    EXPECT_EQ(store->key, std::nullopt);
}

TEST(IntegrationsView, ThePrivacyNoteNamesTheServiceAndOpensItsPolicy)
{
    Screen screen(
        std::make_shared<NetworkOpenRouterAPI>(QUrl("https://openrouter.test/api/v1"),
            std::make_shared<NetworkOpenRouterHTTPTransport>(NetworkOpenRouterHTTPTransport::Configuration::service()),
            std::make_shared<NetworkOpenRouterHTTPTransport>(NetworkOpenRouterHTTPTransport::Configuration::service())),
        std::make_shared<MemoryAPIKeyStore>());
    // The note must name the host alone, without the scheme or the /api/v1 path of the service
    // URL.
    bool named = false;
    for (QLabel* label : screen.view->findChildren<QLabel*>())
        named |= label->text().contains("Verify sends your key to openrouter.test;");
    EXPECT_TRUE(named);
    for (auto* button : screen.view->findChildren<GhostButton*>())
        if (button->text() == "Read the OpenRouter privacy policy")
            button->click();
    // Every button with that text was clicked, so the single URL also shows that there is exactly
    // one. The policy sits at the root of the host and not below /api/v1.
    EXPECT_EQ(screen.opened, QList<QUrl>({ QUrl("https://openrouter.test/privacy") }));
}

// The real keyring of the test desktop: the key reaches it trimmed.
TEST(IntegrationsView, TheKeyringHoldsTheTrimmedKey)
{
    // Without this condition the test would delete and overwrite the key in the keyring of whoever
    // runs it.
    if (!qEnvironmentVariableIsSet("MIVATO_TEST_ENV"))
        GTEST_SKIP() << "needs the test environment's keyring (scripts/test-env.sh)";
    LocalHTTPServer server;
    server.setHandler([](const LocalHTTPServer::Request&) { return keyAnswer(R"({"is_free_tier":true})"); });
    auto store = std::make_shared<KeychainAPIKeyStore>(std::make_shared<SystemKeychainBacking>());
    // Starts from an empty entry, whatever an earlier run left behind.
    run(store->deleteKey());
    Screen screen(client(server), store);
    screen.type(" \tsk-or-ring \n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.settled(); }, 10'000));
    // A second store with its own backing does the reading, so the value comes from the keyring
    // and not from anything the first store may remember.
    KeychainAPIKeyStore reader(std::make_shared<SystemKeychainBacking>());
    EXPECT_EQ(run(reader.readKey()), QString("sk-or-ring"));
    // A timeout above returns before this line; the delete at the start covers that case on the
    // next run.
    run(store->deleteKey());
}
