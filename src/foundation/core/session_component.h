#pragma once

#include "engine/scene/scene.h"
#include "foundation/core/type_name.h"

namespace brumvale {

/// Base of a component T of which a game session has one, on a node of its own. It is made on first use;
/// the session reset calls `setInstance(nullptr)`, and the next use makes a fresh one.
template <class T>
class SessionComponent : public engine::Component {
public:
    static T& instance() {
        if (!Existing()) {
            setInstance(&engine::Node::Create(TypeName(typeid(T))).Add<T>());
        }
        return *engine::Scene::Get<Slot>().instance;
    }

    /// Never makes one: this is what destructors use.
    static T* Existing() {
        const Slot* slot = engine::Scene::Find<Slot>();
        return slot && slot->instance && !slot->instance->node().destroyed() ? slot->instance.get() : nullptr;
    }

    /// Destroys the current one.
    static void setInstance(T* instance) {
        if (T* current = Existing(); current && current != instance) {
            current->node().Destroy();
        }
        engine::Scene::Get<Slot>().instance = instance;
    }

private:
    struct Slot : engine::System {
        engine::Handle<T> instance;
    };
};

} // namespace brumvale
