#pragma once

#include "content/fwd.h"
#include "engine/scene/node.h"
#include "gameplay/rewards/bonus_target_provider.h"

namespace brumvale {

class AssetIcon;

/// One pooled icon of a flying reward. It swings out from where it was launched and curves into its target.
class BonusObject : public engine::Component {
public:
    using TargetTypeEnum = BonusTargetType;

    static TargetTypeEnum DetectTargetType(std::string_view itemId);

    void Build();
    void Initialize(std::string_view itemId, int value, bool flyingText, TargetTypeEnum targetType);
    /// One frame of the flight; the manager calls it.
    void OnUpdate();

    /// An inventory id, which may carry a flag.
    std::string ItemId;
    std::string LibraryItemId;
    /// Null for an unknown id.
    LibraryItemPtr libraryItem;
    TargetTypeEnum TargetType = TargetTypeEnum::Any;
    int Value = 0;
    bool FlyingText = false;
    /// A collection element that hovers until the tray has a slot for it.
    bool IsWaiting = false;
    engine::Delegate<BonusObject&> OnFlyComplete;
    /// Without one it heads for the middle of the screen.
    engine::Handle<engine::Node> TargetObject;
    engine::Vec2 TargetOffset{0.0f};

private:
    engine::Vec2 TargetPoint() const;
    void Arrive();

    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Node> _tail;
    engine::Vec2 _velocity{0.0f};
    /// The smoothing time in seconds.
    float _speed = 0.0f;
};

} // namespace brumvale
