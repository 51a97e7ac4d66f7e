/*
 * Turns pointer and key input into calls on the current input mode, signals and camera changes. A
 * click, or a press with one finger, first refreshes the stored cursor places and picks through
 * SetPointerPosition and then goes to the mode. OnFrame does the polled work in a fixed order:
 * zoom, pointer state, keys. Both paths share the drag and multi-touch flags, which the event
 * handlers set and UpdatePointer clears once nothing is held.
 */
#include "gameplay/input/input_event_manager.h"

#include "engine/input/input.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/input/i_input_mode.h"
#include "gameplay/picking/get_objects_under_cursor.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using engine::Key;
using engine::MouseButton;
using engine::PointerEvent;
using engine::Vec3;

engine::Input& Devices() {
    return engine::Scene::Get<engine::Input>();
}

bool IsAnythingHeld() {
    return Devices().IsHeld(MouseButton::Left) || Devices().IsHeld(MouseButton::Right) ||
           Devices().IsHeld(MouseButton::Middle);
}

void HandleBackKey() {
    if (!Devices().WasReleased(Key::Escape)) {
        return;
    }
    // The exit window opens only when no window was closed by this key release.
    if (!WindowsManager::Instance().CloseTopByBackKey()) {
        UserInterface::Instance().OpenExitWindow();
    }
}

void HandleDriftKeys() {
    static constexpr std::pair<Key, Vec3> kDirections[] = {
        {Key::Left, {-1, 0, 0}}, {Key::Right, {1, 0, 0}}, {Key::Up, {0, 1, 0}}, {Key::Down, {0, -1, 0}}};

    const auto camera = Game::Facade::GetCameraController();
    // If two arrows are pressed in one frame, the later entry wins: Up and Down together give
    // Down. Releasing a key resets nothing here.
    for (const auto& [key, direction] : kDirections) {
        if (Devices().WasPressed(key)) {
            camera->CameraObserverDirection = direction;
        }
    }
    // Space clears the vector as well, while the arrows set only the direction.
    if (Devices().WasPressed(Key::Space)) {
        camera->CameraObserverDirection = camera->CameraObserverVector = Vec3(0.0f);
    }
}

} // namespace

InputEventManager& UserInterface::EventManager() {
    return InputEventManager::Instance();
}

void InputEventManager::OnCreate() {
    _getObjectsUnderCursor = node().GetOrAdd<GetObjectsUnderCursor>();
    Devices().SetBackdrop(&node());
}

void InputEventManager::SetInputMode(IInputMode* mode) {
    // Finished runs while GetInputMode still returns the old mode, and Started once it returns the
    // new one.
    if (_inputMode) {
        _inputMode->Finished();
    }
    _inputMode = mode;
    if (_inputMode) {
        _inputMode->Started();
    }
}

std::vector<DisplayObjectPtr> InputEventManager::ObjectsUnderCursor() const {
    return _getObjectsUnderCursor->ObjectsUnderCursor();
}

void InputEventManager::UpdateManual() {
    SetPointerPosition(Devices().pointerPosition());
}

// Derives each place from the same point, so that the stored positions, cell, sector and picks
// agree. It raises no signal; a click does that through DispatchEvents.
void InputEventManager::SetPointerPosition(engine::Vec2 screenPoint) {
    const Vec3 world = IsoMath::ScreenToWorld(screenPoint);
    CursorPosition = screenPoint;
    WorldCursorPosition = IsoMath::ToVector2(world);
    IsoCursorPosition = IsoMath::ToVector2(IsoMath::ToIso(world));
    CellUnderCursor = IsoMath::Floor(IsoCursorPosition);
    SectorUnderCursor = IsoMath::Sector(CellUnderCursor);
    _getObjectsUnderCursor->Raycast(screenPoint);
}

void InputEventManager::DispatchEvents() {
    // The exchange stores the new cell whether or not the signal is raised. Clicks on cells (4,
    // 7), (4, 7) and (5, 7) raise it for the first and the third.
    if (std::exchange(_cellUnderCursorPrev, CellUnderCursor) != CellUnderCursor || !_valid) {
        CellUnderCursorChanged.Emit(CellUnderCursor);
    }
    if (std::exchange(_sectorUnderCursorPrev, SectorUnderCursor) != SectorUnderCursor || !_valid) {
        SectorUnderCursorChanged.Emit(SectorUnderCursor);
    }
    // Set after both checks, so that the first click raises both signals even if its cell or
    // sector equals the initial value.
    _valid = true;
}

void InputEventManager::OnFrame() {
    UpdateZoom();
    UpdatePointer();
    HandleBackKey();
    HandleDriftKeys();
    HandleZoomKeys();
}

void InputEventManager::UpdatePointer() {
    // Released even while the pointer is off, so that a drag that a window came over still ends.
    const bool dragFinished = _dragStarted && !IsAnythingHeld();
    // The flags are cleared before the mode's Update, which therefore sees DragStarted as false on
    // the frame of release. The local dragFinished keeps the fact for the signal, raised after
    // Update.
    if (!IsAnythingHeld()) {
        _multiTouchUsed = false;
        _dragStarted = false;
    }
    if (_pointerEnabled && _inputMode) {
        _inputMode->Update();
    }
    if (dragFinished) {
        DragFinished.Emit();
    }
}

bool InputEventManager::Takes(engine::Gesture gesture) const {
    using enum engine::Gesture;
    return gesture == Press || gesture == Click || gesture == Drag;
}

void InputEventManager::OnPointerDown(const PointerEvent& event) {
    // A further finger leaves the stored place alone and bars the click, but the mode still hears
    // of the press.
    if (Devices().touchCount() > 1) {
        _multiTouchUsed = true;
    } else {
        SetPointerPosition(event.position);
    }
    if (_inputMode) {
        _inputMode->OnPointerDown(event);
    }
}

void InputEventManager::OnPointerUp(const PointerEvent& event) {
    if (_inputMode) {
        _inputMode->OnPointerUp(event);
    }
}

void InputEventManager::OnPointerClick(const PointerEvent& event) {
    if (_multiTouchUsed || _dragStarted) {
        return;
    }
    // The places must be current before the signals go out, since listeners and the mode may read
    // them.
    SetPointerPosition(event.position);
    DispatchEvents();
    if (_inputMode) {
        _inputMode->OnPointerClick(event);
    }
}

void InputEventManager::OnBeginDrag(const PointerEvent& event) {
    _dragStarted = true;
    if (_inputMode) {
        _inputMode->OnBeginDrag(event);
    }
}

void InputEventManager::OnDrag(const PointerEvent& event) {
    if (_inputMode) {
        _inputMode->OnDrag(event);
    }
}

void InputEventManager::OnEndDrag(const PointerEvent& event) {
    if (_inputMode) {
        _inputMode->OnEndDrag(event);
    }
}

} // namespace brumvale
