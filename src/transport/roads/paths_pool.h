#pragma once

#include "engine/core/delegate.h"
#include "transport/roads/path_finder.h"

#include <map>

namespace brumvale {

/// Spreads path searches over the frames and remembers what they found until the roads change. One search
/// answers everybody who asks for the same path while it runs.
class PathsPool {
public:
    /// Gets null when there is no path. It may ask the pool for another, or reset it.
    using PathCallback = engine::Delegate<const PathPtr&>;

    /// Both objects must be roads. A remembered path is handed over at once.
    void findPath(GameField* field, const GameFieldObject& startRoad, const GameFieldObject& finishRoad,
                  PathCallback callback, int maxPathLength, bool fromFinish);
    /// Such as "-4:28-2:6-30-False".
    static std::string getPathId(const GameFieldObject& startRoad, const GameFieldObject& finishRoad,
                                 int length, bool reverse);

    /// Takes one step of the newest search, or delivers it.
    void update();
    /// Forgets the paths and starts every search again; those that have lost an end answer null.
    void reset();
    /// Drops everything without answering.
    void destroy();

private:
    struct Search {
        /// The path id at the time of asking, under which its callers wait.
        std::string key;
        std::unique_ptr<PathFinder> finder;
    };
    using Waiting = std::map<std::string, std::vector<PathCallback>>;

    /// Queues a search unless there is one for that path, and returns the path's id.
    std::string addPathFinder(GameField* field, const GameFieldObject& startRoad,
                              const GameFieldObject& finishRoad, int maxLength, bool fromFinish);
    void Deliver(Search search);

    std::vector<Search> _pathFindQueue;
    std::map<std::string, PathPtr> _cache;
    Waiting _callbacks;
};

} // namespace brumvale
