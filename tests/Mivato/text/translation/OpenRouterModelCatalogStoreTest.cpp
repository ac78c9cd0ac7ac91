// The model-catalogue cache over the real client and a local server.
#include "text/translation/OpenRouterModelCatalogStore.h"
#include "base/TestHost.h"
#include "support/AwaitTask.h"
#include "support/LocalHTTPServer.h"
#include "support/LogCapture.h"
#include "support/TempHome.h"
#include "text/translation/KeychainAPIKeyStore.h"
#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/ModelCatalogCacheError.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "text/translation/TranslationServices.h"

#include <QFileInfo>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;
using ModelCatalogCacheLogic::Snapshot;

namespace {
// Shares no id with the cached list below, so a result tells whether it came from the server or
// from the file.
const std::vector<OpenRouterModel> served = {
    { "a/one", "One", OpenRouterModelPricing { QString("0.1"), std::nullopt }, std::vector<QString> { "temperature" } },
    { "b/two", "Two", std::nullopt, std::nullopt },
};
// "c/old" stands twice with different parameters, to show which entry wins. Its empty list is an
// answer of its own, apart from the missing list of "d/plain".
const std::vector<OpenRouterModel> cached = {
    { "c/old", "Old", std::nullopt, std::vector<QString> {} },
    { "c/old", "Old again", std::nullopt, std::vector<QString> { "top_p" } },
    { "d/plain", "Plain", std::nullopt, std::nullopt },
};

// Puts the real client and a local server under a clock that the tests set by hand. The store
// reads the time from that member at each use, so an hour passes by assignment, and each request
// answered moves it on by 5 s.
class CatalogStore : public testing::Test {
protected:
    CatalogStore()
    {
        server.setHandler([this](const LocalHTTPServer::Request&) {
            // The service answers "later" than the call started.
            clock += 5s;
            return LocalHTTPServer::Reply::json(200,
                QByteArray::fromStdString(nlohmann::json { { "data", OpenRouterModel::listToJson(served) } }.dump()));
        });
    }

    std::shared_ptr<OpenRouterAPI> api(const QUrl& base)
    {
        using Transport = NetworkOpenRouterHTTPTransport;
        auto transport = std::make_shared<Transport>(Transport::Configuration { 5s, 10s });
        return std::make_shared<NetworkOpenRouterAPI>(base, transport, transport);
    }

    // Each call makes a store with nothing in memory over the same file. A fresh store() therefore
    // shows what the file holds, while one kept in a variable also shows what is remembered.
    OpenRouterModelCatalogStore store(std::optional<QUrl> base = std::nullopt)
    {
        return OpenRouterModelCatalogStore(api(base.value_or(server.url())), file, [this] { return clock; });
    }

    QUrl offline()
    {
        // The server is destroyed on return, so the caller gets an address that refuses
        // connections.
        LocalHTTPServer gone;
        return gone.url();
    }

    void writeSnapshot(Clock::time_point savedAt, const std::vector<OpenRouterModel>& models)
    {
        writeFile(file, ModelCatalogCacheLogic::encode({ savedAt, models }));
    }

    // Declared before file, which is built from its data folder: members are initialised in the
    // order of declaration.
    TempHome home;
    LocalHTTPServer server;
    Clock::time_point clock = Clock::time_point(std::chrono::seconds(1'750'000'000));
    QString file = home.dataFolder() + "/openrouter-models.json";
};
} // namespace

TEST_F(CatalogStore, ServesASnapshotYoungerThanAnHourAndRefreshesAnOlderOne)
{
    // The limit is exactly one hour: a snapshot 3599 s old is served, one 3600 s old is fetched
    // again. One dated 60 s in the future counts as young.
    const std::pair<std::chrono::seconds, bool> cases[] = { { 3599s, false }, { 3600s, true }, { -60s, false } };
    for (const auto& [age, refreshed] : cases) {
        writeSnapshot(clock - age, cached);
        // The server keeps its requests from row to row, so only the difference belongs to this
        // one.
        const qsizetype before = server.requests().size();
        const auto models = run(store().models(std::nullopt));
        EXPECT_EQ(server.requests().size() - before, refreshed ? 1 : 0) << age.count();
        EXPECT_EQ(models, refreshed ? served : cached) << age.count();
    }
}

TEST_F(CatalogStore, AFetchIsRememberedWithTheTimeTheCallStarted)
{
    // Taken before the call, because the handler moves the clock to start + 5 s. Saving that later
    // time would keep the list in use five seconds too long.
    const Clock::time_point start = clock;
    auto catalog = store();
    EXPECT_EQ(run(catalog.models("sk-1")), served);
    EXPECT_EQ(server.requests().last().path, "/api/v1/models/user");
    EXPECT_EQ(ModelCatalogCacheLogic::decode(readFile(file)), (Snapshot { start, served }));
    // In Qt's permission flags the mask 0x0077 covers the bits of group and others; those of the
    // owner lie above it.
    EXPECT_EQ(QFileInfo(home.dataFolder()).permissions() & 0x0077, 0) << "the data folder is private";

    // Served from memory to a call without a key, until the hour is over.
    clock = start + 3599s;
    EXPECT_EQ(run(catalog.models(std::nullopt)), served);
    EXPECT_EQ(server.requests().size(), 1);
    clock = start + 3600s;
    run(catalog.models(std::nullopt));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().last().path, "/api/v1/models");
}

TEST_F(CatalogStore, OfflineServesTheOldListOrNothingAndLeavesTheFileAlone)
{
    // With nothing cached, a failed fetch gives an empty list instead of an error, and no file is
    // written.
    EXPECT_TRUE(run(store(offline()).models("k")).empty());
    EXPECT_FALSE(QFileInfo::exists(file));

    // 72 hours is far past the limit, so a fetch is due; when it fails, the old list is better
    // than none.
    writeSnapshot(clock - 72h, cached);
    const QByteArray before = readFile(file);
    EXPECT_EQ(run(store(offline()).models("k")), cached);
    EXPECT_EQ(readFile(file), before);
}

TEST_F(CatalogStore, ACorruptFileIsReplacedByTheNextFetch)
{
    // Text that is not JSON, a missing time, and a model with nothing but an id: each counts as no
    // cache at all.
    for (const QByteArray& corrupt : { QByteArray("{not json"), QByteArray(R"({"models":[]})"),
             QByteArray(R"({"savedAt":1,"models":[{"id":"x"}]})") }) {
        writeFile(file, corrupt);
        EXPECT_EQ(run(store().models(std::nullopt)), served) << corrupt.toStdString();
        EXPECT_EQ(ModelCatalogCacheLogic::decode(readFile(file))->models, served);
    }
}

TEST_F(CatalogStore, AFailedWriteStillLeavesTheListInMemory)
{
    // A file where the data folder belongs: the folder cannot be made, even as root.
    writeFile(home.dataFolder(), "in the way");
    auto catalog = store();
    EXPECT_EQ(run(catalog.models(std::nullopt)), served);
    EXPECT_EQ(run(catalog.models(std::nullopt)), served);
    // One request for two calls: the second was answered from memory, since the list could not be
    // saved.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(run(catalog.supportedParameters("a/one")), std::vector<QString> { "temperature" });
}

TEST_F(CatalogStore, SupportedParametersComeFromTheCacheOnly)
{
    EXPECT_EQ(run(store().supportedParameters("a/one")), std::nullopt) << "nothing cached yet";
    writeSnapshot(clock - 72h, cached);
    auto catalog = store();
    // The snapshot is 72 hours old and still answers, because this call sets no age limit and does
    // not fetch.
    EXPECT_EQ(run(catalog.supportedParameters("c/old")), std::vector<QString> {}) << "the first of two entries";
    // No value stands both for a model without a parameter list and for an id that is not found;
    // ids are compared with their case.
    EXPECT_EQ(run(catalog.supportedParameters("d/plain")), std::nullopt);
    EXPECT_EQ(run(catalog.supportedParameters("C/OLD")), std::nullopt);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CatalogStore, TheDefaultPlaceIsInTheDataFolder)
{
    EXPECT_EQ(OpenRouterModelCatalogStore::defaultFileURL(), file);
    EXPECT_TRUE(QFileInfo(home.path() + "/.local/share").isDir());
    EXPECT_FALSE(QFileInfo::exists(home.dataFolder())) << "made by the first save";

    // The path leads through what the next line makes a regular file, so no folder can be created
    // there, not even by root.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/blocked/share"));
    writeFile(home.path() + "/blocked", "a file, not a folder");
    try {
        OpenRouterModelCatalogStore::defaultFileURL();
        ADD_FAILURE() << "no error";
    } catch (const ModelCatalogCacheError& error) {
        EXPECT_EQ(error.kind(), ModelCatalogCacheError::Kind::baseDirectoryUnavailable);
    }
}

TEST(TranslationServices, BuildsTheClientAndTheCatalogueOutsideATestHost)
{
    TempHome home;
    const TranslationServices underTest = TranslationServices::make();
    EXPECT_FALSE(underTest.api) << "no client under a test host";
    EXPECT_FALSE(underTest.modelCatalogStore);
    EXPECT_FALSE(underTest.translator);
    ASSERT_TRUE(dynamic_cast<MemoryAPIKeyStore*>(underTest.keyStore.get())) << "the key is kept in memory";
    EXPECT_TRUE(run(underTest.offeredModels()).empty());

    // From here make() takes the production path, until the switch is set back further down.
    setTestHost(false);
    const TranslationServices services = TranslationServices::make();
    ASSERT_TRUE(services.api);
    EXPECT_EQ(dynamic_cast<NetworkOpenRouterAPI&>(*services.api).baseURL(), NetworkOpenRouterAPI::defaultBaseURL());
    ASSERT_TRUE(services.modelCatalogStore);
    EXPECT_EQ(services.modelCatalogStore->fileURL(), home.dataFolder() + "/openrouter-models.json");
    EXPECT_TRUE(dynamic_cast<KeychainAPIKeyStore*>(services.keyStore.get()));
    EXPECT_TRUE(services.translator);
    EXPECT_TRUE(services.keyRejectionTranslator);
    EXPECT_FALSE(services.keyRejectionTranslator->isStoredKeyRejected());

    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/blocked/share"));
    writeFile(home.path() + "/blocked", "a file, not a folder");
    LogCapture log;
    const TranslationServices without = TranslationServices::make();
    // Set back right after the last make(), so that later tests in this process run under a test
    // host again.
    setTestHost(true);
    EXPECT_TRUE(without.api);
    // Without a data folder only the catalogue store is left out: the client is still built, and a
    // single line is logged.
    EXPECT_FALSE(without.modelCatalogStore);
    ASSERT_EQ(log.messages("translation").size(), 1);
    EXPECT_TRUE(log.messages("translation")[0].startsWith(
        "model catalog store not assembled: Application Support is unavailable: "));
}
