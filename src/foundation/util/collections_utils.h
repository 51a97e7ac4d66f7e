#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

/// Small operations on standard sequence containers.
namespace brumvale::CollectionsUtils {

/// Removes and returns the first element; throws when there is none.
template <class List>
typename List::value_type Shift(List& list) {
    if (list.empty()) {
        throw std::out_of_range("The list is empty");
    }
    typename List::value_type first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

template <class List>
typename List::value_type RemoveFirstAndReturn(List& list) {
    return Shift(list);
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The position of the first element equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

/// Removes the first element equal to `value`; returns whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

/// An index below `count` from the engine's random numbers; throws when `count` is 0.
std::size_t RandomIndex(std::size_t count);

/// An element chosen uniformly; throws when there is none.
template <class Array>
auto Random(const Array& array) {
    return array[RandomIndex(std::size(array))];
}

} // namespace brumvale::CollectionsUtils
