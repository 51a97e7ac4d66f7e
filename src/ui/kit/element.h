#pragma once

#include "engine/core/delegate.h"
#include "engine/widgets/widget.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace brumvale::kit {

class Element;
using Elements = std::vector<Element>;

/// A node of the interface while it is being described: what every builder of the kit returns. Each operation
/// changes the node and returns it, so that they chain. It is a plain reference; keep a Handle, from Into.
class Element {
public:
    /// Wraps an existing node, to change it or to add to it: `Element(*_list).Add(Card(...))`.
    explicit Element(engine::Node& node) : _node(&node) { engine::Widget::Of(node); }
    /// A new, empty one, which stands at the top of the scene until it is added somewhere.
    static Element Create(std::string name) { return Element(engine::Node::Create(std::move(name))); }

    engine::Node& node() const { return *_node; }
    engine::Widget& widget() const { return engine::Widget::Of(*_node); }

    // Getting at parts

    /// The first T on the node or below it; throws when there is none.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, engine::Node>) {
            return *_node;
        } else if (T* found = _node->GetBelow<T>()) {
            return *found;
        } else {
            throw std::logic_error(_node->name() + " lacks a part that was asked for");
        }
    }

    /// Points the handle at Get<T>(): the node, its Label, its ButtonWithText...
    template <class T>
    Element Into(engine::Handle<T>& handle) const {
        handle = Get<T>();
        return *this;
    }

    /// Appends Get<T>() to a list of handles.
    template <class T>
    Element Into(std::vector<engine::Handle<T>>& handles) const {
        handles.emplace_back(Get<T>());
        return *this;
    }

    Element Named(std::string name) const;

    // Contents

    /// Appends elements, or lists of them; in a scrolling list they go to its content.
    template <class... Children>
    Element Add(const Children&... children) const {
        (Append(children), ...);
        return *this;
    }

    /// Adds a component to the node.
    template <class T, class... Args>
    Element With(Args&&... args) const {
        _node->Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    /// Makes this the last child of an existing node.
    Element Under(engine::Node& parent) const;
    /// Gives it one of the skin's frames as its background, or another in place of the one it has.
    Element Frame(std::string_view picture) const;
    /// Makes all of it a button, which dips when pressed.
    Element OnClick(engine::Callback callback) const;
    /// Lets the pointer through it and all inside.
    Element PassPointer() const;
    Element Hidden(bool hidden = true) const;
    /// The colour of its own text or picture.
    Element Tint(engine::Color color) const;
    /// Of a text's lines.
    Element TextAlign(engine::Align align) const;

    // Its own size; without any of these it is that of its contents. A part may be engine::kAuto.

    Element Size(float width, float height) const;
    Element Size(float side) const { return Size(side, side); }
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinSize(float width, float height = engine::kAuto) const;
    Element MaxSize(float width, float height = engine::kAuto) const;

    // Its place

    /// Takes a share of the spare length of its row or column.
    Element Grow(float weight = 1.0f) const;
    /// Where it goes in the room that its parent gives it.
    Element AlignSelf(engine::Align horizontal, engine::Align vertical = engine::Align::Center) const;
    /// Leaves the layout and keeps to a point of the parent (engine::anchor), as a badge does.
    Element Pin(engine::Vec2 point, engine::Vec2 offset = engine::Vec2(0.0f)) const;
    /// Leaves the layout and covers the parent.
    Element Fill(engine::Insets margins = {}) const;

    // How a row, column, grid or list arranges its children; these throw on anything else.

    Element Pad(engine::Insets padding) const;
    Element Gap(float gap) const;
    /// Along the line; Stretch spreads them out.
    Element Justify(engine::Align justify) const;
    /// Across the line.
    Element AlignItems(engine::Align align) const;

private:
    void Append(const Element& child) const;
    void Append(const Elements& children) const;
    engine::Node& Inside() const;

    engine::Node* _node;
};

} // namespace brumvale::kit
