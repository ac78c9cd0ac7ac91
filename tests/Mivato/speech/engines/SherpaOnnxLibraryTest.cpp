// Opening the sherpa-onnx library at run time: a missing or wrong library is
// a clear engine error, the real one is found as the linker would find it.
#include "speech/engines/SherpaOnnxLibrary.h"
#include "speech/engines/ASREngineError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace mivato;
using ::testing::HasSubstr;

namespace {
const QString runtimeDir = QStringLiteral(MIVATO_BINARY_DIR "/bin");

TEST(SherpaOnnxLibraryTest, AMissingOrForeignLibraryIsAPrepareError)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString notALibrary = folder.filePath("text/libsherpa-onnx-c-api.so");
    QDir().mkpath(folder.filePath("text"));
    QFile text(notALibrary);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a shared object\n");
    text.close();

    const struct {
        const char* what;
        QString path;
        const char* detail;
    } cases[] = {
        { "absent", folder.filePath("libsherpa-onnx-c-api.so"), "libsherpa-onnx-c-api.so" },
        { "not a library", notALibrary, "libsherpa-onnx-c-api.so" },
        // A real library, but another one: the first function looked up is missing.
        { "lacks the functions", runtimeDir + "/libonnxruntime.so", "lacks SherpaOnnxGetVersionStr" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            SherpaOnnxLibrary::open(c.path);
            ADD_FAILURE() << "opened " << c.path.toStdString();
        } catch (const ASREngineError& error) {
            EXPECT_EQ(error.kind(), ASREngineErrorKind::prepareFailed);
            EXPECT_THAT(error.detail.toStdString(), HasSubstr("sherpa-onnx could not be loaded"));
            EXPECT_THAT(error.detail.toStdString(), HasSubstr(c.detail));
        }
    }
}

TEST(SherpaOnnxLibraryTest, TheSharedLibraryIsFoundThroughTheRunPath)
{
    // By file name alone, as the recognisers open it.
    const SherpaOnnxLibrary& shared = SherpaOnnxLibrary::shared();
    EXPECT_STREQ(shared.SherpaOnnxGetVersionStr(), MIVATO_SHERPA_ONNX_VERSION);
    EXPECT_EQ(&SherpaOnnxLibrary::shared(), &shared);

    const SherpaOnnxLibrary byPath = SherpaOnnxLibrary::open(runtimeDir + "/libsherpa-onnx-c-api.so");
    EXPECT_EQ(byPath.SherpaOnnxCreateOfflineRecognizer, shared.SherpaOnnxCreateOfflineRecognizer);
}
} // namespace
