#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

namespace mivato {
namespace {
struct Loading {
    CurlLibrary library;
    std::optional<std::string> problem;
};

// The name the packages install; the interface has kept this major version since 2006.
constexpr const char* libraryFile = "libcurl.so.4";

Loading open()
{
    Loading loading;
    void* handle = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        loading.problem = std::string("the transfer library could not be loaded: ") + dlerror();
        return loading;
    }
    auto find = [&](const char* name) -> void* {
        void* symbol = dlsym(handle, name);
        if (!symbol && !loading.problem)
            loading.problem = std::string("the transfer library lacks ") + name;
        return symbol;
    };
#define MIVATO_CURL_RESOLVE(name) loading.library.name = reinterpret_cast<decltype(&::name)>(find(#name));
    MIVATO_CURL_FUNCTIONS(MIVATO_CURL_RESOLVE)
#undef MIVATO_CURL_RESOLVE
    // Not thread-safe in the library, so done here, once, under the static's guard.
    if (!loading.problem)
        loading.library.curl_global_init(CURL_GLOBAL_DEFAULT);
    return loading;
}

const Loading& shared()
{
    static const Loading loading = open();
    return loading;
}
} // namespace

std::optional<std::string> CurlLibrary::load()
{
    return shared().problem;
}

const CurlLibrary& curlLibrary()
{
    return shared().library;
}
} // namespace mivato
