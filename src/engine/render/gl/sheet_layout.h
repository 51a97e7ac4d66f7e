#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace brumvale::engine {

/// Where the atlas pages, and a half-size copy of each, lie in the one large texture that holds them all.
/// With a single plain texture a batch can span pages and sizes, and a software rasteriser reads it about a
/// quarter faster than an array texture with mipmaps.
class SheetLayout {
public:
    /// In pixels from the top left.
    struct Place {
        int x = 0;
        int y = 0;
        /// How many of the picture's rows there is room for.
        int rows = 0;
    };

    /// Takes how far down each page has pictures. Throws when they do not fit into a texture of that side.
    SheetLayout(std::span<const int> rowsInUse, int maxSide);

    int width() const { return _width; }
    int height() const { return _height; }
    const Place& PlaceOf(int page, bool halfSize) const { return (halfSize ? _halves : _pages).at(page); }
    /// From a page's texture coordinates to the sheet's.
    Affine UvMap(int page, bool halfSize) const;

private:
    void Arrange(const std::vector<int>& rows, int columns);

    int _width = 0;
    int _height = 0;
    std::vector<Place> _pages;
    std::vector<Place> _halves;
};

} // namespace brumvale::engine
