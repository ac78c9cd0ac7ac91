/*
 * Covers settings from the typed accessors down to the file on disk. The accessors sit on a
 * key-value store and turn missing, mistyped or unknown values into defaults; most of those checks
 * write raw values into an in-memory store and read them back through the accessors. The JSON
 * store is checked against real files in a temporary home, where destroying or flushing one store
 * and opening another plays the part of a restart. Its central rule is that content it cannot use
 * is never lost: it is moved aside or left in place. The last test follows a stored language
 * choice into the localized texts.
 */
#include "settings/AppPreferences.h"
#include "base/Localized.h"
#include "base/TestHost.h"
#include "settings/InterfaceLanguageSource.h"
#include "settings/JsonFilePreferenceStore.h"
#include "settings/MemoryPreferenceStore.h"
#include "settings/PreferenceKey.h"
#include "support/ForeignFile.h"
#include "support/LanguageGuard.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace mivato;
using test::readFile;
using test::writeFile;

namespace {
// Each test gets a fresh, empty store, so no setting carries over from one test to the next.
class AppPreferencesTest : public ::testing::Test {
protected:
    MemoryPreferenceStore store;
    // Works on the store above, which must be declared first so that it is built before and
    // destroyed after.
    AppPreferences preferences { store };
};

// Returns the permission bits without the file type and follows symbolic links. If the path cannot
// be examined, the zeroed structure makes the result 0.
mode_t modeOf(const QString& path)
{
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}
} // namespace

TEST_F(AppPreferencesTest, EmptyStoreGivesEveryDefault)
{
    EXPECT_EQ(preferences.onboardingStage(), OnboardingStage::welcome);
    EXPECT_EQ(preferences.soundEffectVolume(), 0.7);
    EXPECT_EQ(preferences.translationModel(), "openrouter/free");
    EXPECT_EQ(preferences.translationTargetLanguage(), "en");
    // Settings without a default come back as empty optionals, which is what the false checks on
    // non-boolean settings test.
    EXPECT_FALSE(preferences.translationSourceLanguage());
    EXPECT_FALSE(preferences.translationPrompt());
    EXPECT_EQ(preferences.appearance(), AppearanceSetting::dark);
    EXPECT_EQ(preferences.recordingWindow(), RecordingWindowStyle::classic);
    EXPECT_EQ(preferences.soundEffects(), "simple");
    EXPECT_EQ(preferences.historyRetention(), HistoryRetention::forever);
    EXPECT_EQ(preferences.statsPeriod(), "thisWeek");
    EXPECT_FALSE(preferences.onboardingCompleted() || preferences.mcpEnabled() || preferences.mcpHistoryAccess()
        || preferences.callRecordingConsentShown());
    EXPECT_TRUE(preferences.preparedModelIdentifiers().isEmpty());
    EXPECT_TRUE(preferences.modelLanguages().empty());
    EXPECT_FALSE(preferences.interfaceLanguage() || preferences.inputDeviceUID() || preferences.watchedFolderPath()
        || preferences.activeModelIdentifier());
    EXPECT_EQ(preferences.shortcutBindings(), ShortcutBindings::defaults());
    EXPECT_TRUE(preferences.watchedFolderProcessedFiles().empty());
}

// Every key holding a value of another kind reads as if it were absent.
TEST_F(AppPreferencesTest, WrongKindsReadAsAbsent)
{
    using Value = PreferenceStore::Value;
    // The number 1 must not pass for true, so these four switches stay off.
    for (const char* key : { PreferenceKey::onboardingCompleted, PreferenceKey::mcpEnabled,
             PreferenceKey::mcpHistoryAccess, PreferenceKey::callRecordingConsentShown })
        store.setValue(key, Value(1));
    store.setString(PreferenceKey::soundEffectVolume, "0.5");
    store.setBoolean(PreferenceKey::appearance, true);
    store.setNumber(PreferenceKey::translationModel, 3);
    // The content is a valid payload but stored as a string instead of data, so it is not decoded
    // and the default bindings apply.
    store.setString(PreferenceKey::shortcutBindings, QString::fromUtf8(encodeShortcutBindings(ShortcutBindings())));
    // One wrong element spoils the whole collection: neither "a" here nor the valid "de" entry in
    // the next line survives.
    store.setValue(PreferenceKey::preparedModelIdentifiers, Value::array({ "a", 1 }));
    store.setValue(PreferenceKey::modelLanguages, Value { { "whisper-small", "de" }, { "parakeet", 2 } });
    store.setStringArray(PreferenceKey::interfaceLanguage, { "de" });
    store.setData(PreferenceKey::watchedFolderPath, "/home");
    store.setNumber(PreferenceKey::onboardingStage, 2);

    EXPECT_FALSE(preferences.onboardingCompleted() || preferences.mcpEnabled() || preferences.mcpHistoryAccess()
        || preferences.callRecordingConsentShown());
    EXPECT_EQ(preferences.soundEffectVolume(), 0.7);
    EXPECT_EQ(preferences.appearance(), AppearanceSetting::dark);
    EXPECT_EQ(preferences.translationModel(), "openrouter/free");
    EXPECT_EQ(preferences.shortcutBindings(), ShortcutBindings::defaults());
    EXPECT_TRUE(preferences.preparedModelIdentifiers().isEmpty());
    EXPECT_TRUE(preferences.modelLanguages().empty());
    EXPECT_FALSE(preferences.modelLanguage("whisper-small"));
    EXPECT_FALSE(preferences.interfaceLanguage());
    EXPECT_FALSE(preferences.watchedFolderPath());
    EXPECT_EQ(preferences.onboardingStage(), OnboardingStage::welcome);

    // Setting one entry replaces the unusable dictionary, so sensevoice is the only model left in
    // it. The map shows the text as stored, "FR", while the lookup for one model gives it in lower
    // case.
    preferences.setModelLanguage(QStringLiteral("FR"), "sensevoice");
    EXPECT_EQ(preferences.modelLanguages(), (std::map<QString, QString> { { "sensevoice", "FR" } }));
    EXPECT_EQ(preferences.modelLanguage("sensevoice"), "fr");
}

TEST_F(AppPreferencesTest, StoredValuesAndTheirRules)
{
    // Out-of-range volumes are pulled to the nearest end when read: 1.5 becomes 1 and -0.2 becomes
    // 0. A stored 0 is a real value and does not fall back to 0.7.
    const std::pair<double, double> volumes[] = { { 1.5, 1 }, { -0.2, 0 }, { 0.35, 0.35 }, { 0, 0 } };
    for (const auto& [stored, read] : volumes) {
        store.setNumber(PreferenceKey::soundEffectVolume, stored);
        EXPECT_EQ(preferences.soundEffectVolume(), read);
    }
    // The setter limits the value too, so 2 reaches the store as 1.
    preferences.setSoundEffectVolume(2);
    EXPECT_EQ(store.number(PreferenceKey::soundEffectVolume), 1.0);

    // The stored name can differ from the name in code, as hotkeyMode does for the shortcut stage.
    // Matching is exact: a capital letter or a trailing space leads back to the welcome stage.
    const std::pair<const char*, OnboardingStage> stages[]
        = { { "hotkeyMode", OnboardingStage::shortcut }, { "model", OnboardingStage::model },
              { "Model", OnboardingStage::welcome }, { "model ", OnboardingStage::welcome } };
    for (const auto& [stored, stage] : stages) {
        store.setString(PreferenceKey::onboardingStage, stored);
        EXPECT_EQ(preferences.onboardingStage(), stage) << stored;
    }

    store.setString(PreferenceKey::appearance, "Light");
    EXPECT_EQ(preferences.appearance(), AppearanceSetting::dark);
    preferences.setAppearance(AppearanceSetting::system);
    EXPECT_EQ(preferences.appearance(), AppearanceSetting::system);
    store.setString(PreferenceKey::recordingWindow, "none");
    EXPECT_EQ(preferences.recordingWindow(), RecordingWindowStyle::none);
    store.setString(PreferenceKey::historyRetention, "Week");
    EXPECT_EQ(preferences.historyRetention(), HistoryRetention::forever);
    preferences.setHistoryRetention(HistoryRetention::sixMonths);
    EXPECT_EQ(store.string(PreferenceKey::historyRetention), "sixMonths");
    // Sound effects are plain strings in the interface but still limited to known names, so an
    // unknown one gives the default.
    store.setString(PreferenceKey::soundEffects, "loud");
    EXPECT_EQ(preferences.soundEffects(), "simple");
    store.setString(PreferenceKey::statsPeriod, "lastMonth");
    EXPECT_EQ(preferences.statsPeriod(), "lastMonth");

    // Language codes, unlike the choices above, match in any case and are read back in lower case.
    // A code that is not known falls back to "en".
    store.setString(PreferenceKey::translationTargetLanguage, "DE");
    EXPECT_EQ(preferences.translationTargetLanguage(), "de");
    store.setString(PreferenceKey::translationTargetLanguage, "xx");
    EXPECT_EQ(preferences.translationTargetLanguage(), "en");
    // The setter stores the text as given; only reading turns it into lower case.
    preferences.setTranslationSourceLanguage(QStringLiteral("Ja"));
    EXPECT_EQ(store.string(PreferenceKey::translationSourceLanguage), "Ja");
    EXPECT_EQ(preferences.translationSourceLanguage(), "ja");
    // No value removes the key instead of storing an empty string.
    preferences.setTranslationSourceLanguage(std::nullopt);
    EXPECT_FALSE(store.value(PreferenceKey::translationSourceLanguage));

    // Only a truly empty model name counts as unset; one made of spaces is returned as it is.
    store.setString(PreferenceKey::translationModel, "");
    EXPECT_EQ(preferences.translationModel(), "openrouter/free");
    store.setString(PreferenceKey::translationModel, "  ");
    EXPECT_EQ(preferences.translationModel(), "  ");

    // Spaces around a real prompt are kept. A prompt of nothing but white space is treated as none
    // on both sides: the setter removes the key, and the getter ignores such a value that is
    // already stored.
    preferences.setTranslationPrompt(QStringLiteral("  Be brief. \n"));
    EXPECT_EQ(preferences.translationPrompt(), "  Be brief. \n");
    preferences.setTranslationPrompt(QStringLiteral(" \n\t"));
    EXPECT_FALSE(store.value(PreferenceKey::translationPrompt));
    store.setString(PreferenceKey::translationPrompt, " \n");
    EXPECT_FALSE(preferences.translationPrompt());

    // Marking "a" a second time neither duplicates it nor moves it behind "b".
    preferences.markModelPrepared("a");
    preferences.markModelPrepared("b");
    preferences.markModelPrepared("a");
    EXPECT_EQ(preferences.preparedModelIdentifiers(), QStringList({ "a", "b" }));

    // Clearing a language that was never set still writes the dictionary: one change is signalled,
    // and the key exists afterwards.
    QSignalSpy spy(&store, &PreferenceStore::changed);
    preferences.setModelLanguage(std::nullopt, "no-entry");
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy[0][0].toString(), "modelLanguages");
    EXPECT_TRUE(store.value(PreferenceKey::modelLanguages));

    preferences.setInterfaceLanguage(AppLanguage::chineseSimplified);
    EXPECT_EQ(store.string(PreferenceKey::interfaceLanguage), "zh-Hans");
    // The interface language has to match its code exactly, unlike the translation languages, so
    // "zh-hans" reads as no choice.
    store.setString(PreferenceKey::interfaceLanguage, "zh-hans");
    EXPECT_FALSE(preferences.interfaceLanguage());
    preferences.setInputDeviceUID(QStringLiteral("alsa_input.usb"));
    preferences.setInputDeviceUID(std::nullopt);
    EXPECT_FALSE(store.value(PreferenceKey::inputDeviceUID));
}

TEST_F(AppPreferencesTest, JsonPayloadsFallBackToTheirDefaults)
{
    store.setData(PreferenceKey::shortcutBindings, "not json");
    EXPECT_EQ(preferences.shortcutBindings(), ShortcutBindings::defaults());
    // An empty list is a valid payload meaning no bindings, so it must not bring the defaults
    // back.
    store.setData(PreferenceKey::shortcutBindings, "[]");
    EXPECT_EQ(preferences.shortcutBindings(), ShortcutBindings());

    ShortcutBindings bindings;
    bindings.bindings[ShortcutAction::pushToTalk] = ShortcutTrigger::modifier(61);
    preferences.setShortcutBindings(bindings);
    // The stored bytes are pinned, because bindings saved earlier must stay readable under the
    // same names.
    EXPECT_EQ(store.data(PreferenceKey::shortcutBindings),
        QByteArray(R"([{"action":"pushToTalk","trigger":{"modifier":{"keyCode":61}}}])"));
    EXPECT_EQ(preferences.shortcutBindings(), bindings);

    // The second size is 2 to the power of 40, which a 32-bit integer on the way would cut off.
    const std::vector<FolderWatchLogic::ProcessedFileID> files { { "/w/a.mp3", 10 }, { "/w/b.mp4", 1LL << 40 } };
    preferences.setWatchedFolderProcessedFiles(files);
    EXPECT_EQ(preferences.watchedFolderProcessedFiles(), files);
    // A size written as a string makes the payload invalid, and the list comes back empty.
    store.setData(PreferenceKey::watchedFolderProcessedFiles, R"([{"path":"/a","size":"1"}])");
    EXPECT_TRUE(preferences.watchedFolderProcessedFiles().empty());
}

TEST(JsonFilePreferenceStore, KeepsKindsApartOnDiskAndAcrossLaunches)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    EXPECT_EQ(path, home.configFolder() + "/preferences.json");
    {
        // There is no flush in this block: the store's destruction at its end has to bring the
        // changes to disk before the file is read.
        JsonFilePreferenceStore store;
        store.setBoolean("b", true);
        store.setNumber("n", 0.25);
        store.setString("s", "0.5");
        // These three bytes are not valid UTF-8, so they could not be kept as a JSON string. In
        // Base64 5B 5D FF becomes "W13/".
        store.setData("d", QByteArray("[]\xff", 3));
        store.setStringArray("a", { "x" });
        store.setStringDictionary("m", { { "k", "v" } });
        // JSON has no way to write this number, so the key is missing from the file and after
        // reopening.
        store.setNumber("nan", std::nan(""));
    }
    // Keys are sorted whatever the order of the calls, and data is wrapped in an object with a
    // $data key to keep it apart from strings.
    EXPECT_EQ(readFile(path), QByteArray(R"({
  "a": [
    "x"
  ],
  "b": true,
  "d": {
    "$data": "W13/"
  },
  "m": {
    "k": "v"
  },
  "n": 0.25,
  "s": "0.5"
}
)"));
    // Only the owner may read the settings or enter their folder.
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(home.configFolder()), 0700u);

    JsonFilePreferenceStore reopened;
    EXPECT_TRUE(reopened.boolean("b"));
    EXPECT_EQ(reopened.number("n"), 0.25);
    // Kinds are not converted: the text "0.5" is no number, just as the number 0.25 below is no
    // boolean.
    EXPECT_FALSE(reopened.number("s"));
    EXPECT_EQ(reopened.string("s"), "0.5");
    EXPECT_EQ(reopened.data("d"), QByteArray("[]\xff", 3));
    EXPECT_FALSE(reopened.string("d"));
    // On disk the data looks like a dictionary with one string in it, but the $data key keeps it
    // from being read as one.
    EXPECT_FALSE(reopened.stringDictionary("d"));
    EXPECT_EQ(reopened.stringArray("a"), QStringList { "x" });
    EXPECT_FALSE(reopened.boolean("n"));
    EXPECT_FALSE(reopened.value("nan"));
}

// The file is written on the store's worker: a value just set reads back at
// once, and the file ends with the last change, however many came quickly.
TEST(JsonFilePreferenceStore, ReadsAnswerAtOnceAndTheFileEndsWithTheLastChange)
{
    test::TempHome home;
    JsonFilePreferenceStore store;
    // Each round reads back before the worker can be relied on to have written, so the answer has
    // to come from memory.
    for (int i = 0; i < 200; ++i) {
        store.setNumber("n", i);
        ASSERT_EQ(store.number("n"), i);
    }
    store.setString("s", "first");
    store.remove("n");
    store.setString("s", "last");
    // Waits for pending writes; without it the second store could open an older state of the file.
    store.flush();
    JsonFilePreferenceStore reopened;
    EXPECT_FALSE(reopened.value("n"));
    EXPECT_EQ(reopened.string("s"), "last");
}

TEST(JsonFilePreferenceStore, AnUnreadableFileIsMovedAsideNotOverwritten)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    // The object is cut off after its comma, so it cannot be parsed although the first setting is
    // readable by eye.
    writeFile(path, "{\"appearance\": \"light\",");
    JsonFilePreferenceStore store;
    EXPECT_FALSE(store.value("appearance"));
    store.setBoolean("mcpEnabled", true);
    store.flush();
    // The copy keeps the exact bytes, while the original path now holds the new settings.
    EXPECT_EQ(readFile(path + ".unreadable"), "{\"appearance\": \"light\",");
    EXPECT_TRUE(JsonFilePreferenceStore().boolean("mcpEnabled"));
}

// Every kind of unreadable content is moved aside under a name of its own:
// none replaces the copy kept of an earlier one, and start-up always ends
// with a usable store.
TEST(JsonFilePreferenceStore, EachUnreadableFileIsKeptUnderANameOfItsOwn)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const int depth = 200'000;
    // The two nested files are well formed, so only their depth rules them out. The fourth is a
    // complete object followed by a zero byte and a second object; its explicit length of 29 keeps
    // the part after the zero. The last is valid JSON, but its eight bytes of framing push it past
    // the size limit.
    const QByteArray files[] = {
        "{\"appearance\": \"light\",",
        "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}",
        QByteArray(R"({"b":)").repeated(depth) + "1" + QByteArray(depth, '}'),
        QByteArray("{\"mcpEnabled\": true}\0{\"x\": 1}", 29),
        "{\"s\":\"" + QByteArray(JsonFilePreferenceStore::maxFileBytes, 'x') + "\"}",
    };
    const QString asides[] = { ".unreadable", ".unreadable-2", ".unreadable-3", ".unreadable-4", ".unreadable-5" };
    for (const QByteArray& bytes : files) {
        writeFile(path, bytes);
        JsonFilePreferenceStore store;
        EXPECT_FALSE(store.value("appearance"));
        // Matters most for the fourth file, where accepting the leading object alone would turn
        // this setting on.
        EXPECT_FALSE(store.boolean("mcpEnabled"));
        store.setBoolean("mcpEnabled", true);
        store.flush();
        EXPECT_TRUE(JsonFilePreferenceStore().boolean("mcpEnabled"));
        QFile::remove(path);
    }
    // Compared only after all rounds, so a later file that replaced an earlier copy would show up
    // here. The first copy has no number, and counting starts at 2.
    for (std::size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(readFile(path + asides[i]), files[i]) << asides[i].toStdString();
}

// A file the system will not open says nothing about the settings in it: it
// stays where it is, untouched, and the session runs from memory.
TEST(JsonFilePreferenceStore, AFileThatCannotBeOpenedIsLeftInPlaceAndNeverOverwritten)
{
    // The superuser can open a file whatever its mode, so the refusal can only be seen with
    // ordinary rights.
    if (test::rerunUnprivileged())
        return;
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    writeFile(path, "{\"mcpEnabled\": true}");
    // With no permission bits left, opening fails for the owner as well.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    {
        JsonFilePreferenceStore store;
        EXPECT_FALSE(store.isPersistent());
        store.setString("appearance", "dark");
        // The change is still usable in this session even though it will not be saved.
        EXPECT_EQ(store.string("appearance"), "dark");
    }
    // Checked after the store is gone, so a write made during its destruction would be noticed
    // too.
    EXPECT_EQ(modeOf(path), 0u);
    ::chmod(QFile::encodeName(path).constData(), 0600);
    EXPECT_EQ(readFile(path), "{\"mcpEnabled\": true}");
    EXPECT_FALSE(QFileInfo::exists(path + ".unreadable"));
}

TEST(JsonFilePreferenceStore, APipeOrDeviceInItsPlaceIsNeitherReadNorReplaced)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    QDir().mkpath(home.configFolder());
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        JsonFilePreferenceStore store; // would wait for a writer forever if it opened the pipe
        EXPECT_FALSE(store.isPersistent());
        store.setBoolean("mcpEnabled", true);
    }
    struct stat status { };
    // Looks at the path itself without following links and without opening it, which could block
    // on a pipe.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    QFile::remove(path);
    // A device that delivers zeros without end: reading it to the end would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    JsonFilePreferenceStore store;
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), "/dev/zero");
}

TEST(JsonFilePreferenceStore, AFileSwappedForSomethingElseIsLeftAsItIsAndChangesStayInMemory)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    // Each kind of foreign file starts with a working store, so the swap happens while the store
    // is already in use.
    for (const test::ForeignFile& foreign : test::ForeignFile::kinds()) {
        SCOPED_TRACE(foreign.name);
        JsonFilePreferenceStore store;
        store.setBoolean("mcpEnabled", true);
        store.flush();
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(foreign.place(path));
        // Capturing starts after the swap, so messages from the normal start are not counted.
        test::LogCapture log;
        store.setString("appearance", "light");
        store.flush();
        store.setString("appearance", "dark");
        store.flush();
        EXPECT_TRUE(foreign.isIntact(path));
        EXPECT_FALSE(store.isPersistent());
        EXPECT_EQ(store.string("appearance"), "dark");
        // Two failed changes give a single message: the store reports the problem once and then
        // stays in memory.
        EXPECT_EQ(log.messages("storage").size(), 1) << log.messages().join('\n').toStdString();
        // Clears the path so that the next kind starts without a settings file.
        foreign.remove(path);
    }
}

TEST(JsonFilePreferenceStore, AChangeTheFileCouldNotHoldIsNotWritten)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    JsonFilePreferenceStore store;
    store.setBoolean("mcpEnabled", true);
    store.flush();
    const QByteArray before = readFile(path);
    // The value alone is as long as the whole file may be, so with its key and quotes it cannot
    // fit. Writing it would leave a file that the next start moves aside, taking the other
    // settings with it.
    store.setString("translationPrompt", QString(JsonFilePreferenceStore::maxFileBytes, u'x'));
    store.flush();
    // The last good file stays byte for byte the same.
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(JsonFilePreferenceStore().boolean("mcpEnabled"));
}

TEST(JsonFilePreferenceStore, ASettingsFileThatIsALinkIsWrittenThroughToItsTarget)
{
    test::TempHome home;
    const QString path = JsonFilePreferenceStore::defaultPath();
    const QString target = home.path() + "/dotfiles/preferences.json";
    writeFile(target, "{\"mcpEnabled\": true}");
    QDir().mkpath(home.configFolder());
    ASSERT_TRUE(QFile::link(target, path));
    JsonFilePreferenceStore store;
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.boolean("mcpEnabled"));
    store.setString("appearance", "dark");
    store.flush();
    // The link has to survive: renaming a new file over this path would replace it and leave the
    // target out of date.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(readFile(target), "{\n  \"appearance\": \"dark\",\n  \"mcpEnabled\": true\n}\n");
}

TEST(InterfaceLanguageSource, LocalizedReadsTheStoredChoiceWhileTheSourceLives)
{
    // Declared first, so it is the last to go, after the source and the store.
    const test::LanguageGuard guard;
    setTestHost(false);
    MemoryPreferenceStore store;
    store.setString(PreferenceKey::interfaceLanguage, "de");
    // Held by pointer so that the test can end its life before the store's.
    auto source = std::make_unique<InterfaceLanguageSource>(store);
    const AppLanguage chosen = Localized::currentLanguage();
    // Without a stored choice the language follows the system's preferences, and the change counts
    // at once, with no new source.
    store.remove(PreferenceKey::interfaceLanguage); // "Auto"
    const AppLanguage automatic = Localized::currentLanguage();
    store.setString(PreferenceKey::interfaceLanguage, "ja");
    // The store still says "ja" at this point, but with the source gone it is no longer asked.
    source.reset();
    const AppLanguage afterwards = Localized::currentLanguage();
    const AppLanguage system = Localized::negotiatedLanguage(Localized::systemPreferredLanguages());
    EXPECT_EQ(chosen, AppLanguage::german);
    EXPECT_EQ(automatic, system);
    EXPECT_EQ(afterwards, system);
}
