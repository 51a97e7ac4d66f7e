#pragma once

#include "engine/http/http_message.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace brumvale {

/// One GET or form POST, on a node of its own that goes when the request is over. Exactly one of the two
/// callbacks is called, in a later frame: `error` (after a line in the log) on a network failure, a time-out
/// or a status of 400 or above, else `complete`. Nothing is retried.
class WebRequestor : public engine::Component {
public:
    using Callback = engine::Delegate<const engine::HttpResponse&>;

    static constexpr float kTimeoutSeconds = 60;

    static WebRequestor& Get(const std::string& url, Callback complete, Callback error);
    static WebRequestor& Post(const std::string& url, engine::HttpFields postData, Callback complete,
                              Callback error);

    static WebRequestor& GetNewInstance();
    /// A POST when there are fields, else a GET.
    void Load(const std::string& url, std::optional<engine::HttpFields> postData, Callback complete,
              Callback error, float timeoutSeconds = kTimeoutSeconds);
    void FreeInstance();

private:
    static void OnComplete(const engine::HttpResponse& response, const Callback& complete,
                           const Callback& error);
};

} // namespace brumvale
