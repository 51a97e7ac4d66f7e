#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/scene.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumvale::engine {

/// The packaged sprites, as "sprites/index.json" of the resources lists them; Sprite::Find is the way in.
/// Only the index is read here. Without one it is empty; a damaged one is logged. The index may list pages
/// whose pictures only windows show, which are kept apart from the pages that the start reads.
class Atlas : public System {
public:
    Atlas();

    SpritePtr Find(std::string_view path) const;
    std::vector<std::string> List(std::string_view prefix) const;
    const std::vector<TexturePtr>& pages() const { return _pages; }

private:
    void ReadIndex(const std::string& text, const std::string& folder);

    std::vector<TexturePtr> _pages;
    std::unordered_map<std::string, SpritePtr> _sprites;
};

} // namespace brumvale::engine
