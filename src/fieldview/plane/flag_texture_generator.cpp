/*
 * Keeps one texture and repaints it in place whenever the text or the background is set, so
 * whoever holds the texture need not fetch it again. OnCreate builds the texture and the two
 * widgets and must run before any setter. Render then draws the widgets by hand, background first.
 */
#include "fieldview/plane/flag_texture_generator.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace brumvale {
namespace {

constexpr float kPixelsPerUnit = 2.0f;
constexpr engine::Vec2 kTextMargin{22.0f, 9.0f};
constexpr engine::Color kInk = engine::Color::Hex(0xB5301F);
constexpr engine::TextStyle kLettering{
    .size = 27.0f, .minSize = 11.0f, .wrap = true, .lineHeight = 1.05f, .boldness = 0.03f};

} // namespace

void FlagTextureGenerator::OnCreate() {
    // 340 by 64 units at 2 pixels each give 680 by 128 pixels. Nothing is painted until the first
    // setter runs.
    _texture = engine::Texture::Create(static_cast<int>(kWidth * kPixelsPerUnit),
                                       static_cast<int>(kHeight * kPixelsPerUnit));
    _bgImage = node().AddChild("Background").Add<engine::Image>(engine::Sprite::Find("plane/banner"));
    _flagText = node().AddChild("Text").Add<engine::Label>("", kLettering, kInk);
    node().SetActive(false);
}

const std::string& FlagTextureGenerator::Text() const {
    return _flagText->text();
}

void FlagTextureGenerator::SetText(std::string text) {
    _flagText->SetText(std::move(text));
    Render();
}

void FlagTextureGenerator::SetBgImage(engine::SpritePtr sprite) {
    _bgImage->SetSprite(std::move(sprite));
    Render();
}

void FlagTextureGenerator::Render() {
    _texture->Paint(engine::Color::Hex(0x000000, 0.0f), [this](engine::Batcher& batcher) {
        const engine::Vec2 size(kWidth, kHeight);
        const auto toPixels = engine::Affine::From(engine::Vec3(0.0f), 0.0f, engine::Vec3(kPixelsPerUnit));
        _bgImage->Draw({batcher, {engine::Vec2(0.0f), size}, toPixels, {}, kPixelsPerUnit});
        // Leaves the lettering an area of 296 by 46 units, from (22, 9) to (318, 55).
        _flagText->Draw({batcher, {kTextMargin, size - kTextMargin}, toPixels, {}, kPixelsPerUnit});
    });
}

} // namespace brumvale
