#pragma once

#include "artgen/pictures/solid/mesh.h"

namespace brumvale::artgen {

/// The pattern called `name` ("bricks", "tiles", ...); null for "plain". Throws for an unknown name.
SurfacePattern FindPattern(const std::string& name);

/// A smooth random value from -1 to 1 that changes about once per unit.
float Noise(glm::vec2 point);

} // namespace brumvale::artgen
