#pragma once

#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <ostream>

namespace brumvale::engine {

inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};

inline std::ostream& operator<<(std::ostream& out, Rgba c) {
    return out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// A black screen of 100 x 100 pixels on which world units are screen pixels.
class RenderTest : public EngineTest {
protected:
    static constexpr int kSide = 100;

    RenderTest() {
        Screen::Get().Resize(kSide, kSide);
        camera.SetSize(kSide / 2);
        camera.node().SetLocalPosition(Vec2(kSide / 2));
    }

    /// A square with its pivot at the bottom left.
    static SpritePtr Square(Rgba color, int side = 10) {
        return Sprite::FromTexture(Texture::FromPixels(Pixels(side, side, color)), Vec2(0.0f));
    }

    static SpriteView& Show(SpritePtr sprite, Vec2 position = Vec2(0.0f), Node* parent = nullptr) {
        Node& node = Node::Create("sprite", parent);
        node.SetLocalPosition(position);
        return node.Add<SpriteView>(std::move(sprite));
    }

    /// Makes these the packaged sprites; `sprites` is the inside of the index's object of that name, and
    /// `shownAlone` the numbers of the pages whose pictures only windows show.
    void InstallAtlas(const std::vector<Pixels>& pages, std::string_view sprites,
                      std::string_view shownAlone = "") {
        const std::filesystem::path folder = homeFolder.path() / "resources/sprites";
        std::filesystem::create_directories(folder);
        std::string names;
        for (size_t i = 0; i < pages.size(); ++i) {
            ASSERT_TRUE(pages[i].SavePng(folder / fmt::format("{}.png", i)));
            names += fmt::format(R"({}"{}.png")", i ? "," : "", i);
        }
        ASSERT_TRUE(
            WritePrivateFile(folder / "index.json",
                             fmt::format(R"({{"pages": [{}], "pages_shown_alone": [{}], "sprites": {{{}}}}})",
                                         names, shownAlone, sprites)));
        scene.Install<Resources>(folder.parent_path());
    }

    /// Draws, and reads the pixel counted from the bottom left.
    Rgba At(int x, int y) { return gameEngine.Capture().At(x, Screen::Get().height() - 1 - y); }

    Camera& camera = Camera::Main();
};

} // namespace brumvale::engine
