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
    /// These two show or hide their button.
    void SetMoveToWarehouseButton(bool shown);
    void SetDestroyButton(bool shown);
    void ShowAnimation();
    /// Stands on that screen point, or as near to it as it can while staying in sight.
    void StandAt(engine::Vec2 screenPoint);

    void OnLateFrame() override { KeepInSight(); }

private:
    void UpdatePlaceHolder();
    void KeepInSight();

    engine::Handle<engine::Label> _textName;
    engine::Handle<engine::Node> _moveToWarehouseButton;
    engine::Handle<engine::Node> _destroyButton;
    engine::Handle<engine::Node> _placeHolder;
    std::optional<engine::Vec2> _screenPoint;
};

} // namespace brumvale
