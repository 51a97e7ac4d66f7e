#pragma once

#include "engine/http/http.h"

#include <curl/curl.h>

namespace brumvale::engine {

/// One request on its way through curl, and the response as it comes in. Only Http uses it.
class HttpTransfer {
public:
    /// Trusts what `trust` adds to the system's certificates, when there is one.
    HttpTransfer(CURLM* multi, const HttpRequest& request, std::shared_ptr<HttpTrust> trust,
                 Http::Completion completion);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    static HttpTransfer& Of(CURL* handle);

    bool ended() const { return _ended; }
    void End(CURLcode result);
    void CallBack() const { _completion(_response); }

private:
    static size_t OnBody(char* bytes, size_t size, size_t count, void* self);
    void SetMethod(const HttpRequest& request);
    static bool IsSecure(std::string_view url);
    void SetLimits(const HttpRequest& request);
    std::string ErrorText(CURLcode result) const;
    void ReadHeaders();

    CURLM* _multi;
    CURL* _handle;
    std::shared_ptr<HttpTrust> _trust;
    Http::Completion _completion;
    HttpResponse _response;
    bool _ended = false;
};

} // namespace brumvale::engine
