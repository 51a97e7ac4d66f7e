#pragma once

#include "foundation/core/cache.h"
#include "ui/facade/templates_list.h"

#include <optional>

namespace brumvale {

/// The rows of a window's list: components with a Build(), reused from one opening to the next.
template <class Row>
class RowPool {
public:
    /// Rows are shown in `list`, and wait below the window while they are spare.
    void Attach(engine::Node& window, engine::Node& list) {
        engine::Node* holder = &CreateCacheContainer(window);
        _cache.emplace([holder]() -> Row& { return TemplatesList::Instantiate<Row>(*holder); }, holder);
        _list = list;
    }

    /// One more at the end of the list. It still holds what it showed last time.
    Row& Append(std::string name) {
        Row& row = _cache->GetFromCache();
        row.node().SetName(std::move(name));
        row.node().SetParent(_list.get());
        return row;
    }

    void Remove(Row& row) { _cache->ReturnToCache(row); }
    void Clear() { _cache->ReturnToCacheAll(); }
    /// In the order in which they are shown.
    std::vector<Row*> Rows() const { return _cache->ActiveItems(); }
    engine::Node& list() const { return *_list; }

private:
    std::optional<Cache<Row>> _cache;
    engine::Handle<engine::Node> _list;
};

} // namespace brumvale
