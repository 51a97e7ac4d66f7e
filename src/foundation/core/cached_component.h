#pragma once

#include "engine/scene/scene.h"

#include <stdexcept>
#include <unordered_map>

namespace brumvale {

/// Base of a component T that can be found by its node's id while it is enabled. A node has at most one.
/// A subclass that overrides OnEnable or OnDisable calls this class's too.
template <class T>
class CachedComponent : public engine::Component {
public:
    static T* GetCached(int nodeId) {
        Registry* registry = engine::Scene::Find<Registry>();
        return registry && registry->byNodeId.contains(nodeId) ? registry->byNodeId[nodeId] : nullptr;
    }

    void OnEnable() override {
        if (!engine::Scene::Get<Registry>().byNodeId.emplace(node().id(), static_cast<T*>(this)).second) {
            throw std::logic_error("\"" + node().name() + "\" has two components of one cached type");
        }
    }

    void OnDisable() override {
        if (GetCached(node().id()) == this) {
            engine::Scene::Get<Registry>().byNodeId.erase(node().id());
        }
    }

private:
    struct Registry : engine::System {
        std::unordered_map<int, T*> byNodeId;
    };
};

} // namespace brumvale
