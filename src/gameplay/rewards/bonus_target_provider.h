#pragma once

namespace brumvale {

namespace engine {
class Node;
}

/// Where a flying reward is bound.
enum class BonusTargetType {
    Money,
    Coins,
    Experience,
    Oil,
    Collection,
    Reputation,
    GameFieldObject,
    Any,
    Safe,
    Auto
};

/// A HUD or a window on which flying rewards can land.
class IBonusTargetProvider {
public:
    /// Null when it has no place for that kind.
    virtual engine::Node* GetTargetTransform(BonusTargetType type) = 0;

protected:
    ~IBonusTargetProvider() = default;
};

} // namespace brumvale
