#include "fieldview/effects/on_screen_motion.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/draw_order_walk.h"

#include <cmath>

namespace brumvale {
namespace {

/// How far outside the view a motion is still played, so that nothing is seen to start.
constexpr float kViewMargin = 200.0f;
/// The camera's size at which a marker has its own size. It makes up for half of any zooming from there.
constexpr float kNaturalCameraSize = 320.0f;
constexpr float kSmallestZoomScale = 0.8f;
constexpr float kLargestZoomScale = 1.7f;

constexpr float kBobHeight = 2.5f;
constexpr double kBobRadiansPerSecond = 3.2;
/// Neighbours follow one another, so that a wave runs through a field of markers.
constexpr double kBobRadiansPerUnit = 0.012;

struct OnScreenMotions : engine::System {
    void OnAnimate() override {
        const engine::Camera& camera = engine::Camera::Main();
        const engine::Rect view = camera.View();
        const float zoomScale =
            std::clamp(std::sqrt(camera.size() / kNaturalCameraSize), kSmallestZoomScale, kLargestZoomScale);
        seen.clear();
        index.Find({view.min - kViewMargin, view.max + kViewMargin}, seen);
        for (engine::Spatial* motion : seen) {
            static_cast<OnScreenMotion*>(motion)->Play(engine::Time().game, zoomScale);
        }
    }

    engine::SpatialIndex index;
    std::vector<engine::Spatial*> seen;
};

} // namespace

engine::Rect OnScreenMotion::WorldBounds() const {
    return engine::Rect::FromCenter(node().worldPosition(), engine::Vec2(1.0f));
}

engine::SpatialIndex& OnScreenMotion::Index() const {
    return engine::Scene::Get<OnScreenMotions>().index;
}

HoveringMarker::HoveringMarker(engine::Node& body) : _body(body), _rest(body.localPosition()) {}

void HoveringMarker::Play(double seconds, float zoomScale) {
    if (!_body) {
        return;
    }
    const std::uint64_t numbered = engine::Scene::Get<engine::DrawOrderWalk>().passes();
    if (std::exchange(_liftedAfter, numbered) != numbered) {
        for (engine::Drawable* picture : _body->GetAllBelow<engine::Drawable>()) {
            picture->SetSortLayer(engine::SortLayer::Effects);
        }
    }
    const double phase = seconds * kBobRadiansPerSecond + node().worldPosition().x * kBobRadiansPerUnit;
    // In whole pixels of the screen, so that a still field under a bobbing marker is painted again only in
    // the frames in which the marker moves by a pixel.
    const engine::Node* parent = _body->parent();
    const float rise = (_lift + kBobHeight * static_cast<float>(std::sin(phase))) * zoomScale;
    const float unit = parent ? engine::Length(parent->ToWorld().yAxis) : 1.0f;
    _body->SetLocalPosition(_rest + engine::Vec2(0.0f, engine::Camera::Main().RoundToPixels(rise, unit)));
    _body->SetLocalScale(zoomScale);
}

} // namespace brumvale
