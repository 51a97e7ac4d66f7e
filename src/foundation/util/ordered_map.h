#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace brumvale {

/// A map that is walked in the order in which its keys were first added. References and iterators stay valid
/// until their own entry is erased. A map with string keys can be searched by string_view.
template <class Key, class Value>
class OrderedMap {
    using Entries = std::list<std::pair<const Key, Value>>;

public:
    using value_type = typename Entries::value_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { SetAll(entries); }
    OrderedMap(const OrderedMap& other) { SetAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator find(const auto& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const auto& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The value under the key, or null.
    Value* TryGet(const auto& key) { return ValueOrNull(find(key), end()); }
    const Value* TryGet(const auto& key) const { return ValueOrNull(find(key), end()); }

    /// A copy of the value under the key, or the fallback.
    Value GetOr(const auto& key, Value fallback = {}) const {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    /// Throws when the key is absent.
    Value& at(const auto& key) { return Required(TryGet(key)); }
    const Value& at(const auto& key) const { return Required(TryGet(key)); }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// Appends an entry unless the key is present; the flag tells whether it did.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const iterator found = find(key); found != end()) {
            return {found, false};
        }
        const iterator added = _entries.emplace(end(), key, Value(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }

    /// A key that is present keeps its place.
    void insert_or_assign(const Key& key, Value value) {
        if (Value* present = TryGet(key)) {
            *present = std::move(value);
        } else {
            try_emplace(key, std::move(value));
        }
    }

    iterator erase(iterator position) {
        _index.erase(position->first);
        return _entries.erase(position);
    }

    bool erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) {
            return false;
        }
        erase(found);
        return true;
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    void SetAll(const auto& entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    static auto* ValueOrNull(auto position, auto end) {
        return position == end ? nullptr : &position->second;
    }

    static auto& Required(auto* value) {
        if (!value) {
            throw std::out_of_range("The key is not in the map");
        }
        return *value;
    }

    Entries _entries;
    std::map<Key, iterator, std::less<>> _index;
};

} // namespace brumvale
