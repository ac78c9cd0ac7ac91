#pragma once
// The blocking HTTP GETs that fetch one file, each body handed to the caller
// in large chunks on the calling thread; meant for big files on a worker
// thread. The object keeps its connection open between requests, so the
// ranges of a file travel over one connection where the server allows it,
// instead of paying a new connection's handshake and slow start for every
// range. Redirects are followed, but never from https to plain http.
//
//     HttpFileDownload download;                         // one per file
//     HttpFileDownload::Options options;
//     options.rangeStart = offset;
//     options.rangeEnd = offset + size - 1;             // "Range: bytes=<start>-<end>"
//     auto result = download.get(url, options, receive, cancel);
//     result.response.header("content-range");          // also when no body came
//
// Thread rule: `get` blocks the calling thread until the transfer ends;
// `receive` runs on it. One object carries one transfer at a time, and the
// next may come from another thread than the last; any number of objects may
// transfer at once on different threads.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace mivato {
class HttpFileDownload {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // The final response (after redirects) whose body is being received.
    struct Response {
        long status = 0;
        std::optional<std::int64_t> contentLength; // as announced; none when the server did not say
        Headers headers; // of the final response only, names as the server wrote them
        // The first value of a header by case-insensitive name.
        std::optional<std::string> header(const std::string& name) const;
    };

    struct Result {
        // A transfer too slow for Options::minimumBytesPerSecond is a `transfer` failure.
        enum class Failure { none, cancelled, unreachable, transfer, writeRefused };
        Failure failure = Failure::none;
        long status = 0; // the final response's HTTP status; 0 when none arrived
        std::string error; // the transfer library's description
        Response response; // what arrived of the final response's head
    };

    struct Options {
        std::optional<std::int64_t> rangeStart;
        std::optional<std::int64_t> rangeEnd; // inclusive; only with rangeStart
        // Sent with the request. Names and values carrying line breaks or other
        // control characters are left out, so outside text never adds a header.
        Headers headers;
        // No byte for that long (also while connecting) ends the transfer.
        int stallSeconds = 60;
        // Fewer body bytes than this a second, over each stretch of
        // `slowWindow`, end it too, so a server that trickles a byte now and
        // then cannot hold it open for ever; 0 checks for a stall only.
        std::int64_t minimumBytesPerSecond = 0;
        std::chrono::milliseconds slowWindow { 30'000 };
    };

    using Receiver = std::function<bool(const Response& response, const char* data, std::size_t size)>;

    HttpFileDownload();
    ~HttpFileDownload();
    HttpFileDownload(const HttpFileDownload&) = delete;
    HttpFileDownload& operator=(const HttpFileDownload&) = delete;

    // `receive` gets the response and each chunk of its body; returning false
    // stops the transfer at once (writeRefused), so a caller can bound what it
    // accepts. A connection that broke or was cut off is not used again.
    Result get(const std::string& url, const Options& options, const Receiver& receive, const std::stop_token& cancel);

    // The same with an open-ended range.
    Result get(const std::string& url, std::optional<std::int64_t> rangeStart, const Receiver& receive,
        const std::stop_token& cancel, int stallSeconds);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};
} // namespace mivato
