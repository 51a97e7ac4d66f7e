/*
 * Records a window together with the item it was opened from, and describes that chain as text for
 * the log.
 */
#include "ui/window/stack_item.h"

#include "foundation/core/type_name.h"

#include <fmt/format.h>

#include <array>

namespace brumvale {

// _isComponent remembers what the window was at the start, so that an empty _component later means
// a destroyed window and not one that never was a component.
StackItem::StackItem(IWindow& window, StackItemPtr parent)
    : Parent(std::move(parent)), _window(&window), _component(dynamic_cast<engine::Component*>(&window)),
      _isComponent(_component) {}

std::string StackItem::ToString() const {
    // In the order of StackItemState, whose values are the indices.
    constexpr std::array kStateNames{"Hidden", "Active", "Inactive"};
    const IWindow* window = Window();
    return fmt::format("[StackItem state: {}, window: {}, parent {}, animation {}]",
                       kStateNames.at(static_cast<std::size_t>(State)),
                       window ? TypeName(typeid(*window)) : "", Parent ? Parent->ToString() : "",
                       AnimationInProgress);
}

} // namespace brumvale
