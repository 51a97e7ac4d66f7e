/*
 * Follows each pointer from press to release and decides which nodes hear of it. Press looks up
 * the handlers once and keeps them in a contact; Move only adds to that contact, and DeliverMoves
 * or Release turns the sum into a drag. Release then ends the press and delivers either a drop and
 * a drag end or a click. Hover and Wheel need no contact and search afresh. Handlers may call back
 * into the router, so state is cleared or copied before they are told.
 */
#include "engine/input/pointer_router.h"

#include "engine/core/log.h"
#include "engine/picking/picking.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/widget_system.h"

namespace brumvale::engine {
namespace {

/// How far a press must move to become a drag: screen pixels, more on a screen above the reference size.
constexpr float kDragThreshold = 10.0f;

// At twice the reference height the threshold is 20 pixels; below the reference height it stays at
// 10, as the factor cannot fall under 1.
float DragThreshold() {
    return kDragThreshold * std::max(1.0f, Screen::Get().size().y / Canvas::kReferenceSize.y);
}

// Asked again at each delivery, so a component that stopped running or no longer takes the gesture
// since the press is passed over.
PointerHandler* AsHandler(Component& component, Gesture gesture) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && component.running() && handler->Takes(gesture) ? handler : nullptr;
}

bool Takes(const Node& node, Gesture gesture) {
    return std::ranges::any_of(node.components(),
                               [&](const auto& each) { return AsHandler(*each, gesture); });
}

// The event is passed by value, so what a handler does to the contact cannot alter what the next
// component is told. The handle is tested before each component, since the previous one may have
// destroyed the node.
void Send(const Handle<Node>& node, Gesture gesture, void (PointerHandler::*hook)(const PointerEvent&),
          PointerEvent event) {
    // By index, as a handler may add components; nothing is freed before the frame ends.
    for (size_t i = 0; node && i < node->components().size(); ++i) {
        if (PointerHandler* handler = AsHandler(*node->components()[i], gesture)) {
            Guarded([&] { (handler->*hook)(event); });
        }
    }
}

bool Holds(const std::vector<Handle<Node>>& nodes, const Handle<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

// Colliders without a handler on or above them do not block what lies behind. The gesture is not
// asked about here, so the collider found may still take none.
Node* PointerRouter::ColliderAt(Vec2 position) const {
    for (const Hit& hit : Picking::AlongRay(position)) {
        if (hit.node().GetAbove<PointerHandler>()) {
            return &hit.node();
        }
    }
    return nullptr;
}

PointerHit PointerRouter::HitAt(Vec2 position) const {
    PointerHit hit{.node = Scene::Get<WidgetSystem>().WidgetAt(position)};
    hit.widget = bool(hit.node);
    if (!hit.widget) {
        Node* collider = ColliderAt(position);
        hit.node = collider ? collider : _backdrop.get();
    }
    hit.pressed = HandlerFor(hit, Gesture::Press);
    hit.clicked = HandlerFor(hit, Gesture::Click);
    hit.dragged = HandlerFor(hit, Gesture::Drag);
    return hit;
}

// Walks from the hit node to the root and stops at the first taker. The backdrop is the fallback
// only off the widgets: a widget that ignores a gesture still shields the field behind it.
Node* PointerRouter::HandlerFor(const PointerHit& hit, Gesture gesture) const {
    if (!_enabled || !hit.node || !Group::AllowsInput(*hit.node)) {
        return nullptr;
    }
    for (Node* node = hit.node.get(); node; node = node->parent()) {
        if (Takes(*node, gesture)) {
            return node;
        }
    }
    return !hit.widget && _backdrop && Takes(*_backdrop, gesture) ? _backdrop.get() : nullptr;
}

void PointerRouter::SetEnabled(bool enabled) {
    // Lowered before the cancelling, so a handler that is told of its end already finds no
    // handlers through HitAt. Send does not look at the flag, so those last events still arrive.
    _enabled = enabled;
    if (!enabled) {
        CancelAll();
    }
}

void PointerRouter::Press(int id, MouseButton button, Vec2 position) {
    const PointerHit hit = HitAt(position);
    // No contact is made here, so the later moves and release of this id do nothing.
    if (!_enabled || (hit.widget && button != MouseButton::Left)) {
        return;
    }
    const PointerEvent event{
        .button = button, .pointerId = id, .position = position, .pressPosition = position, .over = hit.node};
    // Stored before the down is sent, so that a handler which cancels everything from its down
    // finds this contact and gets its up.
    _contacts[id] = std::make_shared<Contact>(Contact{event, hit.pressed, hit.clicked, hit.dragged});
    Send(hit.pressed, Gesture::Press, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Move(int id, Vec2 position) {
    const auto found = _contacts.find(id);
    if (found != _contacts.end() && found->second->event.position != position) {
        Contact& contact = *found->second;
        // Several moves in a frame add up: from x 10 to 13 and then 18 gives a delta of 8 and a
        // single OnDrag.
        contact.event.delta += position - contact.event.position;
        contact.event.position = position;
        contact.moved = true;
    }
}

void PointerRouter::DeliverMoves() {
    // Walks a copy of the map, as a handler may cancel and so empty the original; the shared
    // pointers keep the contacts alive meanwhile.
    for (const auto& [id, contact] : std::map(_contacts)) {
        DeliverMove(*contact);
        contact->event.delta = Vec2(0.0f);
    }
}

void PointerRouter::DeliverMove(Contact& contact) {
    // Clearing the flag keeps a release later in the frame from delivering the same move twice.
    if (!std::exchange(contact.moved, false)) {
        return;
    }
    PointerEvent& event = contact.event;
    event.over = HitAt(event.position).node;
    // Measured in a straight line from the press, not along the path: with a threshold of 10, 6
    // across and 8 up begins a drag, while circling closer in does not.
    if (contact.draggable && Length(event.position - event.pressPosition) >= DragThreshold()) {
        BeginDrag(contact);
    }
    // Before a drag has begun this handle is null and Send does nothing.
    Send(event.dragged, Gesture::Drag, &PointerHandler::OnDrag, event);
}

// Once a drag begins the click is lost. If another node takes the drag, as a list might from a
// button in it, the pressed node gets its up now; otherwise the up waits for the release.
void PointerRouter::BeginDrag(Contact& contact) {
    contact.clicked = nullptr;
    if (contact.pressed != contact.draggable) {
        EndPress(contact);
    }
    contact.event.dragged = std::exchange(contact.draggable, nullptr);
    Send(contact.event.dragged, Gesture::Drag, &PointerHandler::OnBeginDrag, contact.event);
}

void PointerRouter::EndPress(Contact& contact) {
    Send(std::exchange(contact.pressed, nullptr), Gesture::Press, &PointerHandler::OnPointerUp,
         contact.event);
}

void PointerRouter::EndDrag(Contact& contact) {
    // Copied first, so the end event still names the dragged node after the contact's handle is
    // cleared.
    const PointerEvent event = contact.event;
    Send(std::exchange(contact.event.dragged, nullptr), Gesture::Drag, &PointerHandler::OnEndDrag, event);
}

void PointerRouter::Release(int id, Vec2 position) {
    // The last stretch is delivered before the release is judged, so a press that moves far and
    // lifts within one frame is a drag, not a click.
    Move(id, position);
    const auto found = _contacts.find(id);
    if (found == _contacts.end()) {
        return;
    }
    // Keeps the contact alive if a handler empties the map through CancelAll.
    const std::shared_ptr<Contact> contact = found->second;
    DeliverMove(*contact);
    // Asked before the up, whose handler may change what is there.
    const PointerHit hit = HitAt(position);
    contact->event.over = hit.node;
    EndPress(*contact);
    if (contact->event.dragged) {
        Send(HandlerFor(hit, Gesture::Drop), Gesture::Drop, &PointerHandler::OnDrop, contact->event);
        EndDrag(*contact);
    } else if (contact->clicked == hit.clicked) {
        Send(contact->clicked, Gesture::Click, &PointerHandler::OnPointerClick, contact->event);
    }
    _contacts.erase(id);
}

void PointerRouter::CancelAll() {
    // The map is emptied first, so a nested cancel finds nothing to end twice. Clearing the click
    // and the draggable matters to a Release or DeliverMove still at work on the same contact.
    for (const auto& [id, contact] : std::exchange(_contacts, {})) {
        contact->clicked = nullptr;
        contact->draggable = nullptr;
        EndPress(*contact);
        EndDrag(*contact);
    }
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    const PointerHit hit = HitAt(position);
    Send(HandlerFor(hit, Gesture::Wheel), Gesture::Wheel, &PointerHandler::OnWheel,
         {.position = position, .wheel = notches, .over = hit.node});
}

void PointerRouter::Hover(std::optional<Vec2> position) {
    // A pointer at rest over nothing that cares is not worth a search in every frame.
    if (std::exchange(_hoverPosition, position) == position && _hovered.empty()) {
        return;
    }
    const PointerHit hit = position ? HitAt(*position) : PointerHit{};
    std::vector<Handle<Node>> hovered;
    for (Node* node = HandlerFor(hit, Gesture::Hover); node; node = node->parent()) {
        if (Takes(*node, Gesture::Hover)) {
            hovered.emplace_back(node);
        }
    }
    const PointerEvent event{.position = position.value_or(Vec2(0.0f)), .over = hit.node};
    // The new list is in place before a handler runs. Exits go out before enters, and a node in
    // both lists hears neither, so moving between two children does not leave their parent.
    const std::vector<Handle<Node>> before = std::exchange(_hovered, hovered);
    for (const Handle<Node>& node : before) {
        if (!Holds(hovered, node)) {
            Send(node, Gesture::Hover, &PointerHandler::OnPointerExit, event);
        }
    }
    for (const Handle<Node>& node : hovered) {
        if (!Holds(before, node)) {
            Send(node, Gesture::Hover, &PointerHandler::OnPointerEnter, event);
        }
    }
}

} // namespace brumvale::engine
