#include "platform/net/HttpFileDownload.h"

#include <curl/curl.h>
#include <mutex>

namespace mivato::HttpFileDownload {
namespace {
struct Transfer {
    CURL* curl = nullptr;
    const std::function<bool(const Response&, const char*, std::size_t)>* receive = nullptr;
    const std::stop_token* cancel = nullptr;
    bool refused = false;
};

size_t onData(char* data, size_t, size_t size, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    Response response;
    curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(transfer->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        response.contentLength = std::int64_t(length);
    if (!(*transfer->receive)(response, data, size)) {
        transfer->refused = true;
        return 0;
    }
    return size;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->cancel->stop_requested() ? 1 : 0;
}

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

Result get(const std::string& url, std::optional<std::int64_t> rangeStart,
    const std::function<bool(const Response&, const char*, std::size_t)>& receive, const std::stop_token& cancel,
    int stallSeconds)
{
    initialiseOnce();
    Result result;
    Transfer transfer;
    transfer.curl = curl_easy_init();
    transfer.receive = &receive;
    transfer.cancel = &cancel;
    if (!transfer.curl) {
        result.failure = Result::Failure::transfer;
        result.error = "cannot start a transfer";
        return result;
    }
    CURL* curl = transfer.curl;
    const bool secure = url.rfind("https:", 0) == 0;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 512L * 1024);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(stallSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(stallSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    const std::string range = rangeStart ? std::to_string(*rangeStart) + "-" : std::string();
    if (rangeStart)
        curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
        if (transfer.refused)
            result.failure = Result::Failure::writeRefused;
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            result.failure = Result::Failure::cancelled;
        else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY
            || code == CURLE_COULDNT_CONNECT || code == CURLE_SSL_CONNECT_ERROR
            || code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_UNSUPPORTED_PROTOCOL)
            result.failure = Result::Failure::unreachable;
        else
            result.failure = Result::Failure::transfer;
    }
    curl_easy_cleanup(curl);
    return result;
}
} // namespace mivato::HttpFileDownload
