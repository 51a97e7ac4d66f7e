#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// On the root of a fireworks show over the field, which destroys itself at its end.
class FireworksShowTrigger : public engine::Component {
public:
    void SetSortingOrder(int order);
};

} // namespace brumvale
