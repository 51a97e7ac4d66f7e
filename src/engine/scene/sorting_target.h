#pragma once

#include <cstdint>
#include <vector>

namespace brumvale::engine {

/// A number of the draw order, where the numbering writes it. DrawOrderWalk keeps a table of where its
/// numbers go and writes through it without asking anyone, so the owner calls Forget when the target is about
/// to go, or when what is listed with it changes (SortingTargets::Add); the walk lists anew, before it
/// numbers again, whatever listed it.
class SortingTarget {
public:
    std::int32_t value() const { return _value; }
    void Set(std::int32_t value) { _value = value; }

    void Forget();

private:
    friend class SortingTargets;

    std::int32_t _value = 0;
    /// Listed since it was last forgotten: only then has Forget anything to tell.
    bool _listed = false;
};

/// Where one number of the draw order goes: `mirror` is given the same number, and is a spare place of the
/// walk's own when nothing is mirrored.
struct SortingPlace {
    std::int32_t* number;
    std::int32_t* mirror;
};

/// What a component lists, front to back, for the numbering (Component::ListSortingTargets).
class SortingTargets {
public:
    SortingTargets(std::vector<SortingPlace>& places, std::int32_t& spare)
        : _places(places), _spare(&spare) {}

    /// The next number goes to `target`, and to `mirror` too if there is one.
    void Add(SortingTarget& target, SortingTarget* mirror = nullptr) {
        target._listed = true;
        if (mirror) {
            mirror->_listed = true;
        }
        _places.push_back({&target._value, mirror ? &mirror->_value : _spare});
    }

private:
    std::vector<SortingPlace>& _places;
    std::int32_t* _spare;
};

} // namespace brumvale::engine
