/*
 * Shares out the visual updates of plants and buildings, one of each per tick, from two separate
 * rotas. The shared manager hangs on a scene system and is made when first asked for. Entries are
 * weak, so each turn locks its object first, and one that has gone is removed at that point.
 */
#include "field/grow_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/object/game_field_object.h"

namespace brumvale {
namespace {

struct SharedGrowManager : engine::System {
    std::shared_ptr<GrowManager> manager;
};

} // namespace

GrowManager& GrowManager::instance() {
    std::shared_ptr<GrowManager>& manager = engine::Scene::Get<SharedGrowManager>().manager;
    if (!manager) {
        manager = std::make_shared<GrowManager>();
    }
    return *manager;
}

void GrowManager::setInstance(std::shared_ptr<GrowManager> manager) {
    engine::Scene::Get<SharedGrowManager>().manager = std::move(manager);
}

void GrowManager::update() {
    if (!_initialized) {
        return;
    }
    if (!_objects.empty()) {
        UpdateNextPlant();
    }
    if (!_buildings.empty()) {
        UpdateNextBuilding();
    }
}

// The turn passes on before the update runs. An entry whose object is gone or has no growth data
// leaves the rota here.
void GrowManager::UpdateNextPlant() {
    const Rota::Entry entry = _objects.Current();
    _objects.Advance();
    const GameFieldObjectPtr plant = entry.lock();
    if (const GameFieldObjectGrowDataPtr growth = plant ? plant->growData() : nullptr) {
        growth->updateVisualState();
    } else {
        _objects.Remove(entry);
    }
}

void GrowManager::UpdateNextBuilding() {
    const Rota::Entry entry = _buildings.Current();
    const GameFieldObjectPtr building = entry.lock();
    bool keep = false;
    // One that fails is dropped, or it would hold up all the others at every tick.
    engine::Guarded([&] {
        keep = building && building->buildingData() && building->buildingData()->updateVisualState();
    });
    // After a removal the turn is not advanced, because the next building slides into the freed
    // place: in [a, b, c] with b at rest, position 1 then holds c.
    if (keep) {
        _buildings.Advance();
    } else {
        // Not by position: an upgrade that has just ended has changed the list already.
        _buildings.Remove(entry);
    }
}

void GrowManager::Rota::Add(const Entry& entry) {
    if (_members.insert(entry).second) {
        _entries.push_back(entry);
    }
}

// Ownership is compared, not the pointer, so an entry still matches after its object has died.
// Pass a copy, not a reference into the list, since erasing shifts the elements while they are
// being compared.
void GrowManager::Rota::Remove(const Entry& entry) {
    if (_members.erase(entry) > 0) {
        std::erase_if(_entries, [&](const Entry& each) {
            return !each.owner_before(entry) && !entry.owner_before(each);
        });
    }
}

// Advancing and removing may leave the position past the end; it wraps to 0 only here.
GrowManager::Rota::Entry GrowManager::Rota::Current() {
    if (_position >= _entries.size()) {
        _position = 0;
    }
    return _entries[_position];
}

} // namespace brumvale
