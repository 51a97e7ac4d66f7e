/*
 * Implements the chained setters that describe a widget tree. They change the node that the
 * Element refers to and return a copy, so copies share one node. Some add the component they need,
 * while others need it to be there already, so a layout or label has to come earlier in the chain.
 * Children, gaps and alignment of items go through Inside, which leads into the content of a
 * scroll view.
 */
#include "ui/kit/element.h"

#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/line_layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/skin.h"

namespace brumvale::kit {
namespace {

// Throws instead of returning null, so a setting on a node without the matching part fails while
// the interface is being built. The message has the node's name, which helps only if Named came
// earlier in the chain.
template <class T>
T& Required(const engine::Node& node) {
    T* part = node.Get<T>();
    if (!part) {
        throw std::logic_error(node.name() + " does not have that setting");
    }
    return *part;
}

} // namespace

Element Element::Named(std::string name) const {
    _node->SetName(std::move(name));
    return *this;
}

Element Element::Under(engine::Node& parent) const {
    _node->SetParent(&parent);
    return *this;
}

Element Element::Frame(std::string_view picture) const {
    _node->GetOrAdd<engine::Image>().SetSprite(skin::Find(picture));
    return *this;
}

Element Element::OnClick(engine::Callback callback) const {
    // Callbacks add up: a second call finds the same Button and adds to it.
    _node->GetOrAdd<engine::Button>().Clicked.Add(std::move(callback));
    return *this;
}

Element Element::PassPointer() const {
    _node->GetOrAdd<engine::Group>().SetBlocksPointer(false);
    return *this;
}

Element Element::Hidden(bool hidden) const {
    _node->SetActive(!hidden);
    return *this;
}

Element Element::Tint(engine::Color color) const {
    Get<engine::Graphic>().SetColor(color);
    return *this;
}

Element Element::TextAlign(engine::Align align) const {
    auto& label = Get<engine::Label>();
    // The style is set as a whole, so it is copied and changed in one field to keep the rest.
    engine::TextStyle style = label.style();
    style.align = align;
    label.SetStyle(style);
    return *this;
}

Element Element::Size(float width, float height) const {
    widget().SetSize({width, height});
    return *this;
}

Element Element::Width(float width) const {
    widget().SetWidth(width);
    return *this;
}

Element Element::Height(float height) const {
    widget().SetHeight(height);
    return *this;
}

Element Element::MinSize(float width, float height) const {
    widget().SetMinSize({width, height});
    return *this;
}

Element Element::MaxSize(float width, float height) const {
    widget().SetMaxSize({width, height});
    return *this;
}

Element Element::Grow(float weight) const {
    widget().SetGrow(weight);
    return *this;
}

Element Element::AlignSelf(engine::Align horizontal, engine::Align vertical) const {
    widget().SetAlign(horizontal, vertical);
    return *this;
}

Element Element::Pin(engine::Vec2 point, engine::Vec2 offset) const {
    widget().SetIgnoreLayout().Pin(point, offset);
    return *this;
}

Element Element::Fill(engine::Insets margins) const {
    widget().SetIgnoreLayout().Stretch(margins);
    return *this;
}

Element Element::Pad(engine::Insets padding) const {
    // Goes to the node itself, not to Inside(): on a scroll view this needs a layout on the outer
    // node, while Gap, Justify and AlignItems look in the content.
    Required<engine::Layout>(*_node).SetPadding(padding);
    return *this;
}

Element Element::Gap(float gap) const {
    // A grid gets the gap in both directions; without one, there must be a LineLayout or Required
    // throws.
    if (auto* grid = Inside().Get<engine::Grid>()) {
        grid->SetGap(engine::Vec2(gap));
    } else {
        Required<engine::LineLayout>(Inside()).SetGap(gap);
    }
    return *this;
}

Element Element::Justify(engine::Align justify) const {
    if (auto* grid = Inside().Get<engine::Grid>()) {
        grid->SetJustify(justify);
    } else {
        Required<engine::LineLayout>(Inside()).SetJustify(justify);
    }
    return *this;
}

Element Element::AlignItems(engine::Align align) const {
    // Has no branch for grids, so a node with only a Grid throws here.
    Required<engine::LineLayout>(Inside()).SetAlign(align);
    return *this;
}

void Element::Append(const Element& child) const {
    child.Under(Inside());
}

void Element::Append(const Elements& children) const {
    for (const Element& child : children) {
        Append(child);
    }
}

engine::Node& Element::Inside() const {
    // Looked up at each call, so the ScrollView must be added before the children or the gap;
    // otherwise they end up on the outer node.
    auto* scroll = _node->Get<engine::ScrollView>();
    return scroll ? scroll->content() : *_node;
}

} // namespace brumvale::kit
