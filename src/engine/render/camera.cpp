/*
 * Converts between world units, screen pixels and the pixels of a render target, from the node's
 * position and half the view's height. The screen conversions rest on PixelsPerUnit, while
 * WorldToTarget takes its scale from the target's height, so RenderOnce can paint a texture of
 * another size than the screen.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

#include <stdexcept>

namespace brumvale::engine {
namespace {

constexpr float kMainCameraZ = -1000.0f;

} // namespace

Camera& Camera::Main() {
    if (Camera* main = Renderer::Get()._mainCamera.get()) {
        return *main;
    }
    Node& node = Node::Create("Main Camera");
    node.SetLocalPosition(Vec3(0.0f, 0.0f, kMainCameraZ));
    Camera& camera = node.Add<Camera>();
    // Registers the new camera with the renderer, so that the next call finds it instead of
    // creating another node.
    camera.MakeMain();
    return camera;
}

void Camera::MakeMain() {
    Renderer::Get()._mainCamera = this;
}

void Camera::SetSize(float halfHeight) {
    // Written so that NaN is refused as well; the scales divide by this size.
    if (!(halfHeight > 0.0f)) {
        throw std::invalid_argument("A camera's size must be above 0");
    }
    _size = halfHeight;
}

Rect Camera::View() const {
    return Rect::FromCenter(Vec2(node().worldPosition()), Screen::Get().size() / PixelsPerUnit());
}

float Camera::PixelsPerUnit() const {
    // The view is twice `_size` high: at 360, a screen 1080 pixels high gives 1.5 pixels a unit.
    return Screen::Get().size().y / (2.0f * _size);
}

float Camera::RoundToPixels(float units, float worldPerUnit) const {
    const float pixels = worldPerUnit * PixelsPerUnit();
    // At 3 pixels a unit, 10.3 units are 30.9 pixels, rounded to 31, and come back as about 10.33.
    // A scale of 0 or below returns `units` unchanged.
    return pixels > 0.0f ? std::round(units * pixels) / pixels : units;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return (point - Vec2(node().worldPosition())) * PixelsPerUnit() + Screen::Get().size() * 0.5f;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return (point - Screen::Get().size() * 0.5f) / PixelsPerUnit() + Vec2(node().worldPosition());
}

Affine Camera::WorldToTarget(Vec2 targetSize) const {
    const float scale = targetSize.y / (2.0f * _size);
    // In whole pixels, so that a camera that moves at one zoom moves the picture by whole pixels, and what
    // stood still is drawn as it was, only elsewhere.
    const Vec2 exact = targetSize * 0.5f - Vec2(node().worldPosition()) * scale;
    // The rounding can put a point up to half a pixel per axis away from where the unrounded
    // WorldToScreen has it.
    const Vec2 origin(std::round(exact.x), std::round(exact.y));
    return {.xAxis = {scale, 0.0f}, .yAxis = {0.0f, scale}, .origin = Vec3(origin, 0.0f)};
}

void Camera::RenderOnce(Texture& target, const Node& subject) const {
    std::vector<Spatial*> drawables;
    for (Drawable* drawable : subject.GetAllBelow<Drawable>()) {
        if (drawable->running()) {
            drawables.push_back(drawable);
        }
    }
    target.Paint(_background, [&](Batcher& batcher) {
        Renderer::DrawSorted(batcher, WorldToTarget(batcher.targetSize()), drawables);
    });
}

} // namespace brumvale::engine
