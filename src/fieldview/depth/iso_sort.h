#pragma once

#include "field/fwd.h"

namespace brumvale {

/// Orders a field's objects so that nearer ones cover farther ones.
class IsoSort {
public:
    explicit IsoSort(const GameField& field) : _field(field) {}

    /// The standing objects go back to front, and the flat ones after them in the order they were added. The
    /// display tree is not touched when it is in that order already.
    void render() const;

private:
    const GameField& _field;
};

} // namespace brumvale
