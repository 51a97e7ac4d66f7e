#pragma once

#include "engine/scene/scene.h"
#include "field/geometry/cell.h"
#include "gameplay/input/i_input_mode.h"

namespace brumvale {

/// An object is in hand: a drag that starts on it carries it, any other pans the camera, and a tap sends it
/// to the tapped cell.
class InputModeMoveObject final : public IInputMode, public engine::System {
public:
    enum class DragModeEnum { None, Object, Field };

    static InputModeMoveObject& Instance() { return engine::Scene::Get<InputModeMoveObject>(); }

    /// Asks about the point where the pointer came down.
    static bool IsObjectInHandUnderCursor(const Event& event);
    void UpdateObjectInHandPosition(engine::Vec2 screenPoint) const;

    void Update() override;
    void OnPointerDown(const Event& event) override;
    void OnPointerClick(const Event& event) override;
    void OnBeginDrag(const Event& event) override;
    void OnDrag(const Event& event) override;
    void OnEndDrag(const Event& event) override;

private:
    DragModeEnum _dragMode = DragModeEnum::None;
    /// From the cell by which the object was grabbed to its middle.
    Cell _moveOffset;
};

} // namespace brumvale
