#pragma once

#include "engine/core/math.h"
#include "fieldview/objects/visual_field_object.h"

namespace brumvale {

/// The tower crane at the far edge of a building site. While it is shown, its carriage runs along the jib to
/// one of a few stops, lowers the hook, waits, raises it and moves on. Put its node on the site's corner.
class VisualCraneObject : public VisualFieldObject {
public:
    /// Frames that the carriage takes for a cell.
    static constexpr int STEPS_IN_ISO_CELL = 80;
    /// The carriage runs from the site's last cell along y to this one, so only a deeper site has a crane.
    static constexpr int kInnerCell = 3;

    /// A new, inactive crane at the top of the scene.
    static VisualCraneObject& Build();

    VisualCraneObject(Parts parts, engine::Node& jib, engine::Node& carriage)
        : VisualFieldObject(std::move(parts)), _jib(jib), _carriage(carriage) {}

    /// Fits the jib to the object and puts the carriage at its outer end.
    void setGameFieldObject(GameFieldObject* owner) override;

protected:
    void OnAnimationStart() override;
    void OnAnimationStop() override { _routine.Stop(); }

private:
    engine::Task Work();
    engine::Task MoveToAnotherStop();

    engine::Handle<engine::Node> _jib;
    engine::Handle<engine::Node> _carriage;
    engine::Vec3 _outerEnd{0.0f};
    engine::Vec3 _innerEnd{0.0f};
    /// World units a frame.
    float _step = 0.0f;
    /// The stops are 0 to `_parts`; there are none until it has had a site.
    int _parts = 0;
    int _toPart = 0;
    engine::TaskHandle _routine;
};

} // namespace brumvale
