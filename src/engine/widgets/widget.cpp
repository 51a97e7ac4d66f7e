/*
 * Works out where interface rectangles go, and puts it off until a result is needed. A changed
 * setting marks the widget and the widgets above it through MarkDirty; LayOutNow later climbs to
 * the topmost widget and places downwards. PlaceByAnchors finds the area, measuring the content
 * where the anchors do not fix a length, and Place moves the node and passes on to the children.
 * The walks share two things in WidgetSystem: the mark era, which lets marking stop early, and the
 * flag that keeps a pass from starting inside another.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget_system.h"

namespace brumvale::engine {
namespace {

// Zero is a real length; a negative one means that none was set.
bool IsSet(float length) {
    return length >= 0.0f;
}

/// Holds a flag up for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

template <class T>
Widget& Widget::Change(T& setting, const T& value) {
    if (setting != value) {
        setting = value;
        MarkDirty();
    }
    return *this;
}

Widget& Widget::Pin(Vec2 point, Vec2 offset) {
    return SetAnchor(point).SetPivot(point).SetOffset(offset);
}

// The offset is cleared because placing adds it to a stretched rectangle too.
Widget& Widget::Stretch(Insets margins) {
    return SetAnchors(anchor::kBottomLeft, anchor::kTopRight).SetMargins(margins).SetOffset(Vec2(0.0f));
}

Widget& Widget::SetAnchors(Vec2 min, Vec2 max) {
    return Change(_anchorMin, min).Change(_anchorMax, max);
}

Widget& Widget::SetMargins(Insets margins) {
    return Change(_margins, margins);
}

Widget& Widget::SetPivot(Vec2 pivot) {
    return Change(_pivot, pivot);
}

Widget& Widget::SetOffset(Vec2 offset) {
    // A node moved from outside would have its place read back into _offset by the next pass, over
    // the value given here. Taking that place as our own prevents it, and the mark gets the node
    // put back even when the offset itself stays the same.
    if (WasMoved()) {
        _placedAt = Vec2(node().localPosition());
        MarkDirty();
    }
    return Change(_offset, offset);
}

Widget& Widget::SetScreenPosition(Vec2 point) {
    // The ancestors must stand in their places before a world position can be turned into a local
    // one. When anchors place this widget, a later pass finds the move and turns it into an
    // offset.
    LayOutNow();
    node().SetWorldPosition(point);
    return *this;
}

Widget& Widget::SetShift(Vec2 shift) {
    // Only the difference is applied: going from a shift of 5 to one of 8 moves the node by 3.
    // _placedAt goes along, so that WasMoved does not take a shift for a move from outside.
    const Vec2 step = shift - std::exchange(_shift, shift);
    node().SetLocalPosition(Vec2(node().localPosition()) + step);
    _placedAt += step;
    return *this;
}

Vec2 Widget::offset() {
    if (WasMoved()) {
        MarkDirty();
        LayOutNow();
    }
    return _offset;
}

Widget& Widget::SetSize(Vec2 size) {
    return Change(_fixedSize, size);
}

Widget& Widget::SetPreferredSize(Vec2 size) {
    return Change(_preferredSize, size);
}

Widget& Widget::SetMinSize(Vec2 size) {
    return Change(_minSize, size);
}

Widget& Widget::SetMaxSize(Vec2 size) {
    return Change(_maxSize, size);
}

Widget& Widget::SetGrow(float weight) {
    return Change(_grow, weight);
}

Widget& Widget::SetAlign(std::optional<Align> horizontal, std::optional<Align> vertical) {
    return Change(_align, {horizontal, vertical});
}

Widget& Widget::SetIgnoreLayout(bool ignore) {
    return Change(_ignoreLayout, ignore);
}

// Needs no mark, since neither measuring nor placing reads it.
Widget& Widget::SetClips(bool clips) {
    _clips = clips;
    return *this;
}

Widget& Widget::SetHitMargin(float margin) {
    _hitMargin = margin;
    return *this;
}

float Widget::MaxLength(int axis) const {
    if (IsSet(_fixedSize[axis])) {
        return _fixedSize[axis];
    }
    return IsSet(_maxSize[axis]) ? _maxSize[axis] : kUnlimited;
}

Rect Widget::rect() {
    LayOutNow();
    return placedRect();
}

Rect Widget::ScreenRect() {
    const Rect local = rect();
    return node().ToWorld().Apply(local);
}

Vec2 Widget::ScreenPosition() {
    LayOutNow();
    return Vec2(node().worldPosition());
}

Vec2 Widget::ToLocal(Vec2 screenPoint) {
    LayOutNow();
    return node().ToWorld().Inverse().Apply(screenPoint);
}

void Widget::MarkDirty() {
    // Without the system, as while the scene is taken down, every walk goes all the way.
    const WidgetSystem* system = Scene::Find<WidgetSystem>();
    // Zero is also what a widget that was never marked holds, so the era is compared only when
    // there is a system.
    const std::uint64_t era = system ? system->_markEra : 0;
    for (const Node* each = &node(); each; each = each->parent()) {
        if (Widget* widget = each->Get<Widget>()) {
            // One marked in this era has had all above it marked too, and none of those marks has been
            // taken off since: the rest of the walk would change nothing. Building a window marks the same
            // ancestors thousands of times.
            if (system && widget->_markedIn == era) {
                return;
            }
            widget->_markedIn = era;
            widget->_dirty = true;
            widget->_measuredWidth.reset();
            widget->_measuredHeight.reset();
        }
    }
}

void Widget::EndMarkEra() {
    if (WidgetSystem* system = Scene::Find<WidgetSystem>()) {
        ++system->_markEra;
    }
}

void Widget::OnReparented() {
    // The marks of this subtree no longer say anything of the widgets above it, unless those are the same:
    // the nearest is, and so are all above it. The top of the moved subtree hears of it first.
    Widget* above = node().parent() ? node().parent()->GetAbove<Widget>() : nullptr;
    if (_above != above) {
        _above = above;
        EndMarkEra();
    }
    MarkDirty();
}

void Widget::LayOutNow() {
    bool& layingOut = Scene::Get<WidgetSystem>()._layingOut;
    // A result read in the middle of a pass comes from the last placement instead of starting the
    // walk again.
    if (layingOut) {
        return;
    }
    if (_dirty) {
        // One that was added to an inactive node has not told its ancestors yet.
        MarkDirty();
    }
    const RaisedFlag raised(layingOut);
    LayOutFromTop();
}

std::optional<float> Widget::SettledLength(int axis) const {
    const Layout* own = RunningLayout();
    const Layout* placer = node().parent() ? node().parent()->Get<Layout>() : nullptr;
    if (!IsSet(_fixedSize[axis]) || _anchorMin[axis] != _anchorMax[axis] || (own && own->MayScale()) ||
        (placer && !placer->KeepsFixedSizes())) {
        return std::nullopt;
    }
    return _fixedSize[axis];
}

void Widget::LayOutFromTop() {
    // The recursion climbs before it places anything, so each widget is placed after those above
    // it.
    if (Widget* above = node().parent() ? node().parent()->GetAbove<Widget>() : nullptr) {
        above->LayOutFromTop();
    }
    // The pass from above leaves out what is switched off.
    if (_dirty || !node().activeSelf()) {
        const Widget* parent = ParentWidget();
        PlaceByAnchors(parent ? parent->placedRect() : Rect{});
    }
}

Widget* Widget::ParentWidget() const {
    return node().parent() ? node().parent()->Get<Widget>() : nullptr;
}

Layout* Widget::RunningLayout() const {
    Layout* layout = node().Get<Layout>();
    return layout && layout->enabled() ? layout : nullptr;
}

WidgetPart* Widget::Content() const {
    if (Layout* layout = RunningLayout()) {
        return layout;
    }
    return node().Get<Graphic>();
}

// Content {50, 120} with a preferred size of 80 becomes {50, 80}, and a minimum of 60 then makes
// it {60, 80}. A fixed size makes both ends equal to itself. Where the minimum exceeds the
// maximum, the minimum wins, which also keeps the bounds of the clamp in order.
Extent Widget::Constrain(Extent content, int axis) const {
    if (IsSet(_preferredSize[axis])) {
        content = {std::min(content.min, _preferredSize[axis]), _preferredSize[axis]};
    }
    const float least = IsSet(_fixedSize[axis]) ? _fixedSize[axis] : std::max(_minSize[axis], 0.0f);
    const float most = std::max(least, MaxLength(axis));
    return {std::clamp(content.min, least, most), std::clamp(content.preferred, least, most)};
}

Extent Widget::MeasureWidth() {
    if (!_measuredWidth) {
        WidgetPart* content = IsSet(_fixedSize.x) ? nullptr : Content();
        _measuredWidth = Constrain(content ? content->MeasureWidth() : Extent{}, 0);
        // The mark may still stand while the measure is filled in again. Without a new era a later
        // MarkDirty would stop at that mark and leave an outdated measure behind.
        EndMarkEra();
    }
    return *_measuredWidth;
}

Extent Widget::MeasureHeight(float width) {
    // One height is kept, for the width last asked about; another width measures anew.
    if (!_measuredHeight || _measuredForWidth != width) {
        WidgetPart* content = IsSet(_fixedSize.y) ? nullptr : Content();
        _measuredHeight = Constrain(content ? content->MeasureHeight(width) : Extent{}, 1);
        _measuredForWidth = width;
        EndMarkEra();
    }
    return *_measuredHeight;
}

Rect Widget::AnchoredArea(const Rect& parent) {
    const Rect anchors{parent.min + _anchorMin * parent.size(), parent.min + _anchorMax * parent.size()};
    Rect area = _margins.Inside(anchors);
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchorMin[axis] == _anchorMax[axis]) {
            // The x axis goes first because the height depends on the final width. With a parent
            // from 0 to 200, anchor and pivot at 0.5 and a measured width of 60, the area runs
            // from 100 - 30 = 70 to 130. Margins play no part on such an axis.
            const float length = (axis == 0 ? MeasureWidth() : MeasureHeight(area.width())).preferred;
            area.min[axis] = anchors.min[axis] - _pivot[axis] * length;
            area.max[axis] = area.min[axis] + length;
        }
    }
    return area;
}

void Widget::PlaceByAnchors(const Rect& parent) {
    const Rect area = AnchoredArea(parent);
    if (WasMoved()) {
        // Solves the placement backwards for the offset: if the pivot belongs at 100, the shift is
        // 5 and the node was found at 125, the offset becomes 20.
        _offset = Vec2(node().localPosition()) - _shift - (area.min + _pivot * area.size());
    }
    Place(Rect::FromCorner(area.min + _offset, area.size()));
}

void Widget::Place(const Rect& area) {
    MoveNode(area.min + _pivot * area.size() + _shift);
    Layout* layout = RunningLayout();
    Vec2 size = area.size();
    // The children live in the scaled space, so the size is divided: an area 800 wide at scale 2
    // leaves them 400.
    if (const std::optional<float> scale = layout ? layout->ScaleFor(size) : std::nullopt) {
        node().SetLocalScale(*scale);
        size /= *scale;
    }
    // Children are positioned relative to this node, so a mere change of place leaves everything
    // inside as it is.
    if (!_dirty && size == _size) {
        return;
    }
    _size = size;
    // Taken off before the children are placed, so that a mark made meanwhile lasts until the next
    // pass.
    if (std::exchange(_dirty, false)) {
        // What a layout pass leaves out, such as a switched-off child, keeps its mark.
        EndMarkEra();
    }
    const bool arranged = layout && layout->PlacesChildren();
    if (arranged) {
        layout->Arrange(placedRect());
    }
    PlaceAnchoredChildren(node(), placedRect(), arranged);
}

void Widget::PlaceAnchoredChildren(const Node& parent, const Rect& area, bool hasLayout) {
    for (const Node* child : parent.children()) {
        if (!child->activeSelf() || child->destroyed()) {
            continue;
        }
        Widget* widget = child->Get<Widget>();
        // The layout flag is dropped for the grandchildren, since a layout answers only for the
        // direct children of its node.
        if (!widget) {
            // A node without a rectangle counts as a point.
            PlaceAnchoredChildren(*child, Rect{}, false);
        } else if (!hasLayout || widget->_ignoreLayout) {
            widget->PlaceByAnchors(area);
        }
    }
}

void Widget::MoveNode(Vec2 position) {
    // Recorded together with the move, or WasMoved would take our own placement for somebody
    // else's.
    _placedAt = position;
    node().SetLocalPosition(position);
}

Widget& WidgetPart::widget() const {
    if (!_widget) {
        _widget = Widget::Of(node());
    }
    return *_widget;
}

void WidgetPart::OnDisable() {
    // When the whole node goes off, its widget says so itself.
    if (node().activeInHierarchy()) {
        widget().MarkDirty();
    }
}

} // namespace brumvale::engine
