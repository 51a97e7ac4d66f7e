#pragma once

#include "foundation/core/cache.h"
#include "foundation/core/singleton.h"

#include <optional>

namespace brumvale {

/// The inactive corner of the scene where the nodes of removed display objects, and pooled field elements,
/// wait to be used again.
class GarbageCollector : public Singleton<GarbageCollector> {
public:
    void OnCreate() override {
        _inactiveGarbage = node().AddChild("inactive");
        _inactiveGarbage->SetActive(false);
        _cache.emplace(_inactiveGarbage.get());
    }

    void MoveToGarbage(engine::Node& garbage) {
        garbage.SetParent(_inactiveGarbage.get(), engine::Keep::WorldPlacement);
    }

    CacheMulti& GetCache() { return _cache.value(); }

private:
    engine::Handle<engine::Node> _inactiveGarbage;
    std::optional<CacheMulti> _cache;
};

} // namespace brumvale
