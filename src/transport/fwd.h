#pragma once

#include <memory>

namespace brumvale {

class VehicleSprite;
class VehicleVO;

using VehicleSpritePtr = std::shared_ptr<VehicleSprite>;
using VehicleVOPtr = std::shared_ptr<VehicleVO>;

} // namespace brumvale
