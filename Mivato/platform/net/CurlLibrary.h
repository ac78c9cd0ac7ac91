#pragma once
// The libcurl functions the downloads call, taken from the library with the
// first request instead of when the program starts. libcurl and the twenty
// libraries it pulls in (TLS, Kerberos, LDAP, SSH) serve only model and link
// downloads, which most sessions never start.
//
//     if (const auto problem = CurlLibrary::load())
//         return failed(*problem);             // libcurl is not installed
//     curlLibrary().curl_easy_perform(handle);
//
// Thread rule: `load` from any thread, once or often; `curlLibrary()` only after a
// `load` that succeeded. Hidden state: the library handle, kept for the life
// of the process.
// The functions are called through pointers, which the header's type-checking
// macros would rewrite.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <optional>
#include <string>

// Every function called through CurlLibrary, one X(name) each.
#define MIVATO_CURL_FUNCTIONS(X)                                                                                       \
    X(curl_global_init)                                                                                                \
    X(curl_easy_init)                                                                                                  \
    X(curl_easy_cleanup)                                                                                               \
    X(curl_easy_reset)                                                                                                 \
    X(curl_easy_setopt)                                                                                                \
    X(curl_easy_getinfo)                                                                                               \
    X(curl_easy_perform)                                                                                               \
    X(curl_easy_strerror)                                                                                              \
    X(curl_slist_append)                                                                                               \
    X(curl_slist_free_all)

namespace mivato {
struct CurlLibrary {
#define MIVATO_CURL_POINTER(name) decltype(&::name) name = nullptr;
    MIVATO_CURL_FUNCTIONS(MIVATO_CURL_POINTER)
#undef MIVATO_CURL_POINTER

    // Opens the library and initialises it the first time; none: every
    // function is there. Otherwise why not, the same answer on every later call.
    static std::optional<std::string> load();
};

// The loaded functions; only after `CurlLibrary::load()` answered none.
const CurlLibrary& curlLibrary();
} // namespace mivato
