#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace brumvale::engine {

class Node;

/// The children of a node, in sibling order. Putting one first costs as little as putting one last, since
/// a display list keeps its frontmost object there and a big field adds thousands of them one by one; an
/// insertion or removal inside moves only the shorter side.
class ChildList {
public:
    using value_type = Node*;
    using const_iterator = Node* const*;

    const_iterator begin() const { return _slots.data() + _first; }
    const_iterator end() const { return _slots.data() + _slots.size(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }
    std::size_t size() const { return _slots.size() - _first; }
    bool empty() const { return size() == 0; }
    Node* operator[](std::size_t index) const { return begin()[index]; }
    Node* at(std::size_t index) const {
        if (index >= size()) {
            throw std::out_of_range("No child at that index");
        }
        return (*this)[index];
    }
    Node* front() const { return at(0); }
    Node* back() const { return at(size() - 1); }
    operator std::span<Node* const>() const { return {begin(), size()}; }
    bool operator==(std::span<Node* const> other) const { return std::ranges::equal(*this, other); }

    /// Looks in from both ends at once, so that the first and the last are found at once; the size when
    /// absent.
    std::size_t IndexOf(const Node* node) const {
        const std::size_t count = size();
        for (std::size_t front = 0, back = count; front < back; ++front) {
            if ((*this)[front] == node) {
                return front;
            }
            if ((*this)[--back] == node) {
                return back;
            }
        }
        return count;
    }

    void push_back(Node* node) { _slots.push_back(node); }

    void insert(std::size_t index, Node* node) {
        if (index >= size() - index) {
            _slots.insert(_slots.begin() + static_cast<std::ptrdiff_t>(_first + index), node);
            return;
        }
        if (_first == 0) {
            MakeRoomInFront();
        }
        Node** const first = Slots() - 1;
        std::move(first + 1, first + 1 + index, first);
        first[index] = node;
        --_first;
    }

    void erase(std::size_t index) {
        if (index >= size() - 1 - index) {
            _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(_first + index));
        } else {
            Node** const first = Slots();
            std::move_backward(first, first + index, first + index + 1);
            *first = nullptr;
            ++_first;
        }
        if (empty()) {
            _slots.clear();
            _first = 0;
        }
    }

    /// Keeps the order of the rest.
    template <class Test>
    void erase_if(Test test) {
        _slots.erase(std::remove_if(_slots.begin() + static_cast<std::ptrdiff_t>(_first), _slots.end(), test),
                     _slots.end());
    }

    void append(std::span<Node* const> nodes) { _slots.insert(_slots.end(), nodes.begin(), nodes.end()); }

    /// A copy to walk while the children change.
    std::vector<Node*> Copy() const { return {begin(), end()}; }

private:
    /// As much room as there are children, so that putting them first one by one stays cheap.
    void MakeRoomInFront() {
        constexpr std::size_t kLeastRoom = 4;
        const std::size_t room = std::max(size(), kLeastRoom);
        _slots.insert(_slots.begin(), room, nullptr);
        _first = room;
    }

    Node** Slots() { return _slots.data() + _first; }

    /// The children are from `_first` on; the slots before it are spare.
    std::vector<Node*> _slots;
    std::size_t _first = 0;
};

} // namespace brumvale::engine
