/*
 * Gets sprites from the atlas or a whole texture, and works out once, on construction, where the
 * trimmed picture lies in logical space and in texture coordinates. Texture rows run down while
 * the sprite's own y runs up, so drawing and picking both turn y over.
 */
#include "engine/render/sprite.h"

#include "engine/render/atlas.h"
#include "engine/render/texture.h"

#include <stdexcept>

namespace brumvale::engine {

SpritePtr Sprite::Find(std::string_view path) {
    return Scene::Get<Atlas>().Find(path);
}

std::vector<std::string> Sprite::List(std::string_view prefix) {
    return Scene::Get<Atlas>().List(prefix);
}

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot, float scale) {
    if (!texture) {
        return nullptr;
    }
    const Vec2 pixels = texture->size();
    const Layout layout{
        .source = {Vec2(0.0f), pixels}, .scale = scale, .size = pixels / scale, .pivot = pivot};
    return std::make_shared<Sprite>("", std::move(texture), layout);
}

Sprite::Sprite(std::string name, TexturePtr texture, const Layout& layout)
    : _name(std::move(name)), _texture(std::move(texture)), _layout(layout) {
    // Written so that a scale that is not a number is refused too.
    if (!_texture || !(layout.scale > 0.0f)) {
        throw std::invalid_argument("A sprite needs a texture and a scale above 0");
    }
    const Rect& source = layout.source;
    _trimmedBounds = Rect::FromCorner(bounds().min + layout.offset, source.size() / layout.scale);
    _uv = {Vec2(source.min.x, source.max.y) / _texture->size(),
           Vec2(source.max.x, source.min.y) / _texture->size()};
}

// Goes through the constructor because the trimmed bounds depend on the pivot; the texture is
// shared.
SpritePtr Sprite::WithPivot(Vec2 pivot) const {
    Layout layout = _layout;
    layout.pivot = pivot;
    return std::make_shared<Sprite>(_name, _texture, layout);
}

bool Sprite::Covers(Vec2 point) const {
    if (!_trimmedBounds.Contains(point)) {
        return false;
    }
    // Spares the texture from finding its solid cells, which for an atlas page means reading its
    // file.
    if (_layout.opaque) {
        return true;
    }
    const Rect& source = _layout.source;
    const Vec2 inside = (point - _trimmedBounds.min) * _layout.scale;
    // With source rows 10 to 40 and scale 2, a point 5 above the bottom edge falls on row 30. The
    // bottom edge itself would give 40, one past the picture, hence the limit of 39.
    return _texture->IsSolidNear(static_cast<int>(std::min(source.min.x + inside.x, source.max.x - 1.0f)),
                                 static_cast<int>(std::min(source.max.y - inside.y, source.max.y - 1.0f)));
}

} // namespace brumvale::engine
