/*
 * Looks up response headers and builds the encoded text of a form, leaving the comparing and
 * escaping to curl.
 */
#include "engine/http/http_message.h"

#include <curl/curl.h>

#include <memory>

namespace brumvale::engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const std::string wanted(name);
    for (const auto& [each, value] : headers) {
        if (curl_strequal(each.c_str(), wanted.c_str())) {
            return value;
        }
    }
    return std::nullopt;
}

std::string UrlEncode(std::string_view text) {
    if (text.empty()) {
        return {}; // curl would take a length of 0 to mean "measure it"
    }
    // curl allocates the result, so curl_free must release it, also when copying it into the
    // returned string throws.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!encoded) {
        throw std::length_error("A text is too long to be URL-encoded");
    }
    return encoded.get();
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // A space becomes %20: the pairs (a, "1 2") and (b, "x&y") give "a=1%202&b=x%26y". No
        // fields give an empty text.
        form += (form.empty() ? "" : "&") + UrlEncode(name) + '=' + UrlEncode(value);
    }
    return form;
}

} // namespace brumvale::engine
