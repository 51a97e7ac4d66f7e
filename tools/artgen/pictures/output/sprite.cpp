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

/// Filtering, at full or half size, mixes in pixels up to this far outside a nine-slice's centre.
constexpr int kFilterReach = 2;
/// How far, in levels of 255, a pixel of a centre that counts as evenly shaded may stray from the even shade.
constexpr float kShadeTolerance = 1.0f;

/// The pixels inside a nine-slice's border and those that filtering mixes in at its edge: left, top, right,
/// bottom, the last two past the end.
glm::ivec4 CentreReach(const Bitmap& bitmap, glm::vec4 border, float scale) {
    const auto inset = [&](float side) { return static_cast<int>(std::floor(side * scale)) - kFilterReach; };
    return {std::max(inset(border[0]), 0), std::max(inset(border[3]), 0),
            bitmap.width - std::max(inset(border[2]), 0), bitmap.height - std::max(inset(border[1]), 0)};
}

/// Whether no pixel inside a nine-slice's border lets anything through, nor any that filtering mixes in at
/// its edge.
bool IsCentreOpaque(const Bitmap& bitmap, glm::vec4 border, float scale) {
    const glm::ivec4 reach = CentreReach(bitmap, border, scale);
    if (reach[0] >= reach[2] || reach[1] >= reach[3]) {
        return false;
    }
    for (int y = reach[1]; y < reach[3]; ++y) {
        for (int x = reach[0]; x < reach[2]; ++x) {
            if (bitmap.at(x, y) >> 24 != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

/// The colours at the corners of an opaque centre that is one colour or shades evenly (in a straight line
/// across and down), as far as filtering reaches; none when it does not.
std::optional<std::array<glm::vec3, 4>> CentreColours(const Bitmap& bitmap, glm::vec4 border, float scale) {
    const glm::ivec4 reach = CentreReach(bitmap, border, scale);
    const glm::vec2 low(reach[0], reach[1]);
    const glm::vec2 count(reach[2] - reach[0], reach[3] - reach[1]);
    // Least squares over a full grid: the mean, and a slope along each axis from the middle.
    const glm::vec2 middle = low + (count - 1.0f) / 2.0f;
    glm::vec3 mean(0.0f);
    glm::vec3 alongX(0.0f);
    glm::vec3 alongY(0.0f);
    for (int y = reach[1]; y < reach[3]; ++y) {
        for (int x = reach[0]; x < reach[2]; ++x) {
            const glm::vec3 colour = glm::vec3(Unpack(bitmap.at(x, y))) * 255.0f;
            mean += colour;
            alongX += colour * (static_cast<float>(x) - middle.x);
            alongY += colour * (static_cast<float>(y) - middle.y);
        }
    }
    const float pixels = count.x * count.y;
    // The sum of squares of 0..n-1 about their mean, times the other side.
    const auto spread = [](float n, float other) { return n * (n * n - 1.0f) / 12.0f * other; };
    mean /= pixels;
    alongX = count.x > 1 ? alongX / spread(count.x, count.y) : glm::vec3(0.0f);
    alongY = count.y > 1 ? alongY / spread(count.y, count.x) : glm::vec3(0.0f);
    const auto shade = [&](glm::vec2 at) {
        return mean + alongX * (at.x - middle.x) + alongY * (at.y - middle.y);
    };
    for (int y = reach[1]; y < reach[3]; ++y) {
        for (int x = reach[0]; x < reach[2]; ++x) {
            const glm::vec3 off = glm::abs(glm::vec3(Unpack(bitmap.at(x, y))) * 255.0f - shade({x, y}));
            if (std::max({off.r, off.g, off.b}) > kShadeTolerance) {
                return std::nullopt;
            }
        }
    }
    // A pixel's colour lies at its middle, half a pixel in from the edges that the corners are on.
    const float left = border[0] * scale - 0.5f;
    const float right = static_cast<float>(bitmap.width) - border[2] * scale - 0.5f;
    const float top = border[3] * scale - 0.5f;
    const float bottom = static_cast<float>(bitmap.height) - border[1] * scale - 0.5f;
    std::array<glm::vec3, 4> corners{shade({left, bottom}), shade({right, bottom}), shade({left, top}),
                                     shade({right, top})};
    for (glm::vec3& corner : corners) {
        corner = glm::clamp(corner / 255.0f, 0.0f, 1.0f);
    }
    return corners;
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
    if (layout.opaqueCentre) {
        layout.centreColours = CentreColours(whole.bitmap, layout.border, layout.scale);
    }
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
