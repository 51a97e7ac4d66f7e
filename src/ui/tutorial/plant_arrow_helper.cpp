#include "ui/tutorial/plant_arrow_helper.h"

#include "field/geometry/iso_math.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {

void PlantArrowHelper::Build() {
    constexpr float kScale = 0.75f;
    kit::Element(node()).Size(0).Add(kit::BobbingArrow(kScale));
}

void PlantArrowHelper::SetTarget(engine::Node* target) {
    _target = target;
}

void PlantArrowHelper::OnLateFrame() {
    if (_target) {
        // From the bed's corner to its middle. The tip bobs above that point, and from a level higher it
        // would point at the corner of the beds behind, where a crop dropped sows none of them.
        const engine::Vec3 point = _target->worldPosition() + IsoMath::ToWorld(1.0f, 1.0f, 0.0f);
        engine::Widget::Of(node()).SetScreenPosition(IsoMath::ToScreen(point));
    } else {
        // The bed went with its game session, which leaves nobody to hide the arrow.
        node().SetActive(false);
    }
}

} // namespace brumvale
