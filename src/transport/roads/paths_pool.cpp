/*
 * Runs path searches one at a time from the back of a queue and hands each result to the callbacks
 * filed under the same path id. findPath answers from the cache or queues a search, update steps
 * or finishes the newest one, and Deliver caches the path and answers. The id ties the queue, the
 * cache and the waiting lists together. Callbacks may call back into the pool, which is why its
 * state is settled before they run.
 */
#include "transport/roads/paths_pool.h"

#include "engine/core/log.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"

#include <algorithm>
#include <utility>

namespace brumvale {

namespace {

bool HasBothEnds(const PathFinder& finder) {
    return finder.startRoad()->gameFieldObject() && finder.finishRoad()->gameFieldObject();
}

/// A caller that throws must not leave the others waiting for ever.
void Answer(const PathsPool::PathCallback& callback, const PathPtr& path) {
    engine::Guarded([&] { callback(path); });
}

} // namespace

std::string PathsPool::getPathId(const GameFieldObject& startRoad, const GameFieldObject& finishRoad,
                                 int length, bool reverse) {
    // The limit is normalised first, so 0, 45 and 30 all become 30 and share one search and one
    // cache entry.
    return fmt::format("{}-{}-{}-{}", PathFinder::getRoadId(startRoad), PathFinder::getRoadId(finishRoad),
                       PathFinder::checkCorrectPathLength(length), reverse ? "True" : "False");
}

void PathsPool::findPath(GameField* field, const GameFieldObject& startRoad,
                         const GameFieldObject& finishRoad, PathCallback callback, int maxPathLength,
                         bool fromFinish) {
    const auto cached = _cache.find(getPathId(startRoad, finishRoad, maxPathLength, fromFinish));
    if (cached != _cache.end()) {
        callback(PathPtr(cached->second)); // A copy, as the caller may reset the pool.
        return;
    }
    const std::string key = addPathFinder(field, startRoad, finishRoad, maxPathLength, fromFinish);
    // Without a callback the search still runs, and a path it finds goes into the cache.
    if (callback) {
        _callbacks[key].push_back(std::move(callback));
    }
}

std::string PathsPool::addPathFinder(GameField* field, const GameFieldObject& startRoad,
                                     const GameFieldObject& finishRoad, int maxLength, bool fromFinish) {
    std::string key = getPathId(startRoad, finishRoad, maxLength, fromFinish);
    if (std::ranges::find(_pathFindQueue, key, &Search::key) == _pathFindQueue.end()) {
        _pathFindQueue.push_back(
            {key, std::make_unique<PathFinder>(field, startRoad.roadData(), finishRoad.roadData(), maxLength,
                                               fromFinish)});
    }
    return key;
}

void PathsPool::update() {
    if (_pathFindQueue.empty()) {
        return;
    }
    if (PathFinder& finder = *_pathFindQueue.back().finder; !finder.finished()) {
        try {
            finder.loop();
        } catch (const std::exception& error) {
            engine::LogWarning("pathFinder.loop() exception {}", error.what());
        }
        return;
    }
    // The search leaves the queue before delivery, because a callback may queue another search or
    // reset the pool and so change the vector.
    Search search = std::move(_pathFindQueue.back());
    _pathFindQueue.pop_back();
    Deliver(std::move(search));
}

void PathsPool::Deliver(Search search) {
    const PathPtr path =
        search.finder->found() && HasBothEnds(*search.finder) ? search.finder->getPath() : nullptr;
    // A missing path is not remembered, so the next request for it searches again.
    if (path) {
        _cache[search.key] = path;
    }
    // Taking the list out of the map lets a callback wait for the same id again without touching
    // the list being walked.
    if (const auto waiting = _callbacks.extract(search.key)) {
        std::for_each(waiting.mapped().rbegin(), waiting.mapped().rend(),
                      [&](const PathCallback& callback) { Answer(callback, path); });
    }
}

void PathsPool::reset() {
    // Both are emptied first, since addPathFinder fills the same queue again.
    const std::vector<Search> oldQueue = std::exchange(_pathFindQueue, {});
    Waiting abandoned = std::exchange(_callbacks, {});
    _cache.clear();
    // Walking from the newest turns a queue of A, B, C into C, B, A, so A is stepped first
    // afterwards.
    for (auto search = oldQueue.rbegin(); search != oldQueue.rend(); ++search) {
        const PathFinder& old = *search->finder;
        if (HasBothEnds(old)) {
            const std::string key =
                addPathFinder(old.field(), *old.startRoad()->gameFieldObject(),
                              *old.finishRoad()->gameFieldObject(), old.maxPathLength(), old.fromFinish());
            _callbacks.insert(abandoned.extract(key));
        }
    }
    for (const auto& [key, callbacks] : abandoned) {
        for (const PathCallback& callback : callbacks) {
            Answer(callback, nullptr);
        }
    }
}

void PathsPool::destroy() {
    _pathFindQueue.clear();
    _cache.clear();
    _callbacks.clear();
}

} // namespace brumvale
