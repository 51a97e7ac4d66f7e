/*
 * Turns a bent strip of cloth into a flat picture with ropes. The constructor gives the bender a
 * straight strip; Draw reads whatever shape the bender last left, so the cloth moves only when
 * Bend is called through bender(). Draw then maps the strip's z to x and its sideways push to y,
 * and lays the cloth over the ropes.
 */
#include "fieldview/plane/banner_view.h"

#include "engine/render/batcher.h"
#include "engine/scene/node.h"
#include "fieldview/plane/flag_texture_generator.h"

#include <cmath>

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kLength = FlagTextureGenerator::kWidth;
constexpr float kHeight = FlagTextureGenerator::kHeight;
constexpr int kColumns = 40;

/// Behind the middle of the plane: where the rope forks, and where the cloth begins.
constexpr float kForkDistance = 74.0f;
constexpr float kClothDistance = 100.0f;
constexpr float kRopeWidth = 1.5f;
constexpr engine::Color kRopeColor = engine::Color::Hex(0x4A2C14);

/// The greater, the closer to the vertical the cloth turns over.
constexpr float kTurnOverSharpness = 4.0f;
/// How much darker a fold gets for its slope.
constexpr float kFoldShade = 0.45f;

/// The top and the bottom vertex of each column, from the ropes to the free end.
std::vector<Vec3> FlatCloth() {
    // Runs from z = -170 to 170 in pairs, even indices on top and odd ones below; Draw relies on
    // this order.
    std::vector<Vec3> vertices;
    for (int column = 0; column <= kColumns; ++column) {
        const float z = kLength * (static_cast<float>(column) / kColumns - 0.5f);
        vertices.emplace_back(0.0f, kHeight / 2.0f, z);
        vertices.emplace_back(0.0f, -kHeight / 2.0f, z);
    }
    return vertices;
}

void DrawRope(const engine::DrawContext& context, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float degrees = std::atan2(along.y, along.x) / engine::kRadiansPerDegree;
    context.batcher.DrawQuad(context.toScreen * engine::Affine::From(Vec3(from, 0.0f), degrees, Vec3(1.0f)),
                             {{0.0f, -kRopeWidth / 2.0f}, {engine::Length(along), kRopeWidth / 2.0f}},
                             engine::Batcher::kWholeTexture, {.color = kRopeColor * context.tint});
}

} // namespace

BannerView::BannerView(engine::TexturePtr texture, engine::MaterialPtr material)
    : Graphic(false), _bender(FlatCloth()), _texture(std::move(texture)), _material(std::move(material)) {
    // Gentle enough to stay readable, with the waves running towards the free end.
    _bender.fromPosition = 0.0f;
    _bender.rotate = 16.0f;
    _bender.Amplitude = 1.5f;
    _bender.Frequency = 5.0f;
    _bender.TimeScale = -6.0f;
}

void BannerView::OnCreate() {
    widget().SetSize({kClothDistance + kLength, kHeight}).SetPivot({1.0f, 0.5f});
}

void BannerView::Draw(const engine::DrawContext& context) {
    // Stays at 1 up to about 75 degrees from level, shrinks the height to nothing at 90 and
    // mirrors it beyond; at 80 degrees it is about 0.69.
    const float facing = std::clamp(
        std::cos(node().localRotation() * engine::kRadiansPerDegree) * kTurnOverSharpness, -1.0f, 1.0f);
    const std::vector<Vec3>& cloth = _bender.vertices();
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (int i = 0; i < std::ssize(cloth); ++i) {
        const int column = i / 2;
        const float fromRopes = static_cast<float>(column) / kColumns;
        // Change in x since the previous column, per unit of cloth. A step of -0.85 over 8.5 units
        // is a slope of -0.1 and gives a light of 0.955; positive slopes keep full light.
        const float slope = column > 0 ? (cloth[i].x - cloth[i - 2].x) * kColumns / kLength : 0.0f;
        const float light = 1.0f - kFoldShade * engine::Clamp01(-slope);
        // The text starts at the free end while facing is above 0, and at the ropes once the cloth
        // has turned over. The swap falls where the height is zero, so no jump shows.
        vertices.push_back({{-kClothDistance - kLength / 2.0f - cloth[i].z, cloth[i].y * facing - cloth[i].x},
                            {facing > 0.0f ? 1.0f - fromRopes : fromRopes, static_cast<float>(i % 2)},
                            {light, light, light, 1.0f}});
        // Each vertex from the third on closes a triangle with the two before it: 82 vertices give
        // 80 triangles.
        for (int corner = i - 2; i >= 2 && corner <= i; ++corner) {
            indices.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    const Vec2 fork(-kForkDistance, 0.0f);
    DrawRope(context, Vec2(0.0f), fork);
    DrawRope(context, fork, vertices[0].position);
    DrawRope(context, fork, vertices[1].position);
    context.batcher.DrawTriangles(context.toScreen, vertices, indices,
                                  {_texture.get(), color() * context.tint, _material.get()});
}

} // namespace brumvale
