/*
 * Moves a scroll view by whole pages over a short time. A click becomes a source and a target
 * position, and OnFrame interpolates between them until Advance finishes the move. The arrows are
 * refreshed on each frame, so they also follow scrolling from elsewhere.
 */
#include "ui/widgets/scroll_rect_page_scroller.h"

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/sound/audio_manager.h"

#include <cmath>

namespace brumvale {

void ScrollRectPageScroller::StartSmoothScroll(engine::Vec2 delta) {
    engine::LogInfo("Starting smooth scrolling");
    view().StopMovement();
    // During a move, the next one starts from the old target: with pages of 300, two quick presses
    // from 0 aim at 600.
    _source = _running ? _target : view().position();
    _target = _source + (view().direction() == engine::ScrollDirection::Horizontal ? -delta.x : delta.y);
    if (clampOnSmoothScroll) {
        _target = std::clamp(_target, 0.0f, view().Range());
    }
    _startTime = engine::Time().game;
    _running = true;
}

void ScrollRectPageScroller::FinishSmoothScroll() {
    engine::LogInfo("Stopping smooth scrolling");
    // Does nothing to the position when no move is running.
    if (std::exchange(_running, false)) {
        view().SetPosition(_target);
    }
}

void ScrollRectPageScroller::SetArrows(engine::Button& back, engine::Button& forward) {
    _back = back;
    _forward = forward;
}

void ScrollRectPageScroller::OnFrame() {
    if (_running) {
        Advance();
    }
    if (_back && _forward) {
        _back->SetInteractable(view().position() > smoothTreshold);
        _forward->SetInteractable(view().position() < view().Range() - smoothTreshold);
    }
}

engine::ScrollView& ScrollRectPageScroller::view() const {
    return node().GetOrAdd<engine::ScrollView>();
}

void ScrollRectPageScroller::TurnPage(engine::Vec2 direction) {
    AudioManager::PlayClick();
    StartSmoothScroll(direction * view().ViewLength());
}

void ScrollRectPageScroller::Advance() {
    // Reaches 1 after a quarter of a second at the default factor of 4, whatever the distance.
    const float share = static_cast<float>(engine::Time().game - _startTime) * smoothFactor;
    // The time ends it too: a list that has become shorter never reaches the target.
    if (share >= 1.0f || std::abs(view().position() - _target) < smoothTreshold) {
        FinishSmoothScroll();
    } else {
        view().SetPosition(engine::Lerp(_source, _target, share));
    }
}

} // namespace brumvale
