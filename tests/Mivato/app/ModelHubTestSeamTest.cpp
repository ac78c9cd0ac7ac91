// The test seam that points the program at a local model hub: only loopback
// http is taken, and only then a catalogue file of fully pinned entries.
#include "app/ModelHubTestSeam.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace mivato;

TEST(ModelHubTestSeam, OnlyLoopbackHttpIsTaken)
{
    const struct {
        const char* value;
        bool taken;
    } cases[] = {
        { "http://127.0.0.1:8080", true },
        { "http://[::1]:8080/", true },
        { "https://127.0.0.1:8080", false },
        { "http://localhost:8080", false }, // a name could resolve anywhere
        { "http://127.0.0.2:8080", false },
        { "http://10.0.0.1", false },
        { "http://example.org", false },
        { "file:///tmp/hub", false },
        { "not a url", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelHubTestSeam::loopbackHub(QString::fromLatin1(c.value)).has_value(), c.taken) << c.value;
}

TEST(ModelHubTestSeam, TheCatalogueFileCountsOnlyBesideALoopbackHub)
{
    test::TempHome home;
    const QString file = home.path() + "/catalogue.json";
    const ModelDescriptor& base = ModelDescriptor::defaultDescriptor();
    // 64 characters is the length of a SHA-256 in hex, which lets the entry count as pinned; no
    // file is hashed here.
    const QByteArray sha(64, 'a');
    test::writeFile(file,
        QByteArray(R"([{"identifier": ")") + base.identifier.toUtf8()
            + R"(", "repoRemotePath": "org/test", "repoRevision": "main", "components": [{"path": "tokens.txt", "bytes": 12, "sha256": ")"
            + sha + R"("}]}])");

    AppEnvironmentOptions options;
    QProcessEnvironment environment;
    environment.insert("MIVATO_MODEL_CATALOGUE", file);
    environment.insert("MIVATO_MODEL_HUB_URL", "https://hub.example.org");
    // The catalogue file is valid and named in the environment, so the refused hub address alone
    // keeps both options at their defaults.
    ModelHubTestSeam::apply(environment, options);
    EXPECT_EQ(options.modelHub.baseUrl, ModelHubSettings().baseUrl);
    EXPECT_FALSE(options.modelCatalogue);

    // insert() replaces the earlier address, and the same options object is used again. Nothing
    // connects to this port.
    environment.insert("MIVATO_MODEL_HUB_URL", "http://127.0.0.1:9");
    ModelHubTestSeam::apply(environment, options);
    EXPECT_EQ(options.modelHub.baseUrl, QUrl("http://127.0.0.1:9"));
    ASSERT_TRUE(options.modelCatalogue);
    // The file holds one entry, yet the catalogue keeps its full length: the entry takes the place
    // of its namesake and the others stay.
    ASSERT_EQ(options.modelCatalogue->size(), ModelDescriptor::catalogue().size());
    const ModelDescriptor& pinned = options.modelCatalogue->first();
    EXPECT_EQ(pinned.identifier, base.identifier);
    EXPECT_EQ(pinned.repoRemotePath, "org/test");
    EXPECT_EQ(pinned.components, (QList<ModelComponent> { { "tokens.txt", 12, sha } }));
    // The total follows from the pinned components, here a single file of 12 bytes.
    EXPECT_EQ(pinned.approximateTotalSizeBytes, 12);

    // An entry without its pins, or an unknown model, leaves the catalogue alone.
    for (const QByteArray& broken :
        { QByteArray(R"([{"identifier": "nope", "repoRemotePath": "a/b", "repoRevision": "main", "components": []}])"),
            QByteArray(R"([{"identifier": ")") + base.identifier.toUtf8()
                + R"(", "repoRemotePath": "a/b", "repoRevision": "main", "components": [{"path": "x", "bytes": 1, "sha256": "short"}]}])",
            QByteArray("{") }) {
        // The three contents fail in different ways: an identifier the catalogue doesn't have, a
        // checksum of 5 characters instead of 64, and JSON that ends after its first brace.
        test::writeFile(file, broken);
        EXPECT_FALSE(ModelHubTestSeam::pinnedCatalogue(file, ModelDescriptor::catalogue())) << broken.constData();
    }
}
