#pragma once
// One blocking HTTP GET whose body is handed to the caller in large chunks,
// on the calling thread; meant for big files on a worker thread. Redirects
// are followed, but never from https to plain http.
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace mivato::HttpFileDownload {
struct Result {
    enum class Failure { none, cancelled, unreachable, transfer, writeRefused };
    Failure failure = Failure::none;
    long status = 0; // the final response's HTTP status; 0 when none arrived
    std::string error; // the transfer library's description
};

// The final response (after redirects) whose body is being received.
struct Response {
    long status = 0;
    std::optional<std::int64_t> contentLength; // as announced; none when the server did not say
};

// `receive` gets the response and each chunk of its body; returning false
// stops the transfer at once (writeRefused), so a caller can bound what it
// accepts. `stallSeconds`: no byte for that long ends it.
Result get(const std::string& url, std::optional<std::int64_t> rangeStart,
    const std::function<bool(const Response& response, const char* data, std::size_t size)>& receive,
    const std::stop_token& cancel, int stallSeconds);
} // namespace mivato::HttpFileDownload
