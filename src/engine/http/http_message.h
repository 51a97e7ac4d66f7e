#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brumvale::engine {

enum class HttpMethod { Get, Head, Post };

/// Names and values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// http or https only, also after a redirect; one that begins with https keeps to it.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// The body of a Post, sent as application/x-www-form-urlencoded.
    HttpFields form;
    /// For the whole exchange, in real time; 0 is no limit. One that stalls for half a minute always fails.
    float timeoutSeconds = 0.0f;
};

struct HttpResponse {
    /// As it was asked for.
    std::string url;
    /// Where the reply came from after any redirects; empty when none came.
    std::string finalUrl;
    /// 0 when no complete reply came.
    int status = 0;
    /// Why it failed, on the network or with a status of 400 or above; empty when it did not.
    std::string error;
    std::string body;
    /// By lower-case name.
    std::map<std::string, std::string> headers;

    bool ok() const { return error.empty(); }
    bool networkError() const { return status == 0; }
    /// The name is compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// "name=value&name=value", each side encoded.
std::string EncodeForm(const HttpFields& fields);

} // namespace brumvale::engine
