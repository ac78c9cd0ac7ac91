#pragma once
// The sherpa-onnx functions the recognisers call, taken from the library when
// the first recogniser is loaded instead of when the program starts. The
// library pulls in ONNX Runtime, the largest thing a start would otherwise
// map, and a session that dictates with Whisper or not at all never needs it.
//
//     const SherpaOnnxLibrary& sherpa = SherpaOnnxLibrary::shared(); // throws ASREngineError
//     sherpa.SherpaOnnxDecodeOfflineStream(recognizer, stream);
//
// The library is looked for as the dynamic linker would have looked for it
// when it was linked: the run path of the executable (its own folder in the
// build tree, the private library folder once installed), then the system's.
//
// Thread rule: `shared` from any thread, once or often. Hidden state: the
// library handle, kept for the life of the process.
#include "SherpaOnnxCApi.h"

#include <QString>

// Every function called through SherpaOnnxLibrary, one X(name) each.
#define MIVATO_SHERPA_ONNX_FUNCTIONS(X)                                                                                \
    X(SherpaOnnxGetVersionStr)                                                                                         \
    X(SherpaOnnxCreateOfflineRecognizer)                                                                               \
    X(SherpaOnnxDestroyOfflineRecognizer)                                                                              \
    X(SherpaOnnxCreateOfflineStream)                                                                                   \
    X(SherpaOnnxDestroyOfflineStream)                                                                                  \
    X(SherpaOnnxAcceptWaveformOffline)                                                                                 \
    X(SherpaOnnxDecodeOfflineStream)                                                                                   \
    X(SherpaOnnxGetOfflineStreamResult)                                                                                \
    X(SherpaOnnxDestroyOfflineRecognizerResult)

namespace mivato {
struct SherpaOnnxLibrary {
#define MIVATO_SHERPA_ONNX_POINTER(name) decltype(&::name) name = nullptr;
    MIVATO_SHERPA_ONNX_FUNCTIONS(MIVATO_SHERPA_ONNX_POINTER)
#undef MIVATO_SHERPA_ONNX_POINTER

    // The library file, as the packages and the build name it.
    static constexpr const char* fileName = "libsherpa-onnx-c-api.so";

    // The process's library, opened the first time. Throws ASREngineError
    // (prepareFailed) when it or one of its functions is missing; every later
    // call gives the same answer.
    static const SherpaOnnxLibrary& shared();

    // Opens `path` (a file name alone is searched for as `shared` does) and
    // resolves every function, apart from the shared one. Throws as `shared`.
    static SherpaOnnxLibrary open(const QString& path);
};
} // namespace mivato
