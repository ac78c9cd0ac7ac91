/*
 * Exercises model installation against a fake hub, from listing a repository through download and
 * content checks to verification and removal. A fixture gives each test its own home folder, hub,
 * storage and client plus three small models, and tests bend the hub's behaviour through configure
 * before they install. Installs mostly go through the composite store; the client is called
 * directly where a single transfer matters. Failures are compared as typed errors, after which
 * tests look at the disk, the hub's request log and the network gate to see what was left behind.
 * The gate is shared by the whole process.
 */
#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "speech/models/ModelStoreError.h"
#include "speech/models/ParakeetInstaller.h"
#include "speech/models/WhisperModelInstaller.h"
#include "support/AwaitTask.h"
#include "support/CatalogueModel.h"
#include "support/FakeModelHub.h"
#include "support/TempHome.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace mivato;

namespace {
// The commit every test model is pinned to.
const QString pinned = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// Starts from a real catalogue entry so that fields not set here still hold plausible values. The
// components carry neither size nor digest, so these models rest on their commit alone and are not
// pinned by content. The total of 1000 bytes is a nominal figure, not the sum of the served files.
ModelDescriptor testModel(
    ModelFamily family, const QString& repository, const QStringList& files, const QString& folder)
{
    ModelDescriptor descriptor = ModelDescriptor::catalogue().first();
    descriptor.identifier = folder;
    descriptor.family = family;
    descriptor.repoRemotePath = repository;
    descriptor.repoRevision = pinned;
    descriptor.components.clear();
    for (const QString& file : files)
        descriptor.components.append({ file, std::nullopt, std::nullopt });
    descriptor.directoryName = folder;
    descriptor.approximateTotalSizeBytes = 1000;
    return descriptor;
}

// The same size and seed give the same data again, so tests can recompute the expected content
// instead of storing it. bytes(3, 1) holds 1, 32 and 63; larger values wrap when narrowed to char.
// The product i * 31 is an int, which bounds the size to about 69 million.
QByteArray bytes(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 31);
    return data;
}

// The size includes the four magic bytes, so ggml(4096) is the magic plus 4092 generated bytes,
// and a size below 4 is not valid.
QByteArray ggml(int size)
{
    return QByteArray::fromHex("6c6d6767") + bytes(size - 4, 7);
}

// Small stand-ins for a catalogue entry's real files, different per seed; a
// Whisper file needs the ggml magic to count as installed.
std::function<QByteArray(const QString&)> generated(char seed)
{
    // Sizes follow from path and seed: with seed 1, tokens.txt has 10 characters and gets 2010
    // bytes, while a .bin file gets 3001. The seed is captured by value, so the returned function
    // can be kept.
    return [seed](const QString& path) {
        return path.endsWith(".bin") ? ggml(3000 + seed) : bytes(2000 + int(path.size()), seed);
    };
}

// Counts file transfers only: file requests carry "/resolve/" in their path and listings "/tree/".
// Pass the log's length from before the action to leave earlier traffic out.
qsizetype fileRequestsSince(const test::FakeModelHub& hub, qsizetype from)
{
    qsizetype count = 0;
    for (qsizetype i = from; i < hub.requests().size(); ++i)
        count += hub.requests()[i].path.contains("/resolve/") ? 1 : 0;
    return count;
}

// Keeps phase and fraction of one report under the same index. The callback holds a pointer to
// this object, so the object must stay in place until the install has ended.
struct Recorded {
    QList<DownloadPhase> phases;
    QList<double> fractions;
    DownloadProgress callback()
    {
        return [this](DownloadPhase phase, double fraction) {
            phases.append(phase);
            fractions.append(fraction);
        };
    }
};

// Runs an install that is expected to fail and hands back its error. Exceptions of another type,
// such as ModelStorageError, pass through to the caller.
ModelStoreError installError(CompositeModelStore& store, const ModelDescriptor& descriptor)
{
    try {
        test::run(store.install(descriptor, {}));
    } catch (const ModelStoreError& error) {
        return error;
    }
    // FAIL() would return without a value and cannot be used in this function, so the failure is
    // recorded and some error returned for the caller to compare.
    ADD_FAILURE() << "install did not fail";
    return ModelStoreError::cancelled();
}

class ModelInstallerTest : public ::testing::Test {
protected:
    // Declaration order matters: storage is built from home's path and client from hub's address,
    // so both sources must be declared, and thus constructed, first.
    test::TempHome home;
    test::FakeModelHub hub;
    ModelStorage storage { home.path() + QStringLiteral("/Models.noindex") };
    std::shared_ptr<ModelHubClient> client = std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), 5000 });
    const ModelDescriptor parakeet = testModel(ModelFamily::parakeet(ParakeetModelVersion::v3), "org/parakeet",
        { "encoder.int8.onnx", "decoder.int8.onnx", "tokens.txt" }, "parakeet-test");
    const ModelDescriptor senseVoice
        = testModel(ModelFamily::senseVoice(), "org/sense", { "model.int8.onnx", "tokens.txt" }, "sense-test");
    const ModelDescriptor whisper
        = testModel(ModelFamily::whisper("small_216MB"), "org/whisper", { "ggml-small-q5_1.bin" }, "whisper-test");

    void SetUp() override
    {
        hub.addFile("org/parakeet", pinned, "encoder.int8.onnx", bytes(300000, 1));
        hub.addFile("org/parakeet", pinned, "decoder.int8.onnx", bytes(2000, 2));
        hub.addFile("org/parakeet", pinned, "tokens.txt", "a 0\nb 1\n");
        // A file that no component names, there to show that an install takes just the files it
        // needs.
        hub.addFile("org/parakeet", pinned, "README.md", "unrelated");
        hub.addFile("org/sense", pinned, "model.int8.onnx", bytes(5000, 3));
        hub.addFile("org/sense", pinned, "tokens.txt", "x 0\n");
        hub.addFile("org/whisper", pinned, "ggml-small-q5_1.bin", ggml(4096));
        hub.configure({ .pageSize = 2 }); // listings come in pages
    }
    // Each call builds a new store over the same folder and client, so installed state is carried
    // by the disk.
    CompositeModelStore store() { return CompositeModelStore(storage, client, { parakeet, senseVoice, whisper }); }
};
} // namespace

TEST_F(ModelInstallerTest, InstallReportsListingThenEachFileInOrderAndVerifies)
{
    CompositeModelStore models = store();
    Recorded progress;
    test::run(models.install(parakeet, progress.callback()));

    ASSERT_FALSE(progress.phases.isEmpty());
    EXPECT_EQ(progress.phases.first(), DownloadPhase::listing());
    EXPECT_EQ(progress.phases.last(), DownloadPhase::downloading(3, 3));
    EXPECT_EQ(progress.fractions.last(), 1.0);
    std::int64_t lastCompleted = 0;
    double lastFraction = 0;
    // Starts at 1 because entry 0 is the listing phase. Neither the file count nor the fraction
    // may fall, or a progress bar would jump backwards.
    for (qsizetype i = 1; i < progress.phases.size(); ++i) {
        EXPECT_EQ(progress.phases[i].kind, DownloadPhase::Kind::downloading);
        EXPECT_GE(progress.phases[i].completed, lastCompleted);
        EXPECT_GE(progress.fractions[i], lastFraction);
        lastCompleted = progress.phases[i].completed;
        lastFraction = progress.fractions[i];
    }
    EXPECT_EQ(test::readFile(storage.modelFolder("parakeet-test") + "/encoder.int8.onnx"), bytes(300000, 1));
    EXPECT_FALSE(QFile::exists(storage.modelFolder("parakeet-test") + "/README.md"));
    EXPECT_NO_THROW(models.verify(parakeet));
    EXPECT_EQ(models.installedModels(), QList<ModelDescriptor> { parakeet });
    EXPECT_GT(storage.totalSize(), 300000);
}

TEST_F(ModelInstallerTest, CutDownloadLeavesPartialFileAndReinstallResumes)
{
    CompositeModelStore models = store();
    // The hub drops the connection after 100,000 of the 300,000 bytes, so the partial file must
    // hold exactly that many.
    hub.configure({ .cutAfter = { { "encoder.int8.onnx", 100000 } } });
    const ModelStoreError cut = installError(models, parakeet);
    EXPECT_EQ(cut.kind(), ModelStoreError::Kind::interrupted);
    const QString partial = storage.modelFolder("parakeet-test") + "/encoder.int8.onnx.partial";
    ASSERT_TRUE(QFile::exists(partial));
    EXPECT_EQ(QFileInfo(partial).size(), 100000);
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    try {
        models.verify(parakeet);
        FAIL();
    } catch (const ModelStoreError& error) {
        // A partial file does not count as the model file: verify reports the model as missing and
        // names its folder.
        EXPECT_EQ(error, ModelStoreError::fileMissing(storage.modelFolder("parakeet-test")));
    }
    EXPECT_TRUE(models.installedModels().isEmpty());

    // Default switches take the cut away. The second install must turn the partial file into the
    // complete one, leaving no .partial behind.
    hub.configure({});
    test::run(models.install(parakeet, {}));
    EXPECT_EQ(test::readFile(storage.modelFolder("parakeet-test") + "/encoder.int8.onnx"), bytes(300000, 1));
    EXPECT_FALSE(QFile::exists(partial));
}

TEST_F(ModelInstallerTest, ServerWithoutRangesRestartsThePartialFile)
{
    CompositeModelStore models = store();
    // These 15 bytes are not a prefix of the real file. A server without ranges sends the file
    // from the start, so appending would give 5015 bytes; the old part has to be thrown away.
    test::writeFile(storage.modelFolder("sense-test") + "/model.int8.onnx.partial", "garbage-garbage");
    hub.configure({ .noRange = true });
    test::run(models.install(senseVoice, {}));
    EXPECT_EQ(test::readFile(storage.modelFolder("sense-test") + "/model.int8.onnx"), bytes(5000, 3));
}

TEST_F(ModelInstallerTest, RepositoryFailuresMapToStoreErrors)
{
    CompositeModelStore models = store();
    // The listing claims 3 bytes for a file of 4. The error carries the listed size first and the
    // actual one second.
    hub.configure({ .sizeOverride = { { "tokens.txt", 3 } } });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::sizeMismatch("tokens.txt", 3, 4));

    hub.configure({ .sha256Override = { { "tokens.txt", QByteArray(64, '0') } } });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::checksumMismatch("tokens.txt"));

    // A repository the hub does not know was never installed: no "incomplete model" to repair.
    hub.configure({ .missingListing = true });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::unexpectedStatusCode(404, senseVoice.repoRemotePath));

    // The file is listed but not served, so the listing succeeds and the 404 comes from the
    // transfer. The error then names the file, where a failed listing names the repository.
    hub.configure({ .listingExtra = { { { "type", "file" }, { "path", "gone.bin" }, { "size", 5 } } } });
    ModelDescriptor missingFile = senseVoice;
    missingFile.components = { { "gone.bin", std::nullopt, std::nullopt } };
    EXPECT_EQ(installError(models, missingFile), ModelStoreError::unexpectedStatusCode(404, "gone.bin"));

    // The model does not ask for this path, yet its presence alone refuses the listing. Two levels
    // above a model folder lies the home folder, which is where the file would have landed.
    hub.configure({ .listingExtra = { { { "type", "file" }, { "path", "../../escape.txt" }, { "size", 5 } } } });
    EXPECT_EQ(installError(models, senseVoice).kind(), ModelStoreError::Kind::interrupted);
    EXPECT_FALSE(QFile::exists(home.path() + "/escape.txt"));
}

TEST_F(ModelInstallerTest, FilesComeFromThePinnedCommitWhateverTheBranchHolds)
{
    // The repository was published again: its branch now holds other files.
    hub.addFile("org/sense", "main", "model.int8.onnx", bytes(5000, 9));
    hub.addFile("org/sense", "main", "tokens.txt", "y 0\n");
    CompositeModelStore models = store();
    test::run(models.install(senseVoice, {}));
    EXPECT_EQ(test::readFile(storage.modelFolder("sense-test") + "/model.int8.onnx"), bytes(5000, 3));
    // Covers listings as well as files: a listing read from the branch would supply sizes and
    // hashes for the wrong content.
    for (const auto& request : hub.requests())
        EXPECT_TRUE(request.path.contains(pinned.toLatin1())) << request.path.constData();

    // A branch or tag can move under the same name: without a commit, only a
    // model whose every file is known by content may be fetched, and only from
    // the main branch. Anything else is refused before asking the hub.
    ModelDescriptor partlyPinned = hub.publish(senseVoice, "main", generated(1));
    partlyPinned.components.last().sha256.reset();
    const ModelDescriptor contentPinned = hub.publish(senseVoice, "main", generated(1));
    struct Refused {
        ModelDescriptor model;
        const char* revision;
    };
    // A commit must be given in full, so its first 16 digits are refused like a tag. Content pins
    // do not excuse a wrong revision either: even "main" is refused when written out, since the
    // main branch is chosen by leaving the revision empty.
    const Refused refused[]
        = { { senseVoice, "main" }, { senseVoice, "v1.0" }, { senseVoice, "" }, { senseVoice, "0123456789abcdef" },
              { partlyPinned, "" }, { contentPinned, "v1.0" }, { contentPinned, "main" } };
    // Taken once before the loop and compared at the end, so a single request by any refused case,
    // or by the direct client call, fails the test.
    const qsizetype asked = hub.requests().size();
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.revision);
        ModelDescriptor unpinned = r.model;
        unpinned.repoRevision = r.revision;
        const ModelStoreError error = installError(models, unpinned);
        EXPECT_EQ(error.kind(), ModelStoreError::Kind::interrupted);
        EXPECT_TRUE(error.reason.contains("not available from this build")) << error.reason.toStdString();
    }
    // The client itself takes nothing from a branch without knowing its content.
    const auto fromBranch = test::failureOf<ModelStoreError>(client->download(
        "org/sense", ModelHubClient::mainBranch, { "tokens.txt", 2010, std::nullopt }, home.path(), {}));
    ASSERT_TRUE(fromBranch);
    EXPECT_EQ(fromBranch->kind(), ModelStoreError::Kind::interrupted);
    EXPECT_EQ(hub.requests().size(), asked);
}

// Every entry of the real catalogue, served with generated files under its
// real repository and file names: installed from its own commit whatever the
// branch holds now, or, for the entry without one, from the main branch.
TEST_F(ModelInstallerTest, EveryCatalogueEntryInstallsFromWhereItIsPinned)
{
    // Lists tokens.txt without a hash, so for that file the install has to rely on the digest in
    // the descriptor.
    hub.configure({ .pageSize = 2, .plain = { "tokens.txt" } });
    for (const ModelDescriptor& entry : ModelDescriptor::catalogue()) {
        SCOPED_TRACE(entry.identifier.toStdString());
        const QString revision
            = entry.repoRevision.isEmpty() ? QString(ModelHubClient::mainBranch) : entry.repoRevision;
        // The returned copy carries the sizes and digests of the generated files; the real entry's
        // pins would not match them.
        const ModelDescriptor model = hub.publish(entry, revision, generated(1));
        if (revision != ModelHubClient::mainBranch)
            hub.publish(entry, ModelHubClient::mainBranch, generated(2)); // the branch moved on
        CompositeModelStore models(storage, client, { model });
        const qsizetype asked = hub.requests().size();
        test::run(models.install(model, {}));

        EXPECT_EQ(models.installedModels(), QList<ModelDescriptor> { model });
        const QString folder = storage.modelFolder(model.directoryName);
        for (const QString& path : model.componentPaths())
            EXPECT_EQ(test::readFile(folder + '/' + path), generated(1)(path)) << path.toStdString();
        // One request per file: nothing is fetched twice and nothing beyond the components.
        EXPECT_EQ(fileRequestsSince(hub, asked), model.components.size());
        for (qsizetype i = asked; i < hub.requests().size(); ++i) {
            const QByteArray& path = hub.requests()[i].path;
            EXPECT_TRUE(path.contains(("/resolve/" + revision + "/").toLatin1())
                || path.contains(("/tree/" + revision).toLatin1()))
                << path.constData();
        }

        // A file put in place since is not taken for the pinned one, even at the same size.
        const QString first = folder + '/' + model.components.first().path;
        QByteArray other = test::readFile(first);
        // Flipping the lowest bit of the last byte keeps the size, so a size check alone would
        // accept the file. The second install has to hash it and fetch the right content again.
        other[other.size() - 1] = char(other.back() ^ 1);
        test::writeFile(first, other);
        test::run(models.install(model, {}));
        EXPECT_EQ(test::readFile(first), generated(1)(model.components.first().path));
    }
}

// Bytes other than the pinned ones never take a file's final name, and a
// listing that already shows them costs no transfer at all.
TEST_F(ModelInstallerTest, ContentThatDisagreesWithThePinsIsNeverInstalled)
{
    // The descriptor keeps the pins of the first publication, while the cases below change what
    // the hub sends or lists.
    const ModelDescriptor& entry = test::catalogueModel("parakeet-tdt-0.6b-v3-int8");
    const ModelDescriptor model = hub.publish(entry, entry.repoRevision, generated(1));
    const auto changedByte = [](QByteArray data) {
        data[data.size() / 2] = char(data[data.size() / 2] ^ 0x20);
        return data;
    };
    // The path must be one of the model's components, because indexOf gives -1 for an unknown one
    // and that is no valid index.
    const auto pin = [&](const char* path) { return *model.components[model.componentPaths().indexOf(path)].sha256; };
    struct Case {
        const char* name;
        const char* file;
        bool servedChanged; // the hub sends the file with one byte changed: refused only once it is down
        test::FakeModelHub::Switches switches;
    };
    const Case cases[] = {
        { "one byte changed in a file listed without a hash", "tokens.txt", true, { .plain = { "tokens.txt" } } },
        { "one byte changed under a listing that claims the pinned hash", "encoder.int8.onnx", true,
            { .sha256Override = { { "encoder.int8.onnx", pin("encoder.int8.onnx") } } } },
        { "listed with another size", "decoder.int8.onnx", false,
            { .sizeOverride = { { "decoder.int8.onnx", 2500 } } } },
        { "listed with another hash", "joiner.int8.onnx", false,
            { .sha256Override = { { "joiner.int8.onnx", QByteArray(64, 'e') } } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the right content back, since the case before may have replaced a file on the hub.
        // Removing the model does the same for the disk.
        hub.publish(entry, entry.repoRevision, generated(1));
        hub.configure(c.switches);
        CompositeModelStore models(storage, client, { model });
        models.remove(model);
        const QString path = storage.modelFolder(model.directoryName) + '/' + c.file;
        if (c.servedChanged) {
            const QByteArray changed = changedByte(generated(1)(c.file));
            hub.addFile(entry.repoRemotePath, entry.repoRevision, c.file, changed);
            test::writeFile(path, changed); // and an earlier copy of it waits under the final name
        }
        const qsizetype asked = hub.requests().size();

        // With pins, a wrong listed size is also reported as a checksum mismatch:
        // decoder.int8.onnx is pinned at 2017 bytes and listed at 2500. Installs without pins
        // report a size mismatch instead.
        EXPECT_EQ(installError(models, model), ModelStoreError::checksumMismatch(c.file));
        // A listing that contradicts the pins stops the install before the first transfer,
        // including those of files that are in order. Changed bytes under a harmless listing can
        // be noticed only after a request.
        EXPECT_EQ(fileRequestsSince(hub, asked) > 0, c.servedChanged);
        // The changed copy placed under the final name must be gone as well, or it could later
        // pass for an installed file.
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(QFileInfo::exists(path + ".partial"));
        EXPECT_FALSE(models.isInstalled(model));
        EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
    }
}

TEST_F(ModelInstallerTest, TransfersStopAtTheSizeTheListingDeclares)
{
    // 8 MiB, or 8,388,608 bytes: far more than the 1000 listed, so stopping early can be told
    // apart from reading the whole body.
    constexpr qint64 large = 8 << 20;
    hub.addFile("org/sense", pinned, "model.int8.onnx", bytes(int(large), 3));
    const QString folder = storage.modelFolder("sense-test");
    struct Case {
        const char* name;
        test::FakeModelHub::Switches switches;
        std::int64_t listed;
        std::int64_t refusedAt; // -1: anything above the listed size, short of the whole body
        bool bytesMayLand; // whether any byte may be written before the refusal
    };
    // Without an announced length the excess shows only as bytes arrive, so the exact stopping
    // point is open. With one, the transfer can be refused before anything is written.
    const Case cases[] = {
        { "longer than listed, no length announced",
            { .sizeOverride = { { "model.int8.onnx", 1000 } },
                .contentLength = { { "model.int8.onnx", std::nullopt } } },
            1000, -1, true },
        { "announced length longer than listed", { .sizeOverride = { { "model.int8.onnx", 1000 } } }, 1000, large,
            false },
        // Resuming after the 100 bytes on disk: 100 + 10 announced.
        { "announced length shorter than listed", { .contentLength = { { "model.int8.onnx", 10 } } }, large, 110,
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub.configure(c.switches);
        std::int64_t mostOnDisk = 0;
        bool anyWritten = false;
        // A new client for each case, hiding the fixture's member of the same name.
        auto client = std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), 5000 });
        // An earlier cut transfer left the start of the file.
        test::writeFile(folder + "/model.int8.onnx.partial", bytes(100, 3));
        ModelStoreError error = ModelStoreError::cancelled();
        // The coroutine reaches its captures through this closure, so fetch has to live until the
        // run below has finished.
        auto fetch = [&]() -> QCoro::Task<void> {
            auto listing = client->listFiles("org/sense", pinned);
            const QList<ModelHubFile> files = co_await listing;
            const ModelHubFile model = *std::find_if(
                files.begin(), files.end(), [](const ModelHubFile& f) { return f.path == "model.int8.onnx"; });
            EXPECT_EQ(model.size, c.listed);
            auto fetching = client->download("org/sense", pinned, model, folder, [&](std::int64_t bytes) {
                anyWritten = true;
                mostOnDisk = std::max(mostOnDisk, bytes);
            });
            co_await fetching;
        };
        try {
            // The store normally opens the gate around an install. Here the client is used
            // directly, so the test opens it itself.
            test::run(ModelNetworkGate::withNetworkAccess(fetch));
            ADD_FAILURE() << "the transfer was accepted";
        } catch (const ModelStoreError& caught) {
            error = caught;
        }
        EXPECT_EQ(error.kind(), ModelStoreError::Kind::sizeMismatch);
        EXPECT_EQ(error.path, "model.int8.onnx");
        EXPECT_EQ(error.expected, c.listed);
        // An announced length fixes the reported size exactly. Otherwise it must lie above the
        // listed size and below the full body, which shows that reading stopped early.
        if (c.refusedAt >= 0)
            EXPECT_EQ(error.actual, c.refusedAt);
        else
            EXPECT_TRUE(error.actual > c.listed && error.actual < large) << error.actual;
        // Holds for each case: even when bytes may be written, no more than the listed size
        // reaches the disk.
        EXPECT_LE(mostOnDisk, c.listed);
        if (!c.bytesMayLand) {
            EXPECT_FALSE(anyWritten);
        }
        EXPECT_FALSE(QFileInfo::exists(folder + "/model.int8.onnx.partial"));
        EXPECT_FALSE(QFileInfo::exists(folder + "/model.int8.onnx"));
    }
}

TEST_F(ModelInstallerTest, ListingsAreBoundedAndSizesChecked)
{
    CompositeModelStore models = store();
    // A listing the client could use, padded past the cap: refused, not read to its end.
    const nlohmann::json entries = {
        { { "type", "file" }, { "path", "model.int8.onnx" }, { "size", 5000 } },
        { { "type", "file" }, { "path", "tokens.txt" }, { "size", 4 } },
    };
    // Trailing spaces are valid after JSON, so the text would parse and only its length can be the
    // reason for refusal.
    hub.configure({ .listingBody
        = QByteArray::fromStdString(entries.dump()) + QByteArray(ModelHubClient::maxListingBytes, ' ') });
    ModelStoreError tooLarge = installError(models, senseVoice);
    EXPECT_EQ(tooLarge.kind(), ModelStoreError::Kind::interrupted);
    EXPECT_TRUE(tooLarge.reason.contains("larger than")) << tooLarge.reason.toStdString();

    // Just under the cap is read as usual.
    hub.configure({ .listingBody
        = QByteArray::fromStdString(entries.dump()) + QByteArray(ModelHubClient::maxListingBytes - 200, ' ') });
    EXPECT_NO_THROW(test::run(models.install(senseVoice, {})));
    // Makes the cases below start without an installed model.
    models.remove(senseVoice);

    // One impossible size anywhere refuses the whole listing before any file is fetched.
    const nlohmann::json sizes[] = { -5, std::int64_t(1) << 50, 1.5, "12", nullptr, UINT64_MAX };
    for (const nlohmann::json& size : sizes) {
        SCOPED_TRACE(size.dump());
        hub.configure({ .listingExtra = { { { "type", "file" }, { "path", "other.bin" }, { "size", size } } } });
        const qsizetype asked = hub.requests().size();
        const ModelStoreError error = installError(models, senseVoice);
        EXPECT_EQ(error.kind(), ModelStoreError::Kind::interrupted);
        for (qsizetype i = asked; i < hub.requests().size(); ++i)
            EXPECT_FALSE(hub.requests()[i].path.contains("/resolve/"));
    }
    // The outer size is fine and the nested one is negative, so both have to be checked.
    hub.configure({ .listingExtra = { { { "type", "file" }, { "path", "other.bin" }, { "size", 5 },
                        { "lfs", { { "oid", std::string(64, 'a') }, { "size", -1 } } } } } });
    EXPECT_EQ(installError(models, senseVoice).kind(), ModelStoreError::Kind::interrupted);
}

TEST_F(ModelInstallerTest, RefusedConnectionIsNetworkBlocked)
{
    QTcpServer closed;
    // Listening for a moment makes the system pick a free port. Once the server is closed,
    // connecting to that port is refused.
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    auto offline = std::make_shared<ModelHubClient>(
        ModelHubSettings { QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), 5000 });
    CompositeModelStore models(storage, offline, { parakeet });
    EXPECT_EQ(installError(models, parakeet).kind(), ModelStoreError::Kind::networkBlocked);
}

TEST_F(ModelInstallerTest, TooLittleSpaceFailsBeforeTheGateOpens)
{
    CompositeModelStore models = store();
    ModelDescriptor huge = parakeet;
    huge.approximateTotalSizeBytes = std::int64_t(1) << 60;
    int switches = 0;
    // The observer refers to a local variable, so it is taken off again before that variable goes
    // away.
    ModelNetworkGate::setOfflineSwitchObserver([&](bool) { ++switches; });
    try {
        test::run(models.install(huge, {}));
        // Space problems have their own exception type, ModelStorageError, so installError cannot
        // be used here. The required amount is the model's total plus the headroom.
        FAIL();
    } catch (const ModelStorageError& error) {
        EXPECT_EQ(error.kind(), ModelStorageError::Kind::insufficientDiskSpace);
        EXPECT_EQ(error.required, (std::int64_t(1) << 60) + ModelStorage::freeSpaceHeadroom);
    }
    ModelNetworkGate::setOfflineSwitchObserver({});
    EXPECT_EQ(switches, 0);
}

TEST_F(ModelInstallerTest, OverlappingInstallsKeepTheGateOpenUntilBothEnd)
{
    CompositeModelStore models = store();
    QList<bool> switches;
    ModelNetworkGate::setOfflineSwitchObserver([&](bool offline) { switches.append(offline); });
    // Both tasks are created before either is awaited. The count of 2 shows that an install
    // registers with the gate as soon as it is called.
    auto first = models.install(parakeet, {});
    auto second = models.install(senseVoice, {});
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 2);
    test::run(std::move(first));
    test::run(std::move(second));
    ModelNetworkGate::setOfflineSwitchObserver({});
    // One opening and one closing for two installs: the gate goes offline again when the last one
    // ends, not the first.
    EXPECT_EQ(switches, (QList<bool> { false, true }));
    EXPECT_TRUE(ModelNetworkGate::isOffline());
    EXPECT_EQ(models.installedModels(), (QList<ModelDescriptor> { parakeet, senseVoice }));
}

TEST_F(ModelInstallerTest, RoutingVerificationAndRemoval)
{
    CompositeModelStore models = store();
    EXPECT_TRUE(models.installedModels().isEmpty());
    EXPECT_NO_THROW(models.remove(whisper)); // never installed

    test::run(models.install(whisper, {}));
    EXPECT_EQ(models.installedModels(), QList<ModelDescriptor> { whisper });
    EXPECT_NE(dynamic_cast<WhisperModelInstaller*>(&models.installer(whisper)), nullptr);

    // A Whisper file without the ggml magic is not a usable model.
    test::writeFile(storage.modelFolder("whisper-test") + "/ggml-small-q5_1.bin", bytes(4096, 9));
    EXPECT_TRUE(models.installedModels().isEmpty());

    models.remove(whisper);
    EXPECT_FALSE(QFileInfo::exists(storage.modelFolder("whisper-test")));

    // Installers refuse other families before touching the disk.
    ParakeetInstaller parakeetOnly(storage, client);
    EXPECT_THROW(test::run(parakeetOnly.install(whisper, {})), ModelInstallingError);
    EXPECT_THROW(parakeetOnly.verify(senseVoice), ModelInstallingError);
}

// The longest known name at the start wins: "large-v3" and not "large", "tiny.en" and not "tiny".
// An unknown start such as "distil" gives no name.
TEST(WhisperModelInstaller, BaseModelNames)
{
    EXPECT_EQ(WhisperModelInstaller::baseModelName("small_216MB"), "small");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("large-v3-v20240930_turbo_632MB"), "large-v3");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("tiny.en_x"), "tiny.en");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("distil_x"), std::nullopt);
}

// Failures to reach the host or agree on TLS count as blocked, a timeout as interrupted, so the
// two can be handled differently. The message is kept in these cases and dropped for a
// cancellation.
TEST(ModelStoreError, NetworkErrorMapping)
{
    EXPECT_EQ(
        ModelStoreError::fromNetworkError(QNetworkReply::OperationCanceledError, "x"), ModelStoreError::cancelled());
    EXPECT_EQ(ModelStoreError::fromNetworkError(QNetworkReply::HostNotFoundError, "dns"),
        ModelStoreError::networkBlocked("dns"));
    EXPECT_EQ(ModelStoreError::fromNetworkError(QNetworkReply::SslHandshakeFailedError, "tls"),
        ModelStoreError::networkBlocked("tls"));
    EXPECT_EQ(
        ModelStoreError::fromNetworkError(QNetworkReply::TimeoutError, "slow"), ModelStoreError::interrupted("slow"));
}

// Paths are judged segment by segment: empty, "." and ".." segments are refused, which also covers
// leading, doubled and trailing slashes. Two dots inside a name, as in "dots..ok", are fine; a
// backslash is not.
TEST(ModelHubClient, SafePaths)
{
    for (const char* path : { "a.onnx", "sub/dir/a.bin", "dots..ok" })
        EXPECT_TRUE(ModelHubClient::isSafeRelativePath(path)) << path;
    for (const char* path : { "", "/etc/passwd", "../x", "a/../../x", "a/./b", "a//b", "a\\b", "a/" })
        EXPECT_FALSE(ModelHubClient::isSafeRelativePath(path)) << path;
}

// The arguments are expected size, then actual size, and the sentence names them in the opposite
// order: 4 bytes instead of 3. Byte counts for disk space are grouped with commas.
TEST(ModelStoreError, DescribesItsCaseWithItsPayload)
{
    EXPECT_EQ(ModelStoreError::sizeMismatch("a.bin", 3, 4).localizedDescription(),
        "The model file a.bin has 4 bytes instead of 3.");
    EXPECT_STREQ(
        ModelStoreError::unexpectedStatusCode(404, "gone.bin").what(), "The model host answered 404 for gone.bin.");
    EXPECT_STREQ(ModelStorageError(ModelStorageError::Kind::insufficientDiskSpace, 254'857'600, 200'000'000).what(),
        "Not enough disk space for the model: 254,857,600 bytes needed, 200,000,000 available.");
}

// A stopped installation ends its transfer and fails as cancelled, leaving no
// finished model behind.
TEST_F(ModelInstallerTest, AStoppedInstallationEndsAsCancelled)
{
    CompositeModelStore models = store();
    std::stop_source stop;
    // Stop is requested before the install begins, so the token is already set when the store
    // first sees it. The gate's count must still return to 0.
    stop.request_stop();
    const auto error = test::failureOf<ModelStoreError>(models.install(parakeet, {}, stop.get_token()));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), ModelStoreError::Kind::cancelled);
    EXPECT_FALSE(models.isInstalled(parakeet));
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 0);
}
