#pragma once

#include "engine/scene/node.h"
#include "foundation/core/type_name.h"

namespace brumvale {

/// Makes interface elements. Each element's class is its own template: a component that builds its subtree in
/// a public `Build()`, or else in OnCreate.
class TemplatesList {
public:
    /// A new node, named after the class, as the last child of `parent`.
    template <class T>
    static T& Instantiate(engine::Node& parent) {
        T& element = parent.AddChild(TypeName(typeid(T))).template Add<T>();
        if constexpr (requires { element.Build(); }) {
            element.Build();
        }
        return element;
    }
};

} // namespace brumvale
