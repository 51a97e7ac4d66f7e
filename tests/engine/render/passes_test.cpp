#include "engine/render/batcher.h"
#include "engine/render/flattening.h"
#include "engine/render/material.h"
#include "engine/render/occlusion.h"
#include "engine/render/paint_passes.h"
#include "engine/render/pixels.h"
#include "engine/render/reference/flattening.h"
#include "engine/render/reference/occlusion.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace brumvale::engine {
namespace {

/// Every field of what a list draws, so that two lists compare equal only when they are the same list.
auto ShapesOf(const DrawList& list) {
    std::vector<std::tuple<int, unsigned, Texture*, bool, std::uint32_t, std::uint32_t, std::uint32_t,
                           std::uint32_t, Rect>>
        shapes;
    for (const DrawList::Shape& s : list.shapes) {
        shapes.emplace_back(s.state, s.needs, s.page, s.shrunk, s.firstPoint, s.pointCount, s.firstIndex,
                            s.indexCount, s.bounds);
    }
    return shapes;
}

auto PointsOf(const DrawList& list) {
    std::vector<std::tuple<Vec2, Vec2, Rgba, float>> points;
    for (const DrawList::Point& p : list.points) {
        points.emplace_back(p.position, p.uv, p.color, p.desaturation);
    }
    return points;
}

void ExpectSameList(const DrawList& got, const DrawList& expected) {
    EXPECT_EQ(got.targetSize, expected.targetSize);
    EXPECT_EQ(ShapesOf(got), ShapesOf(expected));
    EXPECT_EQ(PointsOf(got), PointsOf(expected));
    EXPECT_EQ(got.indices, expected.indices);
    EXPECT_EQ(got.states.size(), expected.states.size());
}

/// What each plain pass changed in a list, over all the lists made.
struct Reached {
    int hidden = 0;
    int flattened = 0;
    int hiddenByFlats = 0;
    int manyOccluders = 0;
};

/// The same passes written plainly, each with a copy of its own.
struct PlainPasses {
    const DrawList& Apply(const DrawList& recorded, Reached& reached) {
        const DrawList& visible = occlusion.Apply(recorded);
        const DrawList& flat = flattening.Apply(visible);
        const DrawList& list = &flat == &visible ? flat : flatOcclusion.Apply(flat);
        reached.hidden += &visible != &recorded ? 1 : 0;
        reached.flattened += &flat != &visible ? 1 : 0;
        reached.hiddenByFlats += &list != &flat ? 1 : 0;
        return list;
    }

    reference::Occlusion occlusion;
    reference::Flattening flattening;
    reference::Occlusion flatOcclusion;
};

/// Large opaque rectangles, of which the occlusion keeps only so many.
int OpaqueRectanglesIn(const DrawList& list) {
    const float least = list.targetSize.x * list.targetSize.y / 64;
    return static_cast<int>(std::ranges::count_if(list.shapes, [&](const DrawList::Shape& shape) {
        return !(shape.needs & DrawList::kBlending) && shape.pointCount == 4 &&
               shape.bounds.width() * shape.bounds.height() >= least;
    }));
}

/// Random lists of what a frame draws: plain, shaded, see-through and opaque textured rectangles, glows,
/// triangles, turned quads, clips and masks, on a coarse grid so that edges often meet, with now and then
/// more large opaque rectangles than the occlusion keeps.
class RandomLists {
public:
    explicit RandomLists(unsigned seed) : _random(seed) {
        _glow->SetColor("_Color", Color{1, 1, 1, 1});
        _grey->SetFloat("_DesaturationValue", 0.5f);
    }

    DrawList Next() {
        const Vec2 target = Pick<Vec2>({{64, 48}, {40, 40}, {96, 24}});
        Batcher batcher(target);
        const bool crowded = Chance(0.2f);
        // Now and then more see-through rectangles than the flattening takes on in a frame.
        const bool layered = !crowded && Chance(0.03f);
        const int shapes = crowded ? Between(40, 80) : layered ? Between(100, 300) : Between(0, 16);
        for (int i = 0; i < shapes; ++i) {
            const bool clipped = Chance(0.1f);
            if (clipped) {
                batcher.PushClip(RandomRect(target));
            }
            if (crowded && Chance(0.6f)) {
                batcher.DrawQuad({}, RandomRect(target), Batcher::kWholeTexture,
                                 {.texture = Chance(0.5f) ? _picture.get() : nullptr,
                                  .color = RandomColor(1.0f),
                                  .opaque = true});
            } else if (layered && Chance(0.8f)) {
                batcher.DrawQuad({}, RandomRect(target), {}, {.color = RandomColor(Pick({0.3f, 0.7f}))});
            } else {
                Draw(batcher, target);
            }
            if (clipped) {
                batcher.PopClip();
            }
        }
        DrawList list = batcher.list();
        for (DrawList::Shape& shape : list.shapes) {
            // Light: more colour than cover, which adds up past white.
            if (shape.pointCount == 4 && (shape.needs & DrawList::kBlending) && Chance(0.05f)) {
                for (std::uint32_t i = shape.firstPoint; i < shape.firstPoint + 4; ++i) {
                    list.points[i].color.r = 255;
                }
            }
            // A mask only needs to be there for the passes to leave a shape alone.
            if (Chance(0.05f)) {
                DrawList::State masked = list.states[shape.state];
                masked.mask = DrawList::Mask{};
                list.states.push_back(masked);
                shape.state = static_cast<int>(list.states.size()) - 1;
            }
        }
        return list;
    }

private:
    void Draw(Batcher& batcher, Vec2 target) {
        const Rect area = RandomRect(target);
        const Affine upright;
        switch (Between(0, 9)) {
        case 0:
        case 1:
            batcher.DrawQuad(upright, area, {}, {.color = RandomColor(1.0f)});
            break;
        case 2:
            batcher.DrawQuad(upright, area, {}, {.color = RandomColor(Pick({0.0f, 0.25f, 0.5f, 0.999f}))});
            break;
        case 3: {
            const Color low = RandomColor(1.0f);
            const Color high = RandomColor(Chance(0.5f) ? 1.0f : 0.5f);
            // Colour that runs in a straight line, or now and then one that bends.
            const Color odd = Chance(0.2f) ? RandomColor(1.0f) : high;
            batcher.DrawShadedQuad(upright, area, {low, low, high, odd},
                                   {.color = Color{}.WithAlpha(Pick({1.0f, 0.6f}))});
            break;
        }
        case 4:
            batcher.DrawQuad(upright, area, Batcher::kWholeTexture,
                             {.texture = _picture.get(), .color = RandomColor(1.0f), .opaque = Chance(0.7f)});
            break;
        case 5:
            batcher.DrawQuad(upright, area, Batcher::kWholeTexture,
                             {.texture = _picture.get(), .color = Color{}.WithAlpha(0.5f)});
            break;
        case 6:
            batcher.DrawQuad(
                upright, area, {},
                {.color = RandomColor(1.0f), .material = Chance(0.5f) ? _glow.get() : _grey.get()});
            break;
        case 7: {
            const std::vector<Vertex> corners{{area.min}, {{area.max.x, area.min.y}}, {area.max}};
            batcher.DrawTriangles(upright, corners, std::vector<std::uint16_t>{0, 1, 2},
                                  {.color = RandomColor(1)});
            break;
        }
        case 8: {
            // Four corners of a rectangle, but not in the order in which a quad is recorded.
            const std::vector<Vertex> corners{
                {area.min}, {area.max}, {{area.max.x, area.min.y}}, {{area.min.x, area.max.y}}};
            batcher.DrawTriangles(upright, corners, std::vector<std::uint16_t>{0, 2, 1, 0, 1, 3},
                                  {.color = RandomColor(1)});
            break;
        }
        default:
            batcher.DrawQuad(Affine::From({area.center(), 0}, 30, Vec3(1)), Rect::FromCenter({}, area.size()),
                             {}, {.color = RandomColor(1.0f)});
            break;
        }
    }

    Rect RandomRect(Vec2 target) {
        const float step = Chance(0.8f) ? 4.0f : 0.5f;
        const auto along = [&](float length) {
            const float a = step * static_cast<float>(Between(-2, static_cast<int>(length / step) + 2));
            const float b = step * static_cast<float>(Between(-2, static_cast<int>(length / step) + 2));
            return std::pair(std::min(a, b), std::max(a, b) + step);
        };
        const auto [left, right] = along(target.x);
        const auto [bottom, top] = along(target.y);
        return {{left, bottom}, {right, top}};
    }

    Color RandomColor(float alpha) {
        return {Pick({0.0f, 0.2f, 0.6f, 1.0f}), Pick({0.0f, 0.5f, 1.0f}), Pick({0.1f, 0.9f}), alpha};
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    bool Chance(float p) { return std::bernoulli_distribution(p)(_random); }
    template <typename T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[Between(0, static_cast<int>(values.size()) - 1)];
    }

    std::mt19937 _random;
    TexturePtr _picture = Texture::FromPixels(Pixels(4, 4, Rgba{0, 255, 0, 255}));
    MaterialPtr _glow = Material::Create(Shader::Glow);
    MaterialPtr _grey = Material::Create();
};

TEST(PassesTest, GiveExactlyWhatThePlainPassesGiveForRandomListsFrameAfterFrame) {
    constexpr int kLists = 4000;
    RandomLists lists(20261229);
    // One set of passes for all the lists, as the painter keeps them from frame to frame.
    PaintPasses passes;
    Occlusion occlusion;
    Flattening flattening;
    Reached reached;
    DrawList recorded;
    for (int i = 0; i < kLists; ++i) {
        SCOPED_TRACE(i);
        // Now and then a frame like the one before it.
        if (i % 10 != 9) {
            recorded = lists.Next();
        }
        reached.manyOccluders += OpaqueRectanglesIn(recorded) > 32 ? 1 : 0;
        PlainPasses plain;
        const DrawList& expected = plain.Apply(recorded, reached);
        ExpectSameList(passes.Apply(recorded), expected);
        // And each pass on its own.
        reference::Occlusion plainOcclusion;
        ExpectSameList(occlusion.Apply(recorded), plainOcclusion.Apply(recorded));
        reference::Flattening plainFlattening;
        ExpectSameList(flattening.Apply(recorded), plainFlattening.Apply(recorded));
        if (testing::Test::HasFailure()) {
            break;
        }
    }
    // The lists reach every pass often enough to tell.
    EXPECT_GT(reached.hidden, kLists / 4);
    EXPECT_GT(reached.flattened, kLists / 10);
    EXPECT_GT(reached.hiddenByFlats, kLists / 100);
    EXPECT_GT(reached.manyOccluders, kLists / 10);
}

} // namespace
} // namespace brumvale::engine
