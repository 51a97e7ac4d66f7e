#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"

#include <algorithm>
#include <cmath>

namespace brumvale::engine {
namespace {

void DrawMasked(Batcher& batcher, const Affine& worldToTarget, const Drawable& drawable) {
    const SpriteMask* mask = drawable.mask();
    if (mask && mask->running() && mask->sprite()) {
        batcher.SetMask(worldToTarget * mask->node().ToWorld(), *mask->sprite());
    }
    Guarded([&] { drawable.Draw(batcher, worldToTarget); });
    batcher.ClearMask();
}

/// How far the world is drawn from the target's origin before its points are brought back: as far as makes
/// the screen, and more than its size around it, lie between two powers of two, where floats have one step.
/// A point's place then moves by exactly as many whole pixels as the world's origin does, and its
/// fraction of a pixel stays the same to the last bit.
float LiftFor(Vec2 targetSize) {
    const float side = std::max(targetSize.x, targetSize.y);
    constexpr float kRoomAround = 3.2f;
    const float range = std::exp2(std::ceil(std::log2(std::max(side * kRoomAround, 1.0f))));
    return range + std::floor((range - side) / 2.0f);
}

} // namespace

int Renderer::Record(Batcher& batcher) {
    const Affine worldToTarget = Camera::Main().WorldToTarget(batcher.targetSize());
    batcher.SetWorldOrigin(Vec2(worldToTarget.origin));
    _inView.clear();
    _drawables.Find(worldToTarget.Inverse().Apply(Rect{Vec2(0.0f), batcher.targetSize()}), _inView);
    const Vec2 lift(LiftFor(batcher.targetSize()));
    Affine lifted = worldToTarget;
    lifted.origin += Vec3(lift, 0.0f);
    batcher.SetLift(lift);
    DrawSorted(batcher, lifted, _inView);
    batcher.SetLift(Vec2(0.0f));
    overlay.Emit(batcher);
    return static_cast<int>(_inView.size());
}

void Renderer::DrawSorted(Batcher& batcher, const Affine& worldToTarget,
                          std::span<Spatial* const> drawables) {
    std::vector<Ordered<const Drawable>> sorted;
    sorted.reserve(drawables.size());
    for (const Spatial* each : drawables) {
        const auto* drawable = static_cast<const Drawable*>(each);
        sorted.push_back({drawable->drawOrder(), drawable});
    }
    std::sort(sorted.begin(), sorted.end());
    for (const auto& each : sorted) {
        DrawMasked(batcher, worldToTarget, *each.component);
    }
}

} // namespace brumvale::engine
