#include "engine/render/paint_passes.h"

namespace brumvale::engine {

const DrawList& PaintPasses::Apply(const DrawList& recorded) {
    const DrawList* passed = &recorded;
    if (Occlusion::MayHide(recorded)) {
        _passed = recorded;
        _occlusion.ApplyInPlace(_passed);
        passed = &_passed;
    }
    if (_flattening.Find(*passed)) {
        if (passed == &recorded) {
            _passed = recorded;
            passed = &_passed;
        }
        _flattening.Flatten(_passed);
        // Layers that add up to opaque, as a window's do in the first frames of its fading out, hide what
        // lies under them as well.
        _flatOcclusion.ApplyInPlace(_passed);
    }
    return *passed;
}

} // namespace brumvale::engine
