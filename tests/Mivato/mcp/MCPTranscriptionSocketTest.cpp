// transcribe_file end to end on the application's side: a frame on the real
// socket, the tool service, the real transcription queue with FFmpeg and a
// tiny generated model that says "hello", and the response frame.
#include "WireClient.h"
#include "history/FileTranscriptStore.h"
#include "history/TemporaryMediaStorage.h"
#include "mcp/MCPRequestDispatch.h"
#include "mcp/MCPSocketServer.h"
#include "mcp/MCPToolService.h"
#include "mcp/MCPTranscriptionTools.h"
#include "queue/MemoryTranscriptionQueueStore.h"
#include "queue/TranscriptionQueue.h"
#include "queue/TranscriptionQueueAdapter.h"
#include "settings/MemoryPreferenceStore.h"
#include "speech/engines/ActiveModelFileTranscriber.h"
#include "speech/models/ModelDescriptor.h"
#include "speech/models/ModelFolderLocating.h"
#include "support/CatalogueModel.h"
#include "support/MediaFixtures.h"
#include "support/SpeechTestModels.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using namespace mivato::test;
using ::testing::HasSubstr;

using test::ctcModel;

// Locals are destroyed in reverse order, so each object is declared after those it points to: the
// server goes first, then the box, the service, the tools and the queue.
TEST(MCPTranscriptionSocket, TranscribesAShortRecordingThroughTheSocket)
{
    QTemporaryDir models;
    const ModelFolderLayout layout(models.filePath(QStringLiteral("models")));
    const ModelDescriptor model = ctcModel();
    // The generator writes into the folder that the layout gives for this model. The transcriber
    // below builds its own layout from the same root, so both paths must stay equal or the model
    // is not found.
    ASSERT_TRUE(runModelGenerator("make_nemo_ctc.py", { layout.modelFolder(model), "--variant", "emit", "--suffix=" }));

    TempHome home;
    // The callbacks capture the model by reference, so it has to outlive the transcriber. They
    // offer it as the sole model and name it as the active one.
    ActiveModelFileTranscriber transcriber { std::make_shared<ModelFolderLayout>(
                                                 models.filePath(QStringLiteral("models"))),
        [&] { return QList<ModelDescriptor> { model }; }, [&] { return std::optional<QString>(model.identifier); },
        [](const QString&) { return std::optional<ASRLanguage>(); } };
    FileTranscriptStore transcripts { home.dataFolder() + QStringLiteral("/file-transcripts.jsonl") };
    MemoryTranscriptionQueueStore queueStore;
    TemporaryMediaStorage media;
    TranscriptionQueue queue { transcriber, transcripts, queueStore, media };
    queue.launch();
    TranscriptionQueueAdapter queueing(queue);

    MemoryPreferenceStore store;
    AppPreferences preferences { store };
    preferences.setMCPEnabled(true);
    MCPCallJournal journal;
    auto tools = std::make_shared<MCPTranscriptionTools>(&queueing, home.dataFolder());
    MCPToolService service { { tools }, preferences, journal, [] { return QDateTime::currentDateTime(); } };
    // The box is given the address of a local and does not own the service, which must therefore
    // outlive the calls that come in through the server.
    auto box = std::make_shared<MCPToolServiceBox>(MCPToolServiceBox { &service });
    MCPSocketServer server(
        home.dataFolder(), MCPRequestDispatch::handlerFor(box), QCoreApplication::applicationFilePath().toStdString());
    server.start();

    const QString speech = home.path() + QStringLiteral("/speech.wav");
    // The recording must be on disk before the request is sent, because the tool checks the path
    // when the call arrives.
    writeWav(speech, speechLikeSignal(2.0));
    WireClient client(home.dataFolder() + QStringLiteral("/mcp.sock"));
    ASSERT_TRUE(client.connected());
    client.send(request("t1", "transcribe_file", { { "path", speech.toStdString() }, { "language", "EN" } }));

    std::vector<std::string> messages;
    std::optional<nlohmann::json> response;
    // How many progress frames come before the response depends on timing, so they are collected
    // until another kind of frame arrives. If a read gives nothing, the loop ends with response
    // empty and the assertion below stops the test.
    while (auto frame = client.read(120'000)) {
        if ((*frame)["kind"] == "progress") {
            messages.push_back((*frame)["payload"]["message"].get<std::string>());
            continue;
        }
        response = frame;
        break;
    }
    ASSERT_TRUE(response);
    const nlohmann::json& result = (*response)["payload"]["result"];
    EXPECT_EQ(result["isError"], false) << result.dump();
    EXPECT_THAT(result["content"][0]["text"].get<std::string>(), HasSubstr("hello"));
    const nlohmann::json& structured = result["structuredContent"];
    EXPECT_THAT(structured["text"].get<std::string>(), HasSubstr("hello"));
    // This has to be an assertion that ends the test: indexing an empty constant JSON array on the
    // next line would be undefined behaviour.
    ASSERT_FALSE(structured["segments"].empty());
    EXPECT_LT(structured["segments"][0]["startTime"].get<double>(), structured["segments"][0]["endTime"].get<double>());
    // Looks for one message anywhere in the list, since the number of reports varies with the
    // speed of the run.
    EXPECT_THAT(messages, ::testing::Contains("Preparing audio"));
    ASSERT_EQ(transcripts.load().size(), 1u);
    // The request said "EN"; the stored transcript carries the lower-case code.
    EXPECT_EQ(transcripts.load()[0].language, QStringLiteral("en"));
    // Stops the server while the service and the queue behind it still exist.
    server.stop();
}
