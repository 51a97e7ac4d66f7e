#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// Puts an arrow over each sector that the player could buy, for a while.
class CanBuySectors : public engine::Component {
public:
    void Show();
    void Hide();
};

} // namespace brumvale
