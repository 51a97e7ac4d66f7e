/*
 * Carries one request through a curl easy handle and fills in its response. The constructor sets
 * the options and adds the handle to the shared multi handle, after which curl calls OnBody as
 * bytes arrive. Once curl reports the end, Http finds the object through Of and calls End, which
 * settles the response that CallBack passes on. curl holds the object's address throughout, so the
 * object must not move.
 */
#include "engine/http/http_transfer.h"

#include "engine/core/log.h"
#include "engine/http/http_trust.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace brumvale::engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kSecureProtocols = "https";
constexpr std::string_view kSecureScheme = "https://";
constexpr long kMaxRedirects = 8;
constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr size_t kMaxBodyBytes = size_t{256} << 20;
constexpr int kFirstErrorStatus = 400;

/// Loopback, and the hosts that the user's environment exempts.
std::string HostsWithoutProxy() {
    std::string hosts = "localhost,127.0.0.0/8,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* exempt = std::getenv(variable)) {
            return exempt == std::string_view("*") ? exempt : hosts + ',' + exempt;
        }
    }
    return hosts;
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request, std::shared_ptr<HttpTrust> trust,
                           Http::Completion completion)
    : _multi(multi), _handle(curl_easy_init()), _trust(std::move(trust)), _completion(std::move(completion)) {
    _response.url = request.url;
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    SetMethod(request);
    SetLimits(request);
    if (_trust) {
        _trust->Apply(_handle);
    }
    if (curl_multi_add_handle(_multi, _handle) != CURLM_OK) {
        // curl will never report a handle that was not added; ending it here still gets the caller
        // a reply, with an error.
        End(CURLE_FAILED_INIT);
    }
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
}

HttpTransfer& HttpTransfer::Of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<HttpTransfer*>(self);
}

void HttpTransfer::SetMethod(const HttpRequest& request) {
    if (request.method == HttpMethod::Head) {
        curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
    } else if (request.method == HttpMethod::Post) {
        // curl copies the text, which is gone after this statement, and the option itself makes
        // the request a POST.
        curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(request.form).c_str());
    }
}

bool HttpTransfer::IsSecure(std::string_view url) {
    return url.size() >= kSecureScheme.size() &&
           curl_strnequal(url.data(), kSecureScheme.data(), kSecureScheme.size());
}

void HttpTransfer::SetLimits(const HttpRequest& request) {
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A redirect from https to plain http would repeat the request, its body too, in the clear.
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR,
                     IsSecure(request.url) ? kSecureProtocols : kProtocols);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // 0.25 s becomes 250 ms, and 0 is curl's own value for no limit.
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000.0f));
}

size_t HttpTransfer::OnBody(char* bytes, size_t size, size_t count, void* self) {
    std::string& body = static_cast<HttpTransfer*>(self)->_response.body;
    if (body.size() + size * count > kMaxBodyBytes) {
        // Taking fewer bytes than were offered makes curl abort with a write error, after which
        // End drops the partial body.
        return 0;
    }
    body.append(bytes, size * count);
    return size * count;
}

void HttpTransfer::End(CURLcode result) {
    _ended = true;
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
        LogError("SSL Check Error");
    } else if (result == CURLE_OK && _response.url.starts_with("https://")) {
        LogInfo("SSL Check success");
    }
    // On failure the status stays 0 and no headers are read, which is what networkError goes by. A
    // reply with status 404 passes this point and keeps its body and headers beside the error.
    if (result != CURLE_OK) {
        _response.error = ErrorText(result);
        _response.body.clear();
        return;
    }
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    const char* finalUrl = nullptr;
    if (curl_easy_getinfo(_handle, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl) {
        _response.finalUrl = finalUrl;
    }
    if (status >= kFirstErrorStatus) {
        _response.error = fmt::format("HTTP status {}", status);
    }
    ReadHeaders();
}

std::string HttpTransfer::ErrorText(CURLcode result) const {
    if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        // The redirect that was refused is counted already: the reply that asked for it is the one before.
        long redirects = 0;
        curl_easy_getinfo(_handle, CURLINFO_REDIRECT_COUNT, &redirects);
        curl_header* location = nullptr;
        // When the first redirect is refused, the count is 1 and the reply that asked for it
        // belongs to request 0.
        if (redirects > 0 && curl_easy_header(_handle, "Location", 0, CURLH_HEADER,
                                              static_cast<int>(redirects - 1), &location) == CURLHE_OK) {
            return fmt::format("Refused to follow the redirect to {}", location->value);
        }
    }
    return curl_easy_strerror(result);
}

void HttpTransfer::ReadHeaders() {
    // Selects the final reply, so headers of the redirects before it stay out. Where a name
    // repeats, the last value remains.
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(_handle, CURLH_HEADER, kLastRequest, header))) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        _response.headers[name] = header->value;
    }
}

} // namespace brumvale::engine
