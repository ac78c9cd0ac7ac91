#include "speech/models/ModelHubClient.h"
#include "speech/models/ModelNetworkGate.h"
#include "speech/models/ModelStore.h"
#include "speech/models/ModelStoreError.h"
#include "speech/models/ParakeetInstaller.h"
#include "speech/models/WhisperModelInstaller.h"
#include "support/AwaitTask.h"
#include "support/TempHome.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// The hub of the tests: a real HTTP server on 127.0.0.1 serving a folder.
class FakeHub {
public:
    FakeHub()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"),
            { QStringLiteral(MIVATO_SOURCE_DIR "/tests/fixtures/fake_model_hub.py"), root_.path() });
        process_.waitForReadyRead(10000);
        port_ = process_.readLine().trimmed().toInt();
    }
    ~FakeHub()
    {
        process_.kill();
        process_.waitForFinished();
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }
    void addFile(const QString& repository, const QString& path, const QByteArray& data)
    {
        test::writeFile(root_.path() + u'/' + repository + u'/' + path, data);
    }
    void configure(const QJsonObject& settings)
    {
        test::writeFile(root_.path() + QStringLiteral("/.hub.json"), QJsonDocument(settings).toJson());
    }

private:
    QTemporaryDir root_;
    QProcess process_;
    int port_ = 0;
};

ModelDescriptor testModel(
    ModelFamily family, const QString& repository, const QStringList& files, const QString& folder)
{
    ModelDescriptor descriptor = ModelDescriptor::catalogue().first();
    descriptor.identifier = folder;
    descriptor.family = family;
    descriptor.repoRemotePath = repository;
    descriptor.componentPaths = files;
    descriptor.directoryName = folder;
    descriptor.approximateTotalSizeBytes = 1000;
    return descriptor;
}

QByteArray bytes(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 31);
    return data;
}

QByteArray ggml(int size)
{
    return QByteArray::fromHex("6c6d6767") + bytes(size - 4, 7);
}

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

ModelStoreError installError(CompositeModelStore& store, const ModelDescriptor& descriptor)
{
    try {
        test::run(store.install(descriptor, {}));
    } catch (const ModelStoreError& error) {
        return error;
    }
    ADD_FAILURE() << "install did not fail";
    return ModelStoreError::cancelled();
}

class ModelInstallerTest : public ::testing::Test {
protected:
    test::TempHome home;
    FakeHub hub;
    ModelStorage storage { home.path() + QStringLiteral("/Models.noindex") };
    std::shared_ptr<ModelHubClient> client
        = std::make_shared<ModelHubClient>(ModelHubSettings { hub.url(), "main", 5000 });
    const ModelDescriptor parakeet = testModel(ModelFamily::parakeet(ParakeetModelVersion::v3), "org/parakeet",
        { "encoder.int8.onnx", "decoder.int8.onnx", "tokens.txt" }, "parakeet-test");
    const ModelDescriptor senseVoice
        = testModel(ModelFamily::senseVoice(), "org/sense", { "model.int8.onnx", "tokens.txt" }, "sense-test");
    const ModelDescriptor whisper
        = testModel(ModelFamily::whisper("small_216MB"), "org/whisper", { "ggml-small-q5_1.bin" }, "whisper-test");

    void SetUp() override
    {
        hub.addFile("org/parakeet", "encoder.int8.onnx", bytes(300000, 1));
        hub.addFile("org/parakeet", "decoder.int8.onnx", bytes(2000, 2));
        hub.addFile("org/parakeet", "tokens.txt", "a 0\nb 1\n");
        hub.addFile("org/parakeet", "README.md", "unrelated");
        hub.addFile("org/sense", "model.int8.onnx", bytes(5000, 3));
        hub.addFile("org/sense", "tokens.txt", "x 0\n");
        hub.addFile("org/whisper", "ggml-small-q5_1.bin", ggml(4096));
        hub.configure({ { "page_size", 2 } }); // listings come in pages
    }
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
    hub.configure({ { "cut_after", QJsonObject { { "encoder.int8.onnx", 100000 } } } });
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
        EXPECT_EQ(error, ModelStoreError::fileMissing(storage.modelFolder("parakeet-test")));
    }
    EXPECT_TRUE(models.installedModels().isEmpty());

    hub.configure({});
    test::run(models.install(parakeet, {}));
    EXPECT_EQ(test::readFile(storage.modelFolder("parakeet-test") + "/encoder.int8.onnx"), bytes(300000, 1));
    EXPECT_FALSE(QFile::exists(partial));
}

TEST_F(ModelInstallerTest, ServerWithoutRangesRestartsThePartialFile)
{
    CompositeModelStore models = store();
    test::writeFile(storage.modelFolder("sense-test") + "/model.int8.onnx.partial", "garbage-garbage");
    hub.configure({ { "no_range", true } });
    test::run(models.install(senseVoice, {}));
    EXPECT_EQ(test::readFile(storage.modelFolder("sense-test") + "/model.int8.onnx"), bytes(5000, 3));
}

TEST_F(ModelInstallerTest, RepositoryFailuresMapToStoreErrors)
{
    CompositeModelStore models = store();
    hub.configure({ { "size_override", QJsonObject { { "tokens.txt", 3 } } } });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::sizeMismatch("tokens.txt", 3, 4));

    hub.configure({ { "sha256_override", QJsonObject { { "tokens.txt", QString(64, u'0') } } } });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::checksumMismatch("tokens.txt"));

    hub.configure({ { "missing_listing", true } });
    EXPECT_EQ(installError(models, senseVoice), ModelStoreError::manifestMissing());

    hub.configure({ { "listing_extra",
        QJsonArray { QJsonObject { { "type", "file" }, { "path", "gone.bin" }, { "size", 5 } } } } });
    ModelDescriptor missingFile = senseVoice;
    missingFile.componentPaths = { "gone.bin" };
    EXPECT_EQ(installError(models, missingFile), ModelStoreError::unexpectedStatusCode(404, "gone.bin"));

    hub.configure({ { "listing_extra",
        QJsonArray { QJsonObject { { "type", "file" }, { "path", "../../escape.txt" }, { "size", 5 } } } } });
    EXPECT_EQ(installError(models, senseVoice).kind(), ModelStoreError::Kind::interrupted);
    EXPECT_FALSE(QFile::exists(home.path() + "/escape.txt"));
}

TEST_F(ModelInstallerTest, RefusedConnectionIsNetworkBlocked)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    auto offline = std::make_shared<ModelHubClient>(
        ModelHubSettings { QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), "main", 5000 });
    CompositeModelStore models(storage, offline, { parakeet });
    EXPECT_EQ(installError(models, parakeet).kind(), ModelStoreError::Kind::networkBlocked);
}

TEST_F(ModelInstallerTest, TooLittleSpaceFailsBeforeTheGateOpens)
{
    CompositeModelStore models = store();
    ModelDescriptor huge = parakeet;
    huge.approximateTotalSizeBytes = std::int64_t(1) << 60;
    int switches = 0;
    ModelNetworkGate::setOfflineSwitchObserver([&](bool) { ++switches; });
    try {
        test::run(models.install(huge, {}));
        FAIL();
    } catch (const ModelStorageError& error) {
        EXPECT_EQ(error.kind, ModelStorageError::Kind::insufficientDiskSpace);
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
    auto first = models.install(parakeet, {});
    auto second = models.install(senseVoice, {});
    EXPECT_EQ(ModelNetworkGate::runningDownloads(), 2);
    test::run(std::move(first));
    test::run(std::move(second));
    ModelNetworkGate::setOfflineSwitchObserver({});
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

TEST(WhisperModelInstaller, BaseModelNames)
{
    EXPECT_EQ(WhisperModelInstaller::baseModelName("small_216MB"), "small");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("large-v3-v20240930_turbo_632MB"), "large-v3");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("tiny.en_x"), "tiny.en");
    EXPECT_EQ(WhisperModelInstaller::baseModelName("distil_x"), std::nullopt);
}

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

TEST(ModelHubClient, SafePaths)
{
    for (const char* path : { "a.onnx", "sub/dir/a.bin", "dots..ok" })
        EXPECT_TRUE(ModelHubClient::isSafeRelativePath(path)) << path;
    for (const char* path : { "", "/etc/passwd", "../x", "a/../../x", "a/./b", "a//b", "a\\b", "a/" })
        EXPECT_FALSE(ModelHubClient::isSafeRelativePath(path)) << path;
}
