#pragma once

#include "artgen/pictures/language/value.h"

namespace brumvale::artgen {

/// Applies a built-in function or operator to a list of operands.
Value CallFunction(const std::string& name, const Value& operands, Random& random);

/// A lighter and warmer (amount above 0) or darker and richer (below 0) shade of `color`.
Color Shade(Color color, float amount);

} // namespace brumvale::artgen
