#pragma once

#include <cairo.h>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "artgen/pictures/language/value.h"

namespace brumvale::artgen {

/// A rectangle of values, row by row from the top.
template <class Cell>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    explicit Grid(glm::ivec2 size, Cell fill = Cell{})
        : width(size.x), height(size.y), cells(static_cast<std::size_t>(size.x) * size.y, fill) {}

    glm::ivec2 size() const { return {width, height}; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

/// Pixels as Cairo keeps them: premultiplied ARGB.
using Bitmap = Grid<std::uint32_t>;
using Mask = Grid<float>;

/// A bitmap and where its top-left corner lies.
struct PlacedBitmap {
    Bitmap bitmap;
    glm::ivec2 corner{0};
};

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A Cairo context that draws into `bitmap`, which must outlive it.
Context DrawInto(Bitmap& bitmap);
/// Makes `bitmap`, with its corner at `corner`, the context's source.
void SetSource(cairo_t* context, const Bitmap& bitmap, glm::vec2 corner = {});

std::uint32_t Pack(glm::vec4 premultiplied);
glm::vec4 Unpack(std::uint32_t pixel);
glm::vec4 Premultiply(Color color);

Mask AlphaOf(const Bitmap& bitmap);
Bitmap Colorize(const Mask& mask, Color color);
/// A near-Gaussian blur that reaches about `radius` pixels.
void Blur(Mask& mask, float radius);
void Blur(Bitmap& bitmap, float radius);
/// The mask grown by `radius` pixels all round.
Mask Grow(const Mask& mask, float radius);
/// The bitmap without its transparent margins; one pixel is left of an empty one.
PlacedBitmap Trim(const PlacedBitmap& placed);

/// Writes a straight-alpha PNG, favouring speed over size.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace brumvale::artgen
