#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/core/type_name.h"

#include <stdexcept>

namespace brumvale {

/// Base of a component T of which the scene has one: the first that was added to a node, or else one made on
/// first use, which builds what it needs in OnCreate. Once destroyed it is not made again, so a session reset
/// resets a singleton instead. A new scene starts without any. Main thread only.
template <class T>
class Singleton : public engine::Component {
public:
    /// Throws where TryInstance gives null.
    static T& Instance() {
        T* instance = TryInstance();
        if (!instance) {
            throw std::logic_error("There is no " + TypeName(typeid(T)));
        }
        return *instance;
    }

    /// Null without a scene, and (with a warning) once the instance is gone or the scene is closing.
    static T* TryInstance() {
        if (Existing() || !engine::Scene::Exists()) {
            return Existing();
        }
        const std::string name = TypeName(typeid(T));
        if (engine::Scene::Current().quitting() || engine::Scene::Find<Slot>()) {
            engine::LogWarning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create "
                "again - returning null.",
                name);
            return nullptr;
        }
        engine::LogInfo("[Singleton] An instance of {} is created for the life of the scene", name);
        return &engine::Node::Create("(singleton) " + name).Add<T>();
    }

    /// Never makes one: this is what OnDisable, OnDestroy and destructors use.
    static T* Existing() {
        const Slot* slot = engine::Scene::Find<Slot>();
        return slot ? static_cast<T*>(slot->instance.get()) : nullptr;
    }

    static T& PreInstantiate() { return Instance(); }

protected:
    Singleton() {
        if (!engine::Scene::Find<Slot>()) {
            engine::Scene::Get<Slot>().instance = this;
        } else if (Existing()) {
            engine::LogError("[Singleton] Something went really wrong  - there should never be more than 1 "
                             "singleton! Reopening the scene might fix it.");
        }
    }

private:
    struct Slot : engine::System {
        engine::Handle<Singleton> instance;
    };
};

} // namespace brumvale
