/*
 * Checks how a stored key and the translation preferences become a readiness: ready with its
 * settings, not configured, or keychain unavailable. Small key stores stand in for the keyring and
 * either hold a fixed key or fail. A refresh reads the store and announces its end by a signal;
 * readiness() then answers from that result without reading again. So a change to the store shows
 * only after another refresh, which the last test follows through the whole AppEnvironment.
 */
#include "app/TranslationKeyState.h"

#include "app/AppEnvironment.h"
#include "app/AppTranslationPreferences.h"
#include "dictation/AppState.h"
#include "settings/MemoryPreferenceStore.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"
#include "text/translation/APIKeyStoreError.h"
#include "text/translation/MemoryAPIKeyStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
class FailingKeyStore final : public APIKeyStoring {
public:
    QCoro::Task<std::optional<QString>> readKey() const override
    {
        // The co_return after the throw is never reached, but it makes the function a coroutine.
        // The exception is therefore kept in the task and appears when the task is awaited, not at
        // the call.
        throw APIKeyStoreError::unhandledStatus(-25300);
        co_return std::nullopt;
    }
    QCoro::Task<void> saveKey(QString) override { co_return; }
    QCoro::Task<void> deleteKey() override { co_return; }
};

// Holds whatever key it is given, as a keyring item written by other means may.
class HeldKeyStore final : public APIKeyStoring {
public:
    explicit HeldKeyStore(std::optional<QString> key)
        : key_(std::move(key))
    {
    }
    QCoro::Task<std::optional<QString>> readKey() const override { co_return key_; }
    // Writes are accepted and dropped, so the key stays the one given at construction.
    QCoro::Task<void> saveKey(QString) override { co_return; }
    QCoro::Task<void> deleteKey() override { co_return; }

private:
    std::optional<QString> key_;
};

// The spy must exist before refresh(), which may emit at once. The count is looked at first
// because wait() accepts only a new signal and would sit out its five seconds after an early one.
TranslationReadiness settled(TranslationKeyState& state, const TranslationPreferenceReading& preferences)
{
    QSignalSpy refreshed(&state, &TranslationKeyState::refreshed);
    state.refresh();
    EXPECT_TRUE(refreshed.count() > 0 || refreshed.wait(5000));
    return state.readiness(preferences);
}

TranslationSettings defaults()
{
    return { std::nullopt, QStringLiteral("en"), QStringLiteral("openrouter/free"), std::nullopt };
}
} // namespace

TEST(TranslationKeyState, ReadinessTable)
{
    MemoryPreferenceStore store;
    const AppTranslationPreferences preferences { AppPreferences(store) };
    struct Case {
        const char* name;
        std::optional<QString> key;
        TranslationReadiness expected;
    };
    // QString() is a key that is present but empty, unlike nullopt, and both must count as not
    // configured. In an Authorization header the third key would end the line after "sk-1" and
    // start a second header "X: y".
    for (const Case& c : { Case { "no key", std::nullopt, TranslationReadiness::notConfigured() },
             Case { "empty key", QString(), TranslationReadiness::notConfigured() },
             Case { "a key that could break its header line", QStringLiteral("sk-1\r\nX: y"),
                 TranslationReadiness::notConfigured() },
             Case { "a key, no preferences", QStringLiteral("sk-1"), TranslationReadiness::ready(defaults()) } }) {
        SCOPED_TRACE(c.name);
        TranslationKeyState state(std::make_shared<HeldKeyStore>(c.key));
        EXPECT_EQ(settled(state, preferences), c.expected);
    }

    // A failed read must stay distinct from an absent key, which would be reported as not
    // configured.
    TranslationKeyState failing(std::make_shared<FailingKeyStore>());
    EXPECT_EQ(settled(failing, preferences), TranslationReadiness::keychainUnavailable());
}

TEST(TranslationKeyState, APressBeforeTheFirstReadGetsTheKeychainNotice)
{
    MemoryPreferenceStore store;
    auto keys = std::make_shared<MemoryAPIKeyStore>();
    test::run(keys->saveKey(QStringLiteral("sk-1")));
    TranslationKeyState state(keys);
    // The key is already in the store, but no refresh has run, and asking for readiness does not
    // start a read that it waits for.
    EXPECT_EQ(
        state.readiness(AppTranslationPreferences(AppPreferences(store))), TranslationReadiness::keychainUnavailable());
}

TEST(TranslationKeyState, UnderATestHostTheEnvironmentKeepsTheKeyInMemory)
{
    test::TempHome home;
    MemoryPreferenceStore store;
    AppState appState;
    AppEnvironment environment(appState, nullptr, nullptr, {}, {}, std::nullopt, AppPreferences(store));
    ASSERT_TRUE(environment.translation().keyStore);
    // Lets the first read finish. The result moves from unavailable to not configured, as the
    // store in memory starts without a key.
    QCoreApplication::processEvents();
    EXPECT_EQ(environment.translationReadiness(), TranslationReadiness::notConfigured());

    test::run(environment.translation().keyStore->saveKey(QStringLiteral("sk-1")));
    TranslationSections sections = environment.makeTranslationSections();
    EXPECT_TRUE(sections.isPlaceholder);
    // The key was saved directly into the store, so the environment has to read it again before it
    // can report ready.
    environment.refreshStoredKeyState();
    QCoreApplication::processEvents();
    EXPECT_EQ(environment.translationReadiness(), TranslationReadiness::ready(defaults()));
}
