/*
 * Packs named files into one string and opens such a string again. Reading works on a view that
 * shrinks as lines and contents are cut off its front, and gives up with null at the first piece
 * that does not fit, so there is never a half-filled bundle. Contents are copied, so the bytes
 * need not outlive Open.
 */
#include "foundation/bundles/content_bundle.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/util/string_utils.h"

#include <charconv>
#include <optional>

namespace brumvale {
namespace {

constexpr std::string_view kSignature = "BRUMVALE BUNDLE 1";

std::optional<std::string_view> TakeLine(std::string_view& rest) {
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

std::optional<size_t> TakeLength(std::string_view& rest) {
    // A missing line becomes an empty one, which from_chars rejects like any other text without
    // digits.
    const std::string_view line = TakeLine(rest).value_or("");
    size_t length = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), length);
    // The whole line must be a number, so "12x" is refused, and it may not exceed the bytes left,
    // which Open relies on when it cuts the content off.
    const bool sound = error == std::errc() && end == line.data() + line.size() && length <= rest.size();
    return sound ? std::optional(length) : std::nullopt;
}

} // namespace

std::string ContentBundle::Pack(const Files& files) {
    std::string bytes = fmt::format("{}\n", kSignature);
    for (const auto& [name, content] : files) {
        // A file a holding "hey" becomes a, 3 and hey, with no break after the content. The length
        // alone marks its end, so contents may hold line breaks but names may not.
        bytes += fmt::format("{}\n{}\n{}", name, content.size(), content);
    }
    return bytes;
}

std::shared_ptr<ContentBundle> ContentBundle::Open(std::string_view bytes) {
    if (TakeLine(bytes) != kSignature) {
        return nullptr;
    }
    auto bundle = std::make_shared<ContentBundle>();
    while (!bytes.empty()) {
        const std::optional<std::string_view> name = TakeLine(bytes);
        const std::optional<size_t> length = TakeLength(bytes);
        if (!name || !length) {
            return nullptr;
        }
        // Of two names that differ only in case, emplace keeps the first.
        bundle->_files.emplace(StringUtils::ToLower(*name), bytes.substr(0, *length));
        bytes.remove_prefix(*length);
    }
    return bundle;
}

const std::string* ContentBundle::Find(std::string_view name) const {
    const auto found = _files.find(StringUtils::ToLower(name));
    return found == _files.end() ? nullptr : &found->second;
}

engine::SpritePtr ContentBundle::LoadSprite(std::string_view name) const {
    const std::string* bytes = Find(name);
    engine::TexturePtr texture = bytes ? engine::Texture::Decode(*bytes) : nullptr;
    return texture ? engine::Sprite::FromTexture(std::move(texture)) : nullptr;
}

} // namespace brumvale
