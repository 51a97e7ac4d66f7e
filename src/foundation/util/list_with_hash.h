#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brumvale {

/// A record that carries its own id.
template <class V, class K>
concept IObjectWithId = requires(const V& item) {
    { item.Id() } -> std::convertible_to<K>;
};

/// Records in insertion order, with an index by their own ids.
template <class K, class V>
class ListWithHash {
public:
    using Item = std::shared_ptr<V>;
    using Pair = std::pair<K, Item>;

    void Add(Item item) {
        const K id = IdOf(item, "Can not add null item");
        if (!_dictionary.emplace(id, item).second) {
            throw std::invalid_argument("Item with same id already exists");
        }
        _list.push_back(std::move(item));
    }

    /// Replaces an item with that id; the new one goes to the end.
    void Add(const K& key, Item value) {
        if (IdOf(value, "Can not add null item") != key) {
            throw std::invalid_argument("Item id and key are different");
        }
        Remove(key);
        Add(std::move(value));
    }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// Returns whether the list held the item.
    bool Remove(const Item& item) {
        const K id = IdOf(item, "Can not remove null item");
        return Contains(item) && Remove(id);
    }

    bool Remove(const K& key) {
        const auto entry = _dictionary.extract(key);
        return entry && std::erase(_list, entry.mapped()) > 0;
    }

    void Clear() {
        _list.clear();
        _dictionary.clear();
    }

    bool ContainsKey(const K& key) const { return _dictionary.contains(key); }
    bool Contains(const Item& item) const { return std::find(begin(), end(), item) != end(); }
    /// Null when the id is absent.
    Item TryGetValue(const K& key) const { return ContainsKey(key) ? (*this)[key] : nullptr; }
    /// Throws when the id is absent.
    const Item& operator[](const K& key) const { return _dictionary.at(key); }
    int Count() const { return static_cast<int>(_list.size()); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Item& item : _list) {
            keys.push_back(item->Id());
        }
        return keys;
    }
    const std::vector<Item>& Values() const { return _list; }
    std::vector<Pair> Pairs() const {
        std::vector<Pair> pairs;
        for (const Item& item : _list) {
            pairs.emplace_back(item->Id(), item);
        }
        return pairs;
    }

    /// Writes the items from `index` on; throws when they do not fit.
    void CopyTo(std::span<Item> array, std::size_t index) const {
        if (index > array.size() || array.size() - index < _list.size()) {
            throw std::out_of_range("The items do not fit into the array");
        }
        std::ranges::copy(_list, array.subspan(index).begin());
    }

    bool IsReadOnly() const { return false; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    static K IdOf(const Item& item, const char* errorIfNull) {
        static_assert(IObjectWithId<V, K>);
        if (!item) {
            throw std::invalid_argument(errorIfNull);
        }
        return item->Id();
    }

    std::vector<Item> _list;
    std::map<K, Item> _dictionary;
};

} // namespace brumvale
