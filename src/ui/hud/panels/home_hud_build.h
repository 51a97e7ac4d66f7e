#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// Floats above the object in hand with its name and what can be done with it.
class HomeHudBuild : public engine::Component {
public:
    engine::Signal<> ConfirmClick;
    engine::Signal<> CancelClick;
    engine::Signal<> MoveToWarehouseClick;
    engine::Signal<> DestroyClick;

    void Build();

    const std::string& NameTarget() const;
    void SetNameTarget(const std::string& name);
    /// A line under the name that says what is wrong with the place where the object stands; empty hides it.
    void SetWarning(const std::string& warning);
    /// These two show or hide their button.
    void SetMoveToWarehouseButton(bool shown);
    void SetDestroyButton(bool shown);
    void ShowAnimation();
    /// The Confirm button shakes: the object cannot be put down where it stands.
    void ShowRefusal();
    /// Stands on that screen point, or as near to it as it can while staying in sight. When there is no room
    /// above the point, it hangs from `pointBelow` instead, so as not to come down over what it stands above.
    void StandAt(engine::Vec2 screenPoint, std::optional<engine::Vec2> pointBelow = std::nullopt);

    void OnLateFrame() override { KeepInSight(); }

private:
    void UpdatePlaceHolder();
    void KeepInSight();

    engine::Handle<engine::Node> _namePlate;
    engine::Handle<engine::Label> _textName;
    engine::Handle<engine::Label> _warning;
    engine::Handle<engine::Node> _moveToWarehouseButton;
    engine::Handle<engine::Node> _destroyButton;
    engine::Handle<engine::Node> _placeHolder;
    std::optional<engine::Vec2> _screenPoint;
    std::optional<engine::Vec2> _pointBelow;
};

} // namespace brumvale
