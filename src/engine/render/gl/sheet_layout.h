#pragma once

#include "engine/core/math.h"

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
        int side = 0;
    };

    /// Throws when the pages do not fit into a texture of that side.
    SheetLayout(int pageCount, int maxSide);

    int width() const;
    int height() const;
    Place PlaceOf(int page, bool halfSize) const;
    /// From a page's texture coordinates to the sheet's.
    Affine UvMap(int page, bool halfSize) const;

private:
    // The sheet is made of columns of bands. A page takes two bands; two half-size copies share one.
    int _pageCount;
    int _columns = 1;
    int _bandsPerColumn;
};

} // namespace brumvale::engine
