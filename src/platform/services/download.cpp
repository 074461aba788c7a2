/*
 * Reads a whole text from a URL or a file, and throws when it cannot. download() picks the way by
 * how the source begins. For a URL, curl calls receive() with each piece and checkCancelled() as
 * it goes, and either can stop the transfer. For a file, only the size limit applies.
 */
#include "platform/services/download.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

constexpr long mostRedirects = 3;
constexpr long statusOk = 200;
constexpr const char* tooLarge = "it is too large";

struct Body {
    std::string text;
    std::size_t limit = 0;
};

std::size_t receive(char* data, std::size_t /*itemSize*/, std::size_t count, void* destination) {
    auto& body = *static_cast<Body*>(destination);
    // Returning anything but `count` makes curl stop with CURLE_WRITE_ERROR, which fetchUrl()
    // reports as too large. With 60000 bytes held and a limit of 65536, a piece of 6000 is
    // refused.
    if (body.text.size() + count > body.limit) return 0;
    body.text.append(data, count);
    return count;
}

int checkCancelled(void* flag, curl_off_t /*total*/, curl_off_t /*done*/, curl_off_t /*total*/, curl_off_t /*done*/) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

std::string fetchUrl(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) throw std::runtime_error("the HTTP client did not start");
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long: 1L, not
    // 1.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(handle.get(), option, value); };

    // curl keeps only pointers to `body` and `cancelled`, so both have to outlive the transfer.
    // Progress must be switched on, or checkCancelled() is not called. An https source may not be
    // redirected to plain http.
    Body body{.limit = limits.bytes};
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, checkCancelled);
    set(CURLOPT_XFERINFODATA, &cancelled);

    const CURLcode result = curl_easy_perform(handle.get());
    if (result != CURLE_OK)
        throw std::runtime_error(result == CURLE_WRITE_ERROR ? tooLarge : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // curl counts an error page as a success, so the status needs its own check.
    if (status != statusOk) throw std::runtime_error("the server answered with status " + std::to_string(status));
    return std::move(body.text);
}

std::string readFile(const std::string& path, std::size_t limit) {
    // Checked first, so that a file over the limit is not loaded; file_size itself throws when the
    // file is missing.
    if (std::filesystem::file_size(path) > limit) throw std::runtime_error(tooLarge);
    if (std::optional<std::string> text = readWholeFile(path)) return std::move(*text);
    throw std::runtime_error("it cannot be read");
}

}  // namespace

std::string download(const std::string& source, const DownloadLimits& limits, const std::atomic<bool>& cancelled) {
    const bool isUrl = source.starts_with("http://") || source.starts_with("https://");
    return isUrl ? fetchUrl(source, limits, cancelled) : readFile(source, limits.bytes);
}

}  // namespace tocalune
