#pragma once

#include "engine/render/spatial_index.h"

#include <cstdint>
#include <optional>

namespace brumvale {

/// Base of an idle motion on the field that is played only while its node is in or near the camera's view.
/// The others are not even looked at, so a farm can have thousands.
class OnScreenMotion : public engine::Spatial {
public:
    /// `seconds` is the game time. `zoomScale` is the scale that keeps a marker readable at this zoom.
    virtual void Play(double seconds, float zoomScale) = 0;

    engine::Rect WorldBounds() const final;

private:
    engine::SpatialIndex& Index() const final;
};

/// Makes a marker over the field bob, keeps it readable from afar, and draws it over the buildings around.
class HoveringMarker : public OnScreenMotion {
public:
    /// `body` is the descendant that is moved and scaled.
    explicit HoveringMarker(engine::Node& body);

    void Play(double seconds, float zoomScale) override;
    /// Raises the body this far above its rest, at the marker's own size. The lift grows and shrinks with the
    /// body, so that a marker stacked over another one stays clear of it at any zoom.
    void SetLift(float lift) { _lift = lift; }

private:
    engine::Handle<engine::Node> _body;
    engine::Vec2 _rest;
    float _lift = 0.0f;
    /// The numbering of the draw order after which the body's pictures were last lifted: the tree has
    /// changed since another, and a picture may have been loaded into the body.
    std::optional<std::uint64_t> _liftedAfter;
};

} // namespace brumvale
