#pragma once

#include "field/fwd.h"

namespace brumvale {

class DrawOrder;

/// Orders a field's objects so that nearer ones cover farther ones.
class IsoSort {
public:
    /// `kept` is the order of the field's last sort, which is brought up to date.
    IsoSort(const GameField& field, DrawOrder& kept) : _field(field), _kept(kept) {}

    /// The standing objects go back to front, and the flat ones after them in the order they were added. The
    /// display tree is not touched when it is in that order already.
    void render() const;

private:
    const GameField& _field;
    DrawOrder& _kept;
};

} // namespace brumvale
