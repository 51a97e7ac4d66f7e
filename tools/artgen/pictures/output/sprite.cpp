#include "artgen/pictures/output/sprite.h"

#include <fmt/format.h>

#include "artgen/pictures/flat/painter.h"
#include "artgen/pictures/solid/model_builder.h"
#include "artgen/pictures/solid/renderer.h"

namespace brumvale::artgen {
namespace {

using glm::vec2;

constexpr std::string_view kContentFolder = "content/";
/// Night lights are soft, so they need no more pixels than this.
constexpr float kLightsScale = 1;

Sprite NewSprite(const Node& node, std::string_view defaultAtlas) {
    return {node.Get("path").AsText(),
            node.Text("atlas", defaultAtlas),
            {.scale = node.Number("scale", 2), .pivot = node.Pair("pivot", vec2(0.5f))}};
}

/// Whether no pixel inside a nine-slice's border lets anything through, nor any that filtering mixes in at
/// its edge.
bool IsCentreOpaque(const Bitmap& bitmap, glm::vec4 border, float scale) {
    constexpr int kFilterReach = 2;
    const auto inset = [&](float side) { return static_cast<int>(std::floor(side * scale)) - kFilterReach; };
    const int left = std::max(inset(border[0]), 0);
    const int right = bitmap.width - std::max(inset(border[2]), 0);
    const int top = std::max(inset(border[3]), 0);
    const int bottom = bitmap.height - std::max(inset(border[1]), 0);
    if (left >= right || top >= bottom) {
        return false;
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (bitmap.at(x, y) >> 24 != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

/// Gives the sprite pixels whose corner is counted from `origin`, in logical pixels from the sprite's top
/// left.
void SetPixels(Sprite& sprite, PlacedBitmap placed, vec2 origin) {
    const vec2 bottomLeft =
        origin + vec2(placed.corner.x, placed.corner.y + placed.bitmap.height) / sprite.layout.scale;
    sprite.layout.offset = {bottomLeft.x, sprite.layout.size.y - bottomLeft.y};
    sprite.bitmap = std::move(placed.bitmap);
}

Sprite DrawPicture(const Node& picture) {
    Sprite sprite = NewSprite(picture, "ui");
    SpriteLayout& layout = sprite.layout;
    layout.size = ToPair(picture.Get("size"));
    layout.opaque = picture.Flag("opaque", false);
    if (const Value* border = picture.Find("border")) {
        for (int side = 0; side < 4; ++side) {
            layout.border[side] = (border->Is<double>() ? *border : border->Item(side)).AsFloat();
        }
    }
    const PlacedBitmap whole{Paint(picture, layout.size, layout.scale)};
    layout.opaqueCentre = picture.Has("border") && IsCentreOpaque(whole.bitmap, layout.border, layout.scale);
    SetPixels(sprite, picture.Flag("trim", true) && !picture.Has("border") ? Trim(whole) : whole, {});
    return sprite;
}

/// The game halves sizes in whole pixels, so only even ones are placed exactly.
vec2 RoundUpToEven(vec2 size) {
    return glm::max(glm::ceil(size / 2.0f), 1.0f) * 2.0f;
}

/// Sets the size of an object's picture and returns where the model's origin lies in it, from the top left.
vec2 FrameObject(const Node& object, const Extent& model, SpriteLayout& layout) {
    if (!object.Has("cells")) {
        const vec2 origin = glm::ceil(-model.low);
        layout.size = RoundUpToEven(origin + model.high);
        if (!object.Has("pivot")) {
            const vec2 pivot = (origin + object.Pair("pin", {})) / layout.size;
            layout.pivot = {pivot.x, 1 - pivot.y};
        }
        return origin;
    }
    // All from the footprint's first corner, which is where the game puts the object.
    const vec2 cells = object.Pair("cells", {});
    const vec2 middle = Project({cells / 2.0f, 0});
    const vec2 footprintCorner(Project({0, cells.y, 0}).x, Project({cells, 0}).y);
    const vec2 bottomLeft = object.Pair("anchor", footprintCorner);
    const float top = std::min(0.0f, middle.y + model.low.y);
    layout.size = RoundUpToEven({Project({cells.x, 0, 0}).x - bottomLeft.x, bottomLeft.y - top});
    return middle - vec2(bottomLeft.x, bottomLeft.y - layout.size.y);
}

std::vector<Sprite> DrawObject(const Node& object) {
    const Mesh mesh = BuildModel(object);
    const float zoom = object.Number("zoom", 1);
    const Extent extent = ScreenExtent(mesh);
    Sprite blank = NewSprite(object, "field");
    const vec2 origin = FrameObject(object, {extent.low * zoom, extent.high * zoom}, blank.layout);

    std::vector<Sprite> sprites;
    const auto add = [&](std::string path, Layer layer, int frame = 0) {
        Sprite& sprite = sprites.emplace_back(blank);
        sprite.path = std::move(path);
        sprite.layout.scale = layer == Layer::Lights ? kLightsScale : blank.layout.scale;
        SetPixels(sprite,
                  Trim(Render(mesh, {sprite.layout.scale * zoom, object.Flag("shadow", true), layer, frame})),
                  origin);
    };
    add(blank.path, Layer::Whole);
    if (!blank.path.starts_with(kContentFolder) || !object.Has("cells")) {
        return sprites;
    }
    const std::string folder = "templates/" + blank.path.substr(kContentFolder.size());
    if (std::ranges::any_of(mesh.materials, &Material::glows)) {
        add(folder + "/lights", Layer::Lights);
    }
    if (std::ranges::any_of(mesh.materials,
                            [](const Material& part) { return part.frame != kStill && !part.overlay; })) {
        add(folder + "/base", Layer::Body);
    }
    const int lastFrame =
        mesh.materials.empty() ? kStill : std::ranges::max(mesh.materials, {}, &Material::frame).frame;
    for (int frame = 0; frame <= lastFrame; ++frame) {
        add(fmt::format("{}/move_{}", folder, frame), Layer::Frame, frame);
    }
    return sprites;
}

} // namespace

std::vector<Sprite> DrawSprites(const Node& picture) {
    return At(picture.where, [&] {
        return picture.kind == "object" ? DrawObject(picture) : std::vector{DrawPicture(picture)};
    });
}

} // namespace brumvale::artgen
