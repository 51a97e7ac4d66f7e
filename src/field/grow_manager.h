#pragma once

#include "field/fwd.h"

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

namespace brumvale {

/// Advances the plants and buildings of one field, one of each in a tick and by turns, so that a tick costs
/// the same on any farm. It does not keep them alive.
class GrowManager {
public:
    /// The one for the player's own field, made on first use. A visit has one of its own.
    static GrowManager& instance();
    /// Null drops it, so that the next session starts afresh.
    static void setInstance(std::shared_ptr<GrowManager> manager);

    /// Until this is called, `update` does nothing.
    void onGameInitialized() { _initialized = true; }
    void update();

    /// Registering an object again, or unregistering one that is not there, changes nothing.
    void registerGrowingObject(const GameFieldObjectPtr& object) { _objects.Add(object); }
    void unregisterGrowingObject(const GameFieldObjectPtr& object) { _objects.Remove(object); }
    /// A building drops out by itself when it comes to rest: register it again with its next operation.
    void registerBuilding(const GameFieldObjectPtr& object) { _buildings.Add(object); }
    void unregisterBuilding(const GameFieldObjectPtr& object) { _buildings.Remove(object); }

    /// Where an object is placed or taken away. The game shows no dust, so both do nothing.
    void addDustParticles(const GameFieldObjectPtr&, int /*count*/) {}
    void addDustParticleFromPoint(double /*x*/, double /*y*/) {}

private:
    /// Objects in the order they came, each once, and whose turn it is.
    class Rota {
    public:
        using Entry = std::weak_ptr<GameFieldObject>;

        bool empty() const { return _entries.empty(); }
        void Add(const Entry& entry);
        void Remove(const Entry& entry);
        /// The rota must not be empty.
        Entry Current();
        void Advance() { ++_position; }

    private:
        std::vector<Entry> _entries;
        std::set<Entry, std::owner_less<>> _members;
        std::size_t _position = 0;
    };

    void UpdateNextPlant();
    void UpdateNextBuilding();

    bool _initialized = false;
    Rota _objects;
    Rota _buildings;
};

} // namespace brumvale
