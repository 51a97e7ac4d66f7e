#include "engine/render/renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_view.h"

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

} // namespace

int Renderer::Record(Batcher& batcher) {
    const Affine worldToTarget = Camera::Main().WorldToTarget(batcher.targetSize());
    _inView.clear();
    _drawables.Find(worldToTarget.Inverse().Apply(Rect{Vec2(0.0f), batcher.targetSize()}), _inView);
    DrawSorted(batcher, worldToTarget, _inView);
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
