/*
 * Loads the speech library at run time and fills a table of function pointers from it. shared goes
 * through opened, which calls open on first use and keeps the outcome; open can also be called
 * directly and then leaves that kept outcome alone. Failures to load or to find a function become
 * the same kind of ASREngineError.
 */
#include "speech/engines/SherpaOnnxLibrary.h"

#include "speech/engines/ASREngineError.h"

#include <dlfcn.h>
#include <variant>

namespace mivato {
namespace {
ASREngineError unavailable(const QString& why)
{
    return ASREngineError::prepareFailed("the speech library sherpa-onnx could not be loaded: " + why);
}

// The first opening's outcome, library or error, kept for every later caller.
const std::variant<SherpaOnnxLibrary, ASREngineError>& opened()
{
    // The error is stored as a value because an exception leaving the initialiser would leave the
    // static unset, and the next call would try to load again. Concurrent first callers wait for
    // the one initialisation.
    static const auto outcome = []() -> std::variant<SherpaOnnxLibrary, ASREngineError> {
        try {
            return SherpaOnnxLibrary::open(QLatin1String(SherpaOnnxLibrary::fileName));
        } catch (const ASREngineError& error) {
            return error;
        }
    }();
    return outcome;
}
} // namespace

const SherpaOnnxLibrary& SherpaOnnxLibrary::shared()
{
    const auto& outcome = opened();
    if (const auto* error = std::get_if<ASREngineError>(&outcome))
        throw *error;
    return std::get<SherpaOnnxLibrary>(outcome);
}

SherpaOnnxLibrary SherpaOnnxLibrary::open(const QString& path)
{
    // Never closed: recognisers and the runtime's threads live until the end.
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw unavailable(QString::fromLocal8Bit(dlerror()));
    SherpaOnnxLibrary library;
    auto find = [handle, &path](const char* name) {
        void* symbol = dlsym(handle, name);
        if (!symbol)
            throw unavailable(QStringLiteral("%1 lacks %2").arg(path, QLatin1String(name)));
        return symbol;
    };
// The member, its type and the looked-up string all come from one name. dlsym matches by name
// alone, so a changed signature would go unnoticed here.
#define MIVATO_SHERPA_ONNX_RESOLVE(name) library.name = reinterpret_cast<decltype(&::name)>(find(#name));
    MIVATO_SHERPA_ONNX_FUNCTIONS(MIVATO_SHERPA_ONNX_RESOLVE)
#undef MIVATO_SHERPA_ONNX_RESOLVE
    return library;
}
} // namespace mivato
