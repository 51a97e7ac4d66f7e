#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/core/type_name.h"
#include "foundation/util/collections_utils.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace brumvale {

/// A pooled element that wants to know when it goes back.
class IReturnToCacheHandler {
public:
    virtual ~IReturnToCacheHandler() = default;
    virtual void OnReturnToCache() = 0;
};

/// An inactive child of `parent` under which returned elements disappear.
inline engine::Node& CreateCacheContainer(engine::Node& parent) {
    engine::Node& container = parent.AddChild("Cache");
    container.SetActive(false);
    return container;
}

/// A pool of elements made from one template, so that a list or an effect reuses those of the last time. T is
/// a component, or engine::Node itself. The scene owns the elements; one that it destroys is passed over.
template <class T>
class Cache {
public:
    /// Builds a new element at the top of the scene.
    using Template = std::function<T&()>;

    /// Returned elements move under `container`; without one they stay where they are.
    Cache(Template build, engine::Node* container)
        : _template(std::move(build)), _cacheContainer(container) {}
    /// For a component that builds its own subtree: each element is a new node with a T on it.
    explicit Cache(engine::Node* container)
        : Cache([]() -> T& { return engine::Node::Create(TypeName(typeid(T))).Add<T>(); }, container) {}

    /// The element returned last, or a new one. The caller places and shows it.
    T& GetFromCache() {
        T* item = nullptr;
        while (!item && !_cachedItems.empty()) {
            item = IsAlive(_cachedItems.back()) ? _cachedItems.back().get() : nullptr;
            _cachedItems.pop_back();
        }
        if (!item) {
            item = &_template();
            NewItemCreated.Emit(*item);
        }
        _activeItems.emplace_back(item);
        return *item;
    }

    /// Makes a new element ahead of need, for a later GetFromCache to hand out.
    void MakeAhead() {
        T& item = _template();
        NewItemCreated.Emit(item);
        if (_cacheContainer && NodeOf(item).parent() != _cacheContainer.get()) {
            NodeOf(item).SetParent(_cacheContainer.get());
        }
        _cachedItems.emplace_back(item);
    }

    /// Ignores an element that is not handed out.
    void ReturnToCache(T& item) {
        if (!CollectionsUtils::RemoveFirst(_activeItems, &item)) {
            return;
        }
        _cachedItems.emplace_back(item);
        if (_cacheContainer) {
            NodeOf(item).SetParent(_cacheContainer.get());
        }
        if constexpr (!std::is_same_v<T, engine::Node>) {
            if (auto* handler = dynamic_cast<IReturnToCacheHandler*>(&item)) {
                handler->OnReturnToCache();
            }
        }
        ReturnedToCache.Emit(item);
    }

    void ReturnToCacheAll() {
        for (T* item : ActiveItems()) {
            ReturnToCache(*item);
        }
        std::erase(_activeItems, nullptr);
    }

    /// A copy, in hand-out order.
    std::vector<T*> ActiveItems() const {
        std::vector<T*> items;
        for (const engine::Handle<T>& item : _activeItems) {
            if (item) {
                items.push_back(item.get());
            }
        }
        return items;
    }

    engine::Signal<T&> NewItemCreated;
    engine::Signal<T&> ReturnedToCache;

private:
    static engine::Node& NodeOf(T& item) {
        if constexpr (std::is_same_v<T, engine::Node>) {
            return item;
        } else {
            return item.node();
        }
    }

    static bool IsAlive(const engine::Handle<T>& item) { return item && !NodeOf(*item).destroyed(); }

    Template _template;
    engine::Handle<engine::Node> _cacheContainer;
    std::vector<engine::Handle<T>> _cachedItems;
    std::vector<engine::Handle<T>> _activeItems;
};

/// One pool for each template, all parking their elements under one container.
class CacheMulti {
public:
    explicit CacheMulti(engine::Node* cacheContainer) : _cacheContainer(cacheContainer) {}

    /// The pool of a template that is a plain function.
    template <class T>
    Cache<T>& Pool(T& (*build)()) {
        return PoolFor<T>(reinterpret_cast<std::uintptr_t>(build), build);
    }

    /// The pool of a template that is known by a name; the first `build` given for the name is the one kept.
    template <class T>
    Cache<T>& Pool(const std::string& name, typename Cache<T>::Template build) {
        return PoolFor<T>(name, std::move(build));
    }

    template <class T>
    T& GetFromCache(T& (*build)()) {
        return Pool(build).GetFromCache();
    }

    template <class T>
    void ReturnToCache(T& (*build)(), T& item) {
        Pool(build).ReturnToCache(item);
    }

    template <class T>
    void ReturnToCacheAll(T& (*build)()) {
        Pool(build).ReturnToCacheAll();
    }

private:
    using TemplateId = std::variant<std::uintptr_t, std::string>;

    template <class T>
    Cache<T>& PoolFor(const TemplateId& id, typename Cache<T>::Template build) {
        std::shared_ptr<void>& pool = _caches[{std::type_index(typeid(T)), id}];
        if (!pool) {
            pool = std::make_shared<Cache<T>>(std::move(build), _cacheContainer.get());
        }
        return *static_cast<Cache<T>*>(pool.get());
    }

    engine::Handle<engine::Node> _cacheContainer;
    std::map<std::pair<std::type_index, TemplateId>, std::shared_ptr<void>> _caches;
};

} // namespace brumvale
