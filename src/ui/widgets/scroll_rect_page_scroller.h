#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

namespace brumvale {

/// Turns the pages of its node's ScrollView. Presses in quick succession add up.
class ScrollRectPageScroller : public engine::Component {
public:
    /// Pages a second.
    float smoothFactor = 4.0f;
    /// Nearer than this counts as there.
    float smoothTreshold = 1.0f;
    bool clampOnSmoothScroll = true;

    void OnScrollUpClick() { TurnPage({0.0f, -1.0f}); }
    void OnScrollDownClick() { TurnPage({0.0f, 1.0f}); }
    void OnScrollLeftClick() { TurnPage({1.0f, 0.0f}); }
    void OnScrollRightClick() { TurnPage({-1.0f, 0.0f}); }

    /// `delta` is the move of the content, with y up.
    void StartSmoothScroll(engine::Vec2 delta);
    void FinishSmoothScroll();
    /// Buttons that it makes grey while there is no page on their side.
    void SetArrows(engine::Button& back, engine::Button& forward);

    void OnFrame() override;
    void OnDisable() override { _running = false; }

private:
    engine::ScrollView& view() const;
    void TurnPage(engine::Vec2 direction);
    void Advance();

    engine::Handle<engine::Button> _back;
    engine::Handle<engine::Button> _forward;
    double _startTime = 0.0;
    float _source = 0.0f;
    float _target = 0.0f;
    bool _running = false;
};

} // namespace brumvale
