#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/flattening.h"
#include "engine/render/occlusion.h"

namespace brumvale::engine {

/// The passes over a recorded list before it is painted, in their order: occlusion, flattening, and occlusion
/// again over what flattening made opaque. They work on one copy of the list, made once one of them is known
/// to change it.
class PaintPasses {
public:
    /// The list to paint: `recorded` itself when no pass changes it, else the copy, good until the next call.
    const DrawList& Apply(const DrawList& recorded);

private:
    Occlusion _occlusion;
    Flattening _flattening;
    /// Over what flattening made opaque.
    Occlusion _flatOcclusion;
    /// The list as the passes leave it, when they change it.
    DrawList _passed;
};

} // namespace brumvale::engine
