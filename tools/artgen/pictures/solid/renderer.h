#pragma once

#include "artgen/pictures/solid/raster.h"

namespace brumvale::artgen {

/// Which parts of a model a picture shows.
enum class Layer {
    /// The model at rest.
    Whole,
    /// The model without its moving parts.
    Body,
    /// One frame of the moving parts, where the body does not hide them.
    Frame,
    /// The glow of the parts that are lit at night.
    Lights,
};

struct RenderOptions {
    /// Pixels per logical pixel.
    float scale = 2;
    bool groundShadow = true;
    Layer layer = Layer::Whole;
    int frame = 0;
};

/// Draws a model in the field's projection. The result's corner is in pixels from the model's origin.
PlacedBitmap Render(const Mesh& mesh, const RenderOptions& options);

/// The box that the model at rest covers on the screen, in logical pixels from its origin.
Extent ScreenExtent(const Mesh& mesh);

} // namespace brumvale::artgen
