/*
 * Keeps the arrow over a point of scrolling content by converting the stored content-space point
 * to a position again at every scroll event and flagging it once it leaves the view.
 */
#include "engine/widgets/scroll_view.h"
#include "missions/help/tutorial_arrow.h"

namespace brumvale {

void TutorialArrow::ScrollRectSupport::Initialize(engine::ScrollView& scrollRect, engine::Vec2 position) {
    StopListening();
    engine::LogInfo("ScrollRectSupport.Initialize({0},{1})", position.x, position.y);
    _scrollRect = scrollRect;
    _position = position;
    // StopListening has run by now, so a repeated Initialize leaves one subscription, not two.
    scrollRect.Scrolled.Add({this, &ScrollRectSupport::UpdatePosition});
    UpdatePosition();
}

void TutorialArrow::ScrollRectSupport::UpdatePosition() {
    if (!_scrollRect) {
        return;
    }
    const engine::Rect view = _scrollRect->widget().ScreenRect();
    const engine::Vec2 point = _scrollRect->content().ToWorld().Apply(_position);
    engine::Widget::Of(node()).SetScreenPosition(point);
    const int axis = _scrollRect->direction() == engine::ScrollDirection::Horizontal ? 0 : 1;
    // The edge itself counts as outside: in a vertical view from 100 to 500, y 500 sets the flag
    // and 499 clears it.
    node().Get<TutorialArrow>()->SetOutOfScreen(point[axis] <= view.min[axis] ||
                                                point[axis] >= view.max[axis]);
}

void TutorialArrow::ScrollRectSupport::Kill() {
    engine::LogInfo("ScrollRectSupport.Kill()");
    StopListening();
    node().Get<TutorialArrow>()->SetOutOfScreen(false);
}

void TutorialArrow::ScrollRectSupport::StopListening() {
    if (const engine::Handle<engine::ScrollView> view = std::exchange(_scrollRect, nullptr)) {
        view->Scrolled.RemoveAllOf(this);
    }
}

} // namespace brumvale
