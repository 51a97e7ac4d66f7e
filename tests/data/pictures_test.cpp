// The pictures that the code asks for by name. A missing one would silently show nothing.

#include "content/records/constants.h"
#include "data/game_data.h"
#include "data/sources.h"
#include "engine/render/sprite.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/util/string_utils.h"
#include "support/engine_test.h"

namespace brumvale {
namespace {

using Pictures = EngineTest;

bool IsIn(std::string_view path, std::initializer_list<std::string_view> folders) {
    return std::ranges::any_of(folders, [&](std::string_view folder) { return path.starts_with(folder); });
}

/// The sprite that a text in the code names, if it has the look of one.
std::optional<std::string> SpritePath(const std::string& literal) {
    const std::string path = literal.substr(0, literal.find('.'));
    if (IsIn(path, {"buildings/", "crops/", "decor/", "roads/", "trees/", "vehicles/"})) {
        return "content/" + path;
    }
    const bool packaged =
        IsIn(path, {"GUI/", "Sprites/Particle", "animals/", "content/icons/", "content/roads/", "effects/",
                    "forest/", "ground/", "hud/", "icons/", "landmarks/", "loading/", "plane/", "settings/",
                    "shop/", "templates/", "ui/"});
    return packaged ? std::optional(path) : std::nullopt;
}

/// A path that the code completes at run time must be the beginning of some sprite's.
bool IsDrawn(const std::string& path) {
    if (path.ends_with('/') || path.ends_with('_') || StringUtils::Contains(path, "{")) {
        return !engine::Sprite::List(path.substr(0, path.find('{'))).empty();
    }
    return engine::Sprite::Find(path) != nullptr;
}

TEST_F(Pictures, EveryPathInTheCodeIsDrawn) {
    const std::set<std::string> literals = Literals(ReadSources());
    ASSERT_TRUE(literals.contains("roads/decor/sign_board.png")) << "the search misses the roadside";
    for (const std::string& literal : literals) {
        if (const auto path = SpritePath(literal)) {
            EXPECT_TRUE(IsDrawn(*path)) << *path;
        }
    }
}

TEST_F(Pictures, EveryNamedIconAndSymbolIsDrawn) {
    for (const auto& [header, folder] : {std::pair{"foundation/icons/sprites_list.h", "icons/"},
                                         std::pair{"foundation/display/symbols.h", "GUI/"}}) {
        const std::set<std::string> names = Literals(ReadSources(header));
        ASSERT_FALSE(names.empty()) << header;
        for (const std::string& name : names) {
            // A symbol with frames numbers its pictures from 1.
            EXPECT_TRUE(IsDrawn(folder + name) || IsDrawn(folder + name + "1")) << folder << name;
        }
    }
}

TEST_F(Pictures, EveryCharacterHasAPortrait) {
    std::set<std::string> characters = Literals(ReadSources("content/records/constants.h"));
    std::erase_if(characters, std::not_fn(NPC::checkIsNPC));
    ASSERT_TRUE(characters.contains(NPC::MAYOR));
    for (const std::string& character : characters) {
        EXPECT_TRUE(SpritesList::Instance().GetNpcSprite(character)) << character;
    }
}

} // namespace
} // namespace brumvale
