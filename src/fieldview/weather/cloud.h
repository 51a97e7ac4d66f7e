#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

/// A cloud that drifts over the field.
class Cloud : public FSprite {
public:
    Cloud();

    void setIsEnabled(bool enabled);
    /// In world units, y up.
    void Translate(float dx, float dy);
};

} // namespace brumvale
