/*
 * Runs one GET on a reusable curl handle and sorts the outcome into a Result. The main get puts a
 * Transfer on its stack and gives its address to three callbacks that run inside
 * curl_easy_perform: onHeader gathers header lines, onData passes body chunks to the receiver,
 * onProgress looks for cancellation and low speed. A callback can stop curl only through its
 * return value, so refusals and slowness are also flagged in the Transfer, and get reads those
 * flags before the curl code. The handle is reset before and after each request, because it must
 * not keep pointers into a finished call.
 */
#include "platform/net/HttpFileDownload.h"

#include "platform/net/CurlLibrary.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace mivato {
namespace {
using Headers = HttpFileDownload::Headers;
using Receiver = HttpFileDownload::Receiver;
using Response = HttpFileDownload::Response;
using Result = HttpFileDownload::Result;
using Options = HttpFileDownload::Options;

// What get and its callbacks share during one request. The pointers borrow get's own arguments, so
// a Transfer must not outlive that call.
struct Transfer {
    CURL* curl = nullptr;
    const Receiver* receive = nullptr;
    const std::stop_token* cancel = nullptr;
    bool refused = false;
    Headers headers; // of the response being read; reset by each status line
    // The speed check: the bytes received when the current window began.
    std::int64_t minimumBytesPerSecond = 0;
    std::chrono::milliseconds slowWindow {};
    std::chrono::steady_clock::time_point windowStart;
    curl_off_t windowBytes = 0;
    bool tooSlow = false;
};

bool sameText(const std::string& a, const std::string& b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts matter too: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string trimmed(const std::string& text)
{
    // With " text/html\r\n", first is 1 and last is 9, so nine characters remain. Text of nothing
    // but blanks has no first and comes back empty.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A header line that could smuggle another header or a second request.
bool isSafeHeader(const std::string& name, const std::string& value)
{
    if (name.empty())
        return false;
    // The name may hold only letters, digits and the listed marks, so a space or colon in it
    // rejects the header.
    const bool tokenName = std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
    // Tab is the one control character let through. Bytes from 0x80 up pass as well, since the
    // cast keeps them from looking like negative values below 0x20.
    const bool plainValue = std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
    return tokenName && plainValue;
}

Response currentResponse(Transfer& transfer)
{
    Response response;
    curlLibrary().curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Stays -1 when the length is unknown, which leaves contentLength empty; an announced length
    // of 0 is kept as a real value.
    curl_off_t length = -1;
    if (curlLibrary().curl_easy_getinfo(transfer.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK
        && length >= 0)
        response.contentLength = std::int64_t(length);
    response.headers = transfer.headers;
    return response;
}

size_t onHeader(char* data, size_t, size_t size, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::string line(data, size);
    // Each redirect hop or interim response begins with its own status line, so clearing here
    // leaves only the last response's headers. Returning anything but size would make curl abort.
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->headers.clear();
        return size;
    }
    // Splitting at the first colon keeps later colons in the value. "Content-Length: 42\r\n"
    // splits at index 14 into "Content-Length" and "42"; the blank line that ends the head has no
    // colon and is skipped.
    const auto colon = line.find(':');
    if (colon != std::string::npos)
        transfer->headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    return size;
}

size_t onData(char* data, size_t, size_t size, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const Response response = currentResponse(*transfer);
    if (!(*transfer->receive)(response, data, size)) {
        // Returning 0 for a non-empty chunk surfaces as a write error in curl; the flag lets get
        // report writeRefused instead.
        transfer->refused = true;
        return 0;
    }
    return size;
}

// Whether the window that has just run out brought fewer bytes than the
// floor asks for. Counted over whole windows, so a trickle of a byte now and
// then, which never stalls, still ends.
bool isTooSlow(Transfer& transfer, curl_off_t received)
{
    if (transfer.minimumBytesPerSecond <= 0)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (received < transfer.windowBytes) // a redirect starts the count again
        transfer.windowBytes = received;
    // Measured in seconds as a double, because the next test may run well after the window ended.
    // With a floor of 1000 and a 30 s window, a check at 31 s asks for 31000 bytes, not 30000.
    const std::chrono::duration<double> elapsed = now - transfer.windowStart;
    if (elapsed < transfer.slowWindow)
        return false;
    if (double(received - transfer.windowBytes) < double(transfer.minimumBytesPerSecond) * elapsed.count())
        return true;
    // A window that passed starts the next one from here, so an early burst cannot make up for a
    // later trickle.
    transfer.windowStart = now;
    transfer.windowBytes = received;
    return false;
}

// A non-zero return makes curl end with CURLE_ABORTED_BY_CALLBACK for both reasons; tooSlow tells
// them apart. Cancellation is tested first, so a cancelled transfer is not reported as slow.
int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->cancel->stop_requested())
        return 1;
    transfer->tooSlow = isTooSlow(*transfer, received);
    return transfer->tooSlow ? 1 : 0;
}
} // namespace

// The transfer library's handle outlives each request: its connection cache
// is what lets the next request go out on the same connection.
struct HttpFileDownload::Handle {
    CURL* curl = nullptr;
    ~Handle()
    {
        // Still null when no request got as far as creating a handle, in which case the library
        // may never have been loaded.
        if (curl)
            curlLibrary().curl_easy_cleanup(curl);
    }
};

HttpFileDownload::HttpFileDownload()
    : handle_(std::make_unique<Handle>())
{
}

// Defined here, where Handle is complete, since unique_ptr needs the full type to delete it.
HttpFileDownload::~HttpFileDownload() = default;

std::optional<std::string> HttpFileDownload::Response::header(const std::string& name) const
{
    for (const auto& [key, value] : headers) {
        if (sameText(key, name))
            return value;
    }
    return std::nullopt;
}

// Failure::none means only that curl finished the exchange: a 404 or 500 also ends that way, with
// its body given to receive, so callers must check status themselves.
Result HttpFileDownload::get(
    const std::string& url, const Options& options, const Receiver& receive, const std::stop_token& cancel)
{
    Result result;
    if (const auto problem = CurlLibrary::load()) {
        result.failure = Result::Failure::transfer;
        result.error = *problem;
        return result;
    }
    // Created on the first request and kept for later ones; a failed creation leaves it null, so
    // the next call tries again.
    if (!handle_->curl)
        handle_->curl = curlLibrary().curl_easy_init();
    if (!handle_->curl) {
        result.failure = Result::Failure::transfer;
        result.error = "cannot start a transfer";
        return result;
    }
    CURL* curl = handle_->curl;
    // Every option is set anew; only the open connections and caches stay.
    curlLibrary().curl_easy_reset(curl);
    Transfer transfer;
    transfer.curl = curl;
    transfer.receive = &receive;
    transfer.cancel = &cancel;
    transfer.minimumBytesPerSecond = options.minimumBytesPerSecond;
    transfer.slowWindow = options.slowWindow;
    // The first speed window starts before connecting, so time spent on name lookup and handshake
    // counts towards it.
    transfer.windowStart = std::chrono::steady_clock::now();
    const bool secure = url.rfind("https:", 0) == 0;
    curlLibrary().curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curlLibrary().curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    curlLibrary().curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curlLibrary().curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Keeps curl from using signals for timeouts, which would be unsafe with transfers on several
    // threads.
    curlLibrary().curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(options.stallSeconds));
    // Fewer than one byte a second for stallSeconds counts as a stall. This is separate from the
    // floor that isTooSlow applies.
    curlLibrary().curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(options.stallSeconds));
    curlLibrary().curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default, and onProgress would not be called without this.
    curlLibrary().curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curlLibrary().curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    std::string range;
    if (options.rangeStart) {
        // A start of 100 and an end of 199 give "100-199"; without an end, "100-" asks for the
        // rest of the file. An end without a start is ignored.
        range = std::to_string(*options.rangeStart) + "-";
        if (options.rangeEnd)
            range += std::to_string(*options.rangeEnd);
        curlLibrary().curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    }
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : options.headers) {
        // The range is ours to say.
        if (!isSafeHeader(name, value) || sameText(name, "range"))
            continue;
        const std::string line = name + ": " + value;
        // Curl copies each line into the list but not the list itself, which therefore has to live
        // until the transfer is over.
        headerList = curlLibrary().curl_slist_append(headerList, line.c_str());
    }
    if (headerList)
        curlLibrary().curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headerList);

    const CURLcode code = curlLibrary().curl_easy_perform(curl);
    curlLibrary().curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    // Taken on failure too, and before the reset below, so the caller sees whatever part of the
    // head arrived.
    result.response = currentResponse(transfer);
    if (code != CURLE_OK) {
        result.error = curlLibrary().curl_easy_strerror(code);
        // The order matters: the flags set by callbacks are more exact than the curl code, and a
        // slow transfer would otherwise pass for a cancelled one.
        if (transfer.refused) {
            result.failure = Result::Failure::writeRefused;
        } else if (transfer.tooSlow) {
            result.failure = Result::Failure::transfer;
            result.error = "fewer than " + std::to_string(options.minimumBytesPerSecond) + " bytes a second for "
                + std::to_string(options.slowWindow.count()) + " ms";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            result.failure = Result::Failure::cancelled;
        } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY
            || code == CURLE_COULDNT_CONNECT || code == CURLE_SSL_CONNECT_ERROR
            || code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_UNSUPPORTED_PROTOCOL) {
            result.failure = Result::Failure::unreachable;
        } else {
            result.failure = Result::Failure::transfer;
        }
    }
    curlLibrary().curl_slist_free_all(headerList);
    // The handle must not point at this call's list and callbacks once they are gone.
    curlLibrary().curl_easy_reset(curl);
    return result;
}

// Leaves minimumBytesPerSecond at 0, so only the stall check applies here.
Result HttpFileDownload::get(const std::string& url, std::optional<std::int64_t> rangeStart, const Receiver& receive,
    const std::stop_token& cancel, int stallSeconds)
{
    Options options;
    options.rangeStart = rangeStart;
    options.stallSeconds = stallSeconds;
    return get(url, options, receive, cancel);
}
} // namespace mivato
