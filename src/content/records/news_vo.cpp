/*
 * Builds a news item from a JSON object by reading each field as text first, then converting
 * numbers, flags and the image path from that text.
 */
#include "content/records/news_vo.h"

#include "foundation/util/json.h"
#include "foundation/util/numbers.h"

namespace brumvale {
namespace {

// Gives non-text values in their JSON form, so 1 and "1" both read as "1", while true reads as
// "true" and does not count as a set flag.
std::string TextOf(const Json& json, const std::string& key) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) {
        return {};
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

uint32_t NumberOf(const Json& json, const std::string& key) {
    return TryParseUInt(TextOf(json, key)).value_or(0);
}

std::string NetworkOf(const Json& json) {
    // The order decides when several flags are set: with both network_vk and network_fb at "1" the
    // result is "vk".
    for (const char* network : {"vk", "ok", "fb", "dev"}) {
        if (TextOf(json, std::string("network_") + network) == "1") {
            return network;
        }
    }
    return {};
}

/// Leaves one "/" between the pieces of a path, and none before the first.
std::string NormalizedPath(std::string_view path) {
    std::string result;
    for (const char each : path) {
        // Both kinds of slash count as separators: "/img//a\b.png" becomes "img/a/b.png". A
        // closing slash stays.
        if (each != '/' && each != '\\') {
            result += each;
        } else if (!result.empty() && result.back() != '/') {
            result += '/';
        }
    }
    return result;
}

} // namespace

NewsVO::NewsVO(const Json& json)
    : id(NumberOf(json, "id")), dateCreated(NumberOf(json, "date_created")),
      dateStart(NumberOf(json, "date_start")), dateFinish(NumberOf(json, "date_finish")),
      state(TextOf(json, "state")), network(NetworkOf(json)), title(TextOf(json, "title")),
      subtitle(TextOf(json, "subtitle")), text(TextOf(json, "text")), npc(TextOf(json, "npc")),
      windowClass(TextOf(json, "window_class")), imageURL(NormalizedPath(TextOf(json, "image_url"))),
      test(TextOf(json, "test") == "1"), windowBackground(NumberOf(json, "window_background")),
      windowHeader(NumberOf(json, "window_header")), windowPodium(NumberOf(json, "window_podium")) {}

} // namespace brumvale
