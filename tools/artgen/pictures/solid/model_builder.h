#pragma once

#include "artgen/pictures/language/node.h"
#include "artgen/pictures/solid/mesh.h"

namespace brumvale::artgen {

/// Turns the solid parts among the children of `parent` into triangles.
Mesh BuildModel(const Node& parent);

} // namespace brumvale::artgen
