/*
 * Draws a mesh into a bitmap by keeping the nearest triangle for each of several samples per
 * pixel. Measuring the shown parts fixes the bitmap's corner and the size of the sample grid;
 * filling that grid also collects the triangles that cast shadows. Only then can the layer be
 * drawn, either in daylight or as glowing lamps with a halo. The samples point into the mesh, so
 * it must stay alive and unchanged until the bitmap is done.
 */
#include "artgen/pictures/solid/renderer.h"

#include "artgen/pictures/language/functions.h"
#include "artgen/pictures/solid/sunlight.h"

namespace brumvale::artgen {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Each pixel is the average of this many samples across and down.
constexpr int kSamples = 2;
/// Room around the model, in logical pixels, for outlines and blurs.
constexpr float kMargin = 10;
constexpr float kFar = -1000;
constexpr Color kGroundShadow{0.07f, 0.16f, 0.10f, 0.3f};
constexpr Color kLampLight{1, 0.87f, 0.45f, 1};
constexpr Color kLampHalo{1, 0.7f, 0.25f, 0.85f};

bool IsAtRest(const Material& material) {
    return material.frame == kStill || (material.frame == 0 && !material.overlay);
}

Color TextureAt(const Bitmap& texture, vec2 point) {
    const glm::ivec2 texel =
        glm::clamp(glm::ivec2(point * vec2(texture.size())), glm::ivec2(0), texture.size() - 1);
    const vec4 color = Unpack(texture.at(texel.x, texel.y));
    // Alpha becomes all or nothing, and the colour is divided by it to undo the premultiplication:
    // (0.3, 0.3, 0.3, 0.6) becomes an opaque 0.5 grey. The test also rules out a division by zero.
    return color.a < 0.5f ? Color(0) : Color(vec3(color) / color.a, 1);
}

vec3 GroundUnder(vec2 screen) {
    // Solves x * kStepX + y * kStepY = screen for the point at height 0.
    return {glm::inverse(glm::mat2(kStepX, kStepY)) * screen, 0};
}

/// Draws one layer of a mesh: finds the nearest surface for each sample, lights it, then adds outlines and
/// the shadow on the ground.
class Renderer {
public:
    Renderer(const Mesh& mesh, const RenderOptions& options)
        : _mesh(mesh), _options(options), _samplesPerUnit(options.scale * kSamples),
          _hasGroundShadow(options.groundShadow &&
                           (options.layer == Layer::Whole || options.layer == Layer::Body)) {}

    PlacedBitmap Run() {
        const Extent extent = Measure();
        if (extent.empty()) {
            return {Bitmap({1, 1})};
        }
        // Rounding outwards to whole pixels keeps both edges on the pixel grid. At scale 2, a span
        // from 3.2 to 20.3 widens to -6.8 and 30.3, giving the corner -14 and the far edge 61: 75
        // pixels or 150 samples.
        _corner = glm::floor((extent.low - kMargin) * _options.scale);
        _hits =
            Grid<Hit>((glm::ivec2(glm::ceil((extent.high + kMargin) * _options.scale)) - _corner) * kSamples);
        FindSurfaces();
        return {_options.layer == Layer::Lights ? DrawLights() : DrawDaylight(), _corner};
    }

private:
    /// The nearest surface at one sample.
    struct Hit {
        const Triangle* triangle = nullptr;
        vec3 weights{0};
        float nearness = kFar;
    };

    const Material& MaterialOf(const Triangle& triangle) const { return _mesh.materials[triangle.material]; }

    /// Whether the part is in the scene, if only to hide others.
    bool IsPresent(const Material& material) const {
        if (_options.layer == Layer::Whole) {
            return IsAtRest(material);
        }
        // Outside the whole picture, still parts are in the scene even where they are not drawn:
        // in a frame layer, a still wall in front of a moving part takes the sample and leaves it
        // uncoloured.
        return material.frame == kStill ||
               (_options.layer == Layer::Frame && material.frame == _options.frame);
    }

    bool IsShown(const Material& material) const {
        return IsPresent(material) && (_options.layer != Layer::Lights || material.glows) &&
               (_options.layer != Layer::Frame || material.frame != kStill);
    }

    bool IsShown(const Hit& hit) const { return hit.triangle && IsShown(MaterialOf(*hit.triangle)); }

    vec2 ToSamples(vec3 point) const { return Project(point) * _samplesPerUnit - vec2(_corner * kSamples); }

    vec3 GroundAt(int x, int y) const {
        return GroundUnder((vec2(_corner * kSamples) + vec2(x, y)) / _samplesPerUnit);
    }

    Extent Measure() const {
        Extent extent;
        for (const Triangle& triangle : _mesh.triangles) {
            const Material& material = MaterialOf(triangle);
            if (!IsShown(material)) {
                continue;
            }
            for (const Vertex& corner : triangle.corners) {
                extent.Include(Project(corner.position));
                // A shadow can reach beyond the model, and the bitmap must hold it too.
                if (_hasGroundShadow && material.castsShadow) {
                    extent.Include(Project({ShadowOnGround(corner.position), 0}));
                }
            }
        }
        return extent;
    }

    void FindSurfaces() {
        for (const Triangle& triangle : _mesh.triangles) {
            const Material& material = MaterialOf(triangle);
            if (!IsPresent(material)) {
                continue;
            }
            // Parts that are present but not drawn still cast shadows, so a moving part is shaded
            // by the still ones around it.
            if (material.castsShadow) {
                _casters.push_back(&triangle);
            }
            const auto sample = [&](int i) { return ToSamples(triangle.corners[i].position); };
            Rasterize({sample(0), sample(1), sample(2)}, _hits.size(), [&](int x, int y, vec3 weights) {
                constexpr float kBuried = -0.002f;
                const vec3 position = Blend(triangle, &Vertex::position, weights);
                const float nearness = glm::dot(position, kTowardsViewer);
                // Larger is nearer, and on a tie the first triangle stays. With the ground shadow
                // option, surfaces below the ground are cut away in every layer; the small
                // tolerance spares those lying on it from rounding errors.
                if (nearness <= _hits.at(x, y).nearness || (_options.groundShadow && position.z < kBuried)) {
                    return;
                }
                if (!material.texture ||
                    TextureAt(*material.texture, Blend(triangle, &Vertex::surface, weights)).a > 0) {
                    _hits.at(x, y) = {&triangle, weights, nearness};
                }
            });
        }
    }

    Color SurfaceColor(const Hit& hit) const {
        const Material& material = MaterialOf(*hit.triangle);
        const vec2 point = Blend(*hit.triangle, &Vertex::surface, hit.weights);
        if (material.texture) {
            return TextureAt(*material.texture, point);
        }
        // A larger grain enlarges the pattern: at 2, a brick 0.22 wide becomes 0.44 wide. Textures
        // return above and ignore the tone.
        return Shade(material.pattern ? material.pattern(material, point / material.grain) : material.color,
                     hit.triangle->tone);
    }

    /// How far each sample lies behind its surroundings: corners and gaps get less light from the sky.
    Mask FindHollows() const {
        constexpr float kReach = 5;
        Mask nearness(_hits.size());
        for (int y = 0; y < _hits.height; ++y) {
            for (int x = 0; x < _hits.width; ++x) {
                const Hit& hit = _hits.at(x, y);
                // Empty samples count as ground; kFar would distort the average at every edge of
                // the model.
                nearness.at(x, y) = hit.triangle ? hit.nearness : glm::dot(GroundAt(x, y), kTowardsViewer);
            }
        }
        Mask hollows = nearness;
        Blur(hollows, kReach * _samplesPerUnit);
        std::ranges::transform(hollows.cells, nearness.cells, hollows.cells.begin(), std::minus());
        return hollows;
    }

    Grid<Color> LightSurfaces(const ShadowMap& shadows) const {
        constexpr float kDeepestHollow = 0.16f;
        const Mask hollows = FindHollows();
        Grid<Color> colors(_hits.size());
        for (std::size_t i = 0; i < colors.cells.size(); ++i) {
            const Hit& hit = _hits.cells[i];
            if (!IsShown(hit)) {
                continue;
            }
            const vec3 position = Blend(*hit.triangle, &Vertex::position, hit.weights);
            // Opposite normals can cancel out, and the tiny push towards the viewer keeps a zero
            // vector from being normalised.
            const vec3 normal =
                glm::normalize(Blend(*hit.triangle, &Vertex::normal, hit.weights) + kTowardsViewer * 1e-4f);
            const Color lit = Light(SurfaceColor(hit), normal, shadows.SunAt(position, normal),
                                    MaterialOf(*hit.triangle).gloss);
            // A hollow of 0.1 darkens by 0.13, and the limit of 0.16 is reached at about 0.12.
            // Points that stand out have negative values and are clamped to 0, not brightened.
            colors.cells[i] = Shade(lit, -std::clamp(hollows.cells[i] * 1.3f, 0.0f, kDeepestHollow));
        }
        return colors;
    }

    /// The premultiplied colour of a sample, under the outline of any nearer part beside it.
    vec4 Outlined(const Grid<Color>& colors, int x, int y, int width) const {
        constexpr float kStep = 0.06f;
        constexpr float kDarkness = -0.58f;
        const Hit& own = _hits.at(x, y);
        // About 0.7 of the width in whole samples, so diagonal steps reach roughly as far as
        // straight ones: 2 gives 1, 3 gives 2.
        const int diagonal = (width * 2 + 1) / 3;
        float nearest = own.nearness + kStep;
        vec4 line(0);
        for (const glm::ivec2 step : {glm::ivec2(width, 0),
                                      {-width, 0},
                                      {0, width},
                                      {0, -width},
                                      {diagonal, diagonal},
                                      {diagonal, -diagonal},
                                      {-diagonal, diagonal},
                                      {-diagonal, -diagonal}}) {
            if (!_hits.Contains(x + step.x, y + step.y)) {
                continue;
            }
            const Hit& other = _hits.at(x + step.x, y + step.y);
            // Materials are compared by index. Each PartWriter adds its own entry, so two touching
            // parts of equal material still get a line between them, while folds within one part
            // get none.
            if (other.nearness > nearest && IsShown(other) &&
                (!own.triangle || own.triangle->material != other.triangle->material)) {
                nearest = other.nearness;
                line = Premultiply(Shade(colors.at(x + step.x, y + step.y), kDarkness)) *
                       MaterialOf(*other.triangle).outline * (own.triangle ? 0.6f : 0.9f);
            }
        }
        return line + Premultiply(colors.at(x, y)) * (1 - line.a);
    }

    Mask GroundShadow(const ShadowMap& shadows) const {
        constexpr float kSoftness = 5;
        Mask shadow(_hits.size() / kSamples);
        // Without a ground shadow the loop is skipped but the mask is still returned, because
        // DrawDaylight takes the size of its bitmap from it.
        for (int y = 0; _hasGroundShadow && y < shadow.height; ++y) {
            for (int x = 0; x < shadow.width; ++x) {
                shadow.at(x, y) = shadows.IsShaded(GroundAt(x * kSamples, y * kSamples)) ? 1 : 0;
            }
        }
        Blur(shadow, kSoftness * _options.scale);
        return shadow;
    }

    /// The average of `sample(x, y)` over one pixel.
    template <class Sampler>
    static auto Average(int x, int y, Sampler sample) {
        decltype(sample(0, 0)) sum{};
        for (int i = 0; i < kSamples * kSamples; ++i) {
            // Pixel (3, 5) reads the samples (6, 10), (7, 10), (6, 11) and (7, 11). Colours must
            // come premultiplied, or clear samples would tint the edges.
            sum += sample(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
        }
        return sum / static_cast<float>(kSamples * kSamples);
    }

    Bitmap DrawDaylight() const {
        // Two samples are one pixel, whatever the scale.
        constexpr int kOutlineSamples = 2;
        const ShadowMap shadows(_casters);
        const Grid<Color> colors = LightSurfaces(shadows);
        const Mask shadow = GroundShadow(shadows);
        Bitmap bitmap(shadow.size());
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const vec4 color =
                    Average(x, y, [&](int sx, int sy) { return Outlined(colors, sx, sy, kOutlineSamples); });
                // The shadow lies under the model and fills only what it leaves open: a pixel
                // covered by half takes half the shadow.
                bitmap.at(x, y) = Pack(color + Premultiply(kGroundShadow) * shadow.at(x, y) * (1 - color.a));
            }
        }
        return bitmap;
    }

    Bitmap DrawLights() const {
        constexpr float kHaloReach = 7;
        Mask lamps(_hits.size() / kSamples);
        for (int y = 0; y < lamps.height; ++y) {
            for (int x = 0; x < lamps.width; ++x) {
                lamps.at(x, y) =
                    Average(x, y, [&](int sx, int sy) { return IsShown(_hits.at(sx, sy)) ? 1.0f : 0.0f; });
            }
        }
        Mask halo = lamps;
        Blur(halo, kHaloReach * _options.scale);
        Bitmap bitmap(lamps.size());
        // The halo lies beneath the lamp, and also spreads over parts beside or in front of it.
        // The lamp colour has alpha 1 and needs no premultiplying.
        std::ranges::transform(lamps.cells, halo.cells, bitmap.cells.begin(), [](float lamp, float glow) {
            return Pack(kLampLight * lamp + Premultiply(kLampHalo) * glow * (1 - lamp));
        });
        return bitmap;
    }

    const Mesh& _mesh;
    RenderOptions _options;
    float _samplesPerUnit;
    bool _hasGroundShadow;
    glm::ivec2 _corner{0};
    Grid<Hit> _hits;
    std::vector<const Triangle*> _casters;
};

} // namespace

PlacedBitmap Render(const Mesh& mesh, const RenderOptions& options) {
    // Run appends to the list of casters, so each Renderer draws only once.
    return Renderer(mesh, options).Run();
}

Extent ScreenExtent(const Mesh& mesh) {
    Extent extent;
    for (const Triangle& triangle : mesh.triangles) {
        if (IsAtRest(mesh.materials[triangle.material])) {
            for (const Vertex& corner : triangle.corners) {
                extent.Include(Project(corner.position));
            }
        }
    }
    // The box has no margin or shadow and is not scaled. With nothing at rest, low would stay
    // above high, so a box of size zero is returned instead.
    return extent.empty() ? Extent{{0, 0}, {0, 0}} : extent;
}

} // namespace brumvale::artgen
