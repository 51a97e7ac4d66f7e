/*
 * Turns the target that a script names into a screen point for the pointer, or into the reason why
 * there is none. Target::Read picks the kind of target from the words, and each kind looks its
 * subject up again at every call, so a target can be made before its subject appears. Find gives
 * an Aim, whose point decides: the obstacle has a meaning just when the point is missing.
 * BringIntoView is a separate step, after which Find has to be asked again, as earlier points no
 * longer fit.
 */
#include "playtest/target.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scroll_view.h"
#include "field/object/game_field_object.h"
#include "missions/field/mission_popup.h"
#include "missions/help/tutorial_arrow.h"
#include "playtest/field_places.h"
#include "playtest/screen_nodes.h"
#include "playtest/script.h"
#include "playtest/vehicle_places.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"

#include <cmath>
#include <numbers>

namespace brumvale::playtest {
namespace {

using engine::Node;
using engine::Vec2;

/// Where a rectangle is tried along each side, the middle first.
constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

// Gives up to 49 points, row by row from the middle, and leaves out those off the screen, so a
// node that is partly visible still has some. A share of 0.02 on a width of 200 lies 96 pixels
// left of the centre, 4 from the edge. An empty list means that no tried point is on the screen.
std::vector<Vec2> PointsOf(Node& node) {
    const engine::Rect rect = engine::Widget::Of(node).ScreenRect();
    std::vector<Vec2> points;
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = rect.center() + (Vec2(x, y) - 0.5f) * rect.size();
            if (ScreenArea().Contains(point)) {
                points.push_back(point);
            }
        }
    }
    return points;
}

// Without a widget under the point there is no interface handler, whatever else was hit. Otherwise
// the handler for the click or the drag counts, and failing that the one that takes the press.
Node* HandlerOf(const engine::PointerHit& hit, Purpose purpose) {
    const engine::Handle<Node>& first = purpose == Purpose::Tap ? hit.clicked : hit.dragged;
    return !hit.widget ? nullptr : first ? first.get() : hit.pressed.get();
}

bool IsDisabled(const Node& handler) {
    const auto* control = handler.Get<engine::Control>();
    return control && !control->interactable();
}

std::string WhyNotAt(Node& node, Vec2 point, Purpose purpose) {
    const engine::PointerHit hit = engine::Scene::Get<engine::Input>().HitAt(point);
    // A hit on a part of the node, or on something that contains it, is no cover. Just a widget
    // from another branch of the tree is.
    if (hit.widget && !hit.node->IsInside(node) && !node.IsInside(*hit.node)) {
        return "is covered by " + ShortPath(*hit.node);
    }
    const Node* handler = HandlerOf(hit, purpose);
    return handler && IsDisabled(*handler) ? "is disabled" : "does not react to the pointer";
}

/// Interface nodes, by path or by text. Of several, the first that can be reached is meant.
class NodeTarget : public Target {
public:
    NodeTarget(std::string name, std::function<Nodes()> search)
        : _name(std::move(name)), _search(std::move(search)) {}

    std::string name() const override { return _name; }
    bool IsVisible() const override { return !_search().empty(); }

    Aim Find(Purpose purpose) const override {
        // This text remains if the search finds nothing. If it finds nodes but none can be
        // reached, the obstacle is that of the last one tried.
        Aim aim{.obstacle = _name + " is not on the screen"};
        for (Node* node : _search()) {
            aim = AimAtNode(*node, purpose);
            if (aim.point) {
                break;
            }
        }
        return aim;
    }

    void BringIntoView() const override {
        const Nodes nodes = _search();
        // Backward, so that the first of a list is the one that ends up in view.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            // The walk goes on past the first list, so that with lists inside lists each one
            // reveals the node. Parts of a scroll view outside its content are passed over, since
            // scrolling does not move them into view.
            for (Node* above = (*node)->parent(); above; above = above->parent()) {
                auto* list = above->Get<engine::ScrollView>();
                if (list && (*node)->IsInside(list->content())) {
                    list->Reveal(engine::Widget::Of(**node));
                }
            }
        }
    }

private:
    std::string _name;
    std::function<Nodes()> _search;
};

class CellTarget : public Target {
public:
    explicit CellTarget(Cell cell) : _cell(cell) {}

    std::string name() const override { return fmt::format("cell {} {}", _cell.x, _cell.y); }
    bool IsVisible() const override { return ScreenArea().Contains(ScreenPointOf(_cell)); }
    std::optional<Cell> cell() const override { return _cell; }
    void BringIntoView() const override { LookAt({_cell}); }

    Aim Find(Purpose purpose) const override {
        Aim aim = AimAtCell(_cell, purpose);
        // The name is put in front even when a point was found, so a text here does not mean
        // failure.
        aim.obstacle = name() + " " + aim.obstacle;
        return aim;
    }

private:
    Cell _cell;
};

/// The mission marker over the object on a cell, wherever its picture puts it.
class MarkerTarget : public Target {
public:
    explicit MarkerTarget(Cell cell) : _cell(cell) {}

    std::string name() const override { return fmt::format("marker {} {}", _cell.x, _cell.y); }
    bool IsVisible() const override { return Marker() != nullptr; }
    std::optional<Cell> cell() const override { return _cell; }
    void BringIntoView() const override { LookAt({_cell}); }

    Aim Find(Purpose) const override {
        Node* marker = Marker();
        if (!marker) {
            return {.obstacle = name() + " is not shown"};
        }
        // Nearest to where the marker stands first: its picture is centred there or just above.
        const Vec2 centre = engine::Camera::Main().WorldToScreen(Vec2(marker->worldPosition()));
        std::vector<Vec2> points;
        // From -60 to 60 in steps of 4 makes 31 by 31, or 961 points, each of which may cost a hit
        // test. Halving the step would make it 3721.
        for (float dy = -kReach; dy <= kReach; dy += kStep) {
            for (float dx = -kReach; dx <= kReach; dx += kStep) {
                points.push_back(centre + Vec2(dx, dy));
            }
        }
        // A stable sort keeps points at equal distance in the order of the grid, so the same
        // picture gives the same point on every run.
        std::ranges::stable_sort(points, {}, [&](Vec2 point) { return engine::Length(point - centre); });
        std::string obstacle = name() + " cannot be reached";
        for (const Vec2 point : points) {
            if (!ScreenArea().Contains(point)) {
                continue;
            }
            const engine::PointerHit hit = engine::Scene::Get<engine::Input>().HitAt(point);
            // A covered point does not end the search, because another part of the picture may be
            // free. Where no widget is in the way, the click must still land inside this marker,
            // as a neighbouring object could take it instead.
            if (hit.widget) {
                obstacle = name() + " is covered by " + ShortPath(*hit.node);
            } else if (hit.clicked && hit.clicked->IsInside(*marker)) {
                return {point};
            }
        }
        return {.obstacle = obstacle};
    }

private:
    /// Pixels around the marker's position in which its picture is looked for, and the step of the search.
    static constexpr float kReach = 60.0f;
    static constexpr float kStep = 4.0f;

    // The marker is looked for among the direct children of the object on the cell, and one that
    // is switched off does not count. An empty cell has none.
    Node* Marker() const {
        const GameFieldObjectPtr object = ObjectOn(_cell);
        if (!object) {
            return nullptr;
        }
        for (Node* child : object->node().children()) {
            if (child->activeInHierarchy() && child->Get<MissionPopup>()) {
                return child;
            }
        }
        return nullptr;
    }

    Cell _cell;
};

/// A pixel of a picture of the screen, whatever is there.
class PointTarget : public Target {
public:
    explicit PointTarget(Vec2 point) : _point(point) {}

    std::string name() const override { return fmt::format("point {} {}", _point.x, _point.y); }
    bool IsVisible() const override { return ScreenArea().Contains(_point); }

    Aim Find(Purpose) const override {
        // The script's point counts from the top, as in a picture, and is flipped for the engine:
        // on a screen 600 high, a y of 100 becomes 500. The name keeps the script's own numbers.
        return IsVisible() ? Aim{FlipY(_point)} : Aim{.obstacle = name() + " is off the screen"};
    }

private:
    Vec2 _point;
};

/// What the help arrow points at: a point just past its tip, inside its target, while it is shown.
class ArrowTarget : public Target {
public:
    std::string name() const override { return "arrow"; }
    bool IsVisible() const override {
        const TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
        // An arrow that is shown but suspended, covered or out of the screen gives no usable
        // direction, so each of these makes the target count as absent.
        return arrow.Visible() && !arrow.Suspended() && !arrow.OutOfScreen() && !arrow.Covered();
    }

    Aim Find(Purpose) const override {
        if (!IsVisible()) {
            return {.obstacle = "no help arrow is shown"};
        }
        TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
        const Vec2 tip = engine::Widget::Of(arrow.node()).ScreenPosition();
        // With no turn, a tip at 300, 200 gives the point 300, 194. The tip itself may lie just
        // outside the target, hence the few pixels more.
        const Vec2 point = tip + IntoTarget(arrow.node().localRotation()) * kPastTheTip;
        if (!ScreenArea().Contains(point)) {
            return {.obstacle = "the help arrow points off the screen"};
        }
        return {point};
    }

private:
    /// Pixels from the tip into what it points at.
    static constexpr float kPastTheTip = 6.0f;

    /// Turned by no angle, the arrow stands above its target and points down; the screen's y grows upwards.
    static Vec2 IntoTarget(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // 0 degrees gives (0, -1), straight down, and 90 degrees gives (1, 0), to the right.
        return {std::sin(radians), -std::cos(radians)};
    }
};

/// The guest car or ship that waits for a tap, wherever it stopped, or the bubble over it.
class GuestTarget : public Target {
public:
    explicit GuestTarget(VehiclePart part) : _part(part) {}

    std::string name() const override { return _part == VehiclePart::Bubble ? "guest bubble" : "guest"; }
    // Tells whether a guest is waiting; unlike for a cell, no screen point is tested here. Find
    // may therefore still report an obstacle for a guest that counts as visible.
    bool IsVisible() const override { return WaitingGuest() != nullptr; }
    void BringIntoView() const override {
        if (const VehicleVOPtr guest = WaitingGuest()) {
            LookAtVehicle(*guest);
        }
    }

    Aim Find(Purpose purpose) const override {
        // Looked up once and held for the whole call, so that the check for null and the aim
        // concern the same vehicle.
        const VehicleVOPtr guest = WaitingGuest();
        if (!guest) {
            return {.obstacle = "no guest waits on the field"};
        }
        Aim aim = AimAtVehicle(*guest, _part, purpose);
        aim.obstacle = name() + " " + aim.obstacle;
        return aim;
    }

private:
    VehiclePart _part;
};

/// One of the player's vehicles on the field, by its catalogue item, or the bubble over it.
class VehicleTarget : public Target {
public:
    VehicleTarget(std::string itemId, VehiclePart part) : _itemId(std::move(itemId)), _part(part) {}

    std::string name() const override {
        return "vehicle " + _itemId + (_part == VehiclePart::Bubble ? " bubble" : "");
    }
    bool IsVisible() const override { return VehicleOnField(_itemId) != nullptr; }
    void BringIntoView() const override {
        if (const VehicleVOPtr vehicle = VehicleOnField(_itemId)) {
            LookAtVehicle(*vehicle);
        }
    }

    Aim Find(Purpose purpose) const override {
        const VehicleVOPtr vehicle = VehicleOnField(_itemId);
        if (!vehicle) {
            return {.obstacle = name() + " is not on the field"};
        }
        Aim aim = AimAtVehicle(*vehicle, _part, purpose);
        aim.obstacle = name() + " " + aim.obstacle;
        return aim;
    }

private:
    std::string _itemId;
    VehiclePart _part;
};

} // namespace

// Tries the node's points in turn and asks the input what each would hit, so that a point is given
// where the pointer really meets the node and not just where its rectangle lies.
Aim AimAtNode(Node& node, Purpose purpose) {
    const std::vector<Vec2> points = PointsOf(node);
    if (points.empty()) {
        return {.obstacle = ShortPath(node) + " is off the screen"};
    }
    // Passing over a node needs no handler, so the first point on the screen will do, even if
    // something covers it.
    if (purpose == Purpose::Pass) {
        return {points.front()};
    }
    // The node's own handler, or the one around it, is preferred to a button that it holds.
    std::optional<Vec2> onInnerHandler;
    // On a card with a button in its middle, the first point hits the button and is only
    // remembered; a later point that hits the card itself is returned at once. The button's point
    // is used if all the others fail. Disabled handlers are skipped, as another point may meet an
    // enabled one.
    for (const Vec2 point : points) {
        const engine::PointerHit hit = engine::Scene::Get<engine::Input>().HitAt(point);
        const Node* handler = HandlerOf(hit, purpose);
        if (!handler || IsDisabled(*handler)) {
            continue;
        }
        if (node.IsInside(*handler)) {
            return {point};
        }
        if (!onInnerHandler && handler->IsInside(node)) {
            onInnerHandler = point;
        }
    }
    // The reason is worked out for the first point, the one nearest the middle in the order of
    // trial, and is filled in even when an inner handler supplies a point.
    return {onInnerHandler, ShortPath(node) + " " + WhyNotAt(node, points.front(), purpose)};
}

TargetPtr Target::AtPath(std::string path) {
    // The search takes its own copy of the path before the next line moves the path into the name.
    // In the other order it would search for a moved-from string.
    auto search = [path] { return NodesAt(path); };
    return std::make_shared<NodeTarget>(std::move(path), std::move(search));
}

// The keywords are tried before a path, and quotes are already gone by then, so a node called
// "arrow" needs a longer path such as "Panel/arrow". A keyword that lacks its values throws.
TargetPtr Target::Read(Words& words) {
    if (words.Take("text")) {
        const std::string text = words.Text("a text");
        return std::make_shared<NodeTarget>(fmt::format("text \"{}\"", text),
                                            [text] { return NodesWithText(text); });
    }
    if (words.Take("cell")) {
        // Braces fix the order of evaluation from left to right, so the column is read before the
        // row. Arguments in parentheses would not promise that.
        return std::make_shared<CellTarget>(Cell{words.Int("a column"), words.Int("a row")});
    }
    if (words.Take("guest")) {
        return std::make_shared<GuestTarget>(words.Take("bubble") ? VehiclePart::Bubble
                                                                  : VehiclePart::Picture);
    }
    if (words.Take("vehicle")) {
        // The id is read in a statement of its own, because the order of a call's arguments is not
        // fixed and "bubble" must be looked for after it.
        std::string itemId = words.Text("a vehicle's catalogue id");
        return std::make_shared<VehicleTarget>(
            std::move(itemId), words.Take("bubble") ? VehiclePart::Bubble : VehiclePart::Picture);
    }
    if (words.Take("marker")) {
        return std::make_shared<MarkerTarget>(Cell{words.Int("a column"), words.Int("a row")});
    }
    if (words.Take("arrow")) {
        return std::make_shared<ArrowTarget>();
    }
    if (words.Take("point")) {
        return std::make_shared<PointTarget>(Vec2{words.Number("an x"), words.Number("a y")});
    }
    return AtPath(words.Text("a target"));
}

} // namespace brumvale::playtest
