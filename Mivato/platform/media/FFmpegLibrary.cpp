/*
 * Opens the four FFmpeg libraries with dlopen and fills a table of function pointers from them
 * with dlsym. The work runs once, in open(), and its outcome, the table plus an optional problem,
 * stays in a static inside shared(). load(), loaded() and ffmpeg() all go through shared(), so
 * whichever is called first does the opening and the rest read the stored result.
 */
#include "platform/media/FFmpegLibrary.h"

#include <dlfcn.h>
#include <vector>

namespace mivato {
namespace {
// The outcome of one attempt to open FFmpeg. An empty problem means that every pointer in library
// is set.
struct Loading {
    // When problem is set, this table is all null (a library did not open) or has null entries for
    // the missing functions, so it must not be called through.
    FFmpegLibrary library;
    std::optional<QString> problem;
};

// The names the packages install, for the major versions we compiled against.
constexpr const char* libraryFiles[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
};

// Returns early with a null table if a library does not open, otherwise looks up every listed
// function.
Loading open()
{
    Loading loading;
    // The vector serves the lookups and dies with this call, but the libraries stay mapped because
    // nothing calls dlclose. The stored pointers depend on that.
    std::vector<void*> handles;
    for (const char* file : libraryFiles) {
        // RTLD_NOW resolves the library's own undefined functions here, so an incomplete
        // installation shows up as a null handle and not in the middle of decoding. RTLD_LOCAL
        // keeps the symbols out of the global scope, which is why the lookups below go through the
        // handles.
        void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror describes the latest failure and clears it, so it has to be read before
            // another dl call.
            loading.problem = QStringLiteral("FFmpeg could not be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
            return loading;
        }
        handles.push_back(handle);
    }
    // Tries the handles in the order of libraryFiles and takes the first match, so the list of
    // functions need not say which library a name belongs to.
    auto find = [&](const char* name) -> void* {
        for (void* handle : handles)
            if (void* symbol = dlsym(handle, name))
                return symbol;
        // A later miss overwrites an earlier one: if two functions are absent, the message names
        // the one further down the list. The remaining lookups still run.
        loading.problem = QStringLiteral("FFmpeg lacks %1").arg(QLatin1String(name));
        return nullptr;
    };
// For av_frame_alloc this becomes loading.library.av_frame_alloc = the result of
// find("av_frame_alloc"), cast to the type that the FFmpeg header declares.
#define MIVATO_FFMPEG_RESOLVE(name) loading.library.name = reinterpret_cast<decltype(&::name)>(find(#name));
    MIVATO_FFMPEG_FUNCTIONS(MIVATO_FFMPEG_RESOLVE)
#undef MIVATO_FFMPEG_RESOLVE
    return loading;
}

const Loading& shared()
{
    // C++ initialises a local static once, even if several threads arrive together: the others
    // wait until open() returns. A failure is kept too, so an FFmpeg installed afterwards is
    // noticed only after a restart of the program.
    static const Loading loading = open();
    return loading;
}
} // namespace

std::optional<QString> FFmpegLibrary::load()
{
    return shared().problem;
}

bool FFmpegLibrary::loaded()
{
    // This is more than a query: if nothing has asked before, it opens the libraries itself and
    // may block on disk access.
    return !shared().problem;
}

const FFmpegLibrary& ffmpeg()
{
    // Hands out the table without looking at problem, hence the rule that load() must have
    // succeeded first.
    return shared().library;
}
} // namespace mivato
