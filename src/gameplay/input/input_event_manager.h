#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "field/geometry/cell.h"
#include "foundation/core/singleton.h"
#include "foundation/fwd.h"
#include "gameplay/fwd.h"

#include <vector>

namespace brumvale {

class GetObjectsUnderCursor;

/// The field's surface. It gets the pointer events that no widget takes, keeps track of where the pointer is
/// and hands each event on to the current input mode; it also owns the zoom and the keys. It outlasts game
/// sessions, and does nothing while it is disabled.
class InputEventManager : public Singleton<InputEventManager>, public engine::PointerHandler {
public:
    /// With null, events are dropped.
    IInputMode* GetInputMode() const { return _inputMode; }
    /// The old mode finishes and the new one starts, even if they are the same.
    void SetInputMode(IInputMode* mode);

    bool PointerEnabled() const { return _pointerEnabled; }
    void SetPointerEnabled(bool enabled) { _pointerEnabled = enabled; }
    /// These two hold, and forbid a click, until every finger and button is up.
    bool MultiTouchUsed() const { return _multiTouchUsed; }
    bool DragStarted() const { return _dragStarted; }
    /// Raised once every finger and button is up after a drag on the field.
    engine::Signal<> DragFinished;

    // ---- the pointer, as of the last press, click or UpdateManual

    /// Takes the pointer's place and picks there; for a tool that is dragged over the field.
    void UpdateManual();
    /// The same at a point that the pointer has passed.
    void UpdateManual(engine::Vec2 screenPoint) { SetPointerPosition(screenPoint); }
    /// Empty, or the one display object that a tap means.
    std::vector<DisplayObjectPtr> ObjectsUnderCursor() const;
    /// The interface has taken a click; the field has nothing to undo.
    void GuiClicked() {}

    /// In screen pixels.
    engine::Vec2 CursorPosition{0.0f};
    engine::Vec2 WorldCursorPosition{0.0f};
    engine::Vec2 IsoCursorPosition{0.0f};
    Cell CellUnderCursor;
    /// The sector's corner cell.
    Cell SectorUnderCursor;

    /// Raised by a click, before the mode hears of it.
    engine::Signal<Cell> CellUnderCursorChanged;
    engine::Signal<Cell> SectorUnderCursorChanged;

    // ---- zoom (input_event_manager_zoom.cpp); wheel and pinch wait while a glide runs

    bool StartZoom() const { return _startZoom; }
    /// Jumps to the widest view and glides in to VantrelGlobals::TargetStarupScale.
    void SetStartZoom(bool on);
    bool ZoomOutEffect() const { return _zoomOutEffect; }
    /// Jumps to the closest view and glides out, until it is switched off.
    void SetZoomOutEffect(bool on);
    /// The zoom of a frame: a glide while one runs, else the wheel and a pinch of two fingers.
    void UpdateZoom();

    // ---- engine

    void OnCreate() override;
    void OnFrame() override;

    bool Takes(engine::Gesture gesture) const override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void SetPointerPosition(engine::Vec2 screenPoint);
    void DispatchEvents();
    void UpdatePointer();

    /// Returns whether a glide is under way.
    bool Glide();
    float TakeWheelAxis();
    void HandleZoomKeys();

    engine::Handle<GetObjectsUnderCursor> _getObjectsUnderCursor;
    IInputMode* _inputMode = nullptr;
    bool _pointerEnabled = false;
    bool _multiTouchUsed = false;
    bool _dragStarted = false;
    /// The cursor events have been raised at least once.
    bool _valid = false;
    Cell _cellUnderCursorPrev;
    Cell _sectorUnderCursorPrev;
    bool _startZoom = false;
    bool _zoomOutEffect = false;
    /// The change of scale that the wheel has asked for and not yet got.
    float _wheelLeft = 0.0f;
};

} // namespace brumvale
