#pragma once

#include "engine/core/handle.h"
#include "engine/render/fwd.h"
#include "engine/render/pixels.h"

#include <functional>

namespace brumvale::engine {

/// A picture that can be drawn. Nothing reaches the graphics driver before it is first drawn, so making one
/// needs no display. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture : public Tracked, public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kPageSide = 2048;

    /// Transparent, to be filled by Update or Paint. It keeps no pixels of its own, so picking finds nothing
    /// solid on it. Throws when a side is not positive or too long.
    static TexturePtr Create(int width, int height);
    static TexturePtr FromPixels(Pixels pixels);
    /// From the bytes of a PNG or JPEG file; null when they are neither.
    static TexturePtr Decode(std::string_view bytes);
    /// Null when the file is missing or no picture.
    static TexturePtr Load(const std::string& file);
    /// A page of the atlas: its file is read when it is needed and no copy is kept. `rowsInUse` says, for
    /// every page of the atlas, how far down it has pictures; the rest takes no memory.
    static TexturePtr AtlasPage(std::string file, int page, std::vector<int> rowsInUse);
    /// A page of the atlas with pictures that only windows show. It is not among the pages that the start
    /// reads: the driver holds it, apart from them, only while something drawn reads it.
    static TexturePtr PageShownAlone(std::string file, int rowsInUse);

    ~Texture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return Vec2(_width, _height); }

    /// Overwrites the area whose top-left corner is (x, y); throws when it does not fit, and on a page. On a
    /// texture made by Create, the patch is kept only until the driver has it.
    void Update(int x, int y, const Pixels& patch);
    /// Replaces the picture by what `paint` draws now, in this texture's pixels with y up.
    void Paint(Color background, const std::function<void(Batcher&)>& paint);

    /// Whether the picture is solid at or close to that pixel, counted from the top left.
    bool IsSolidNear(int x, int y) const;

    bool isAtlasPage() const { return _page >= 0; }
    /// Whether it lies, with the other pages that the start reads, in the one texture that they share.
    bool sharesSheet() const { return isAtlasPage() && !_alone; }

private:
    friend class TextureStore;

    Texture(int width, int height);
    /// Finds the solid parts of a page from its file, a few rows at a time.
    void ReadSolidCells() const;
    /// Whether a page's file of that size can be shown; a bad file is logged, and the page is transparent.
    bool AcceptPageSize(int width, int height, bool failed) const;
    /// Room for a mark for each cell of the picture, none of them set.
    std::vector<bool> NoSolidCells() const;
    /// Marks the solid cells of `rows`, whose first is the picture's row `firstRow`.
    void NoteSolidCells(std::vector<bool>& cells, const Pixels& rows, int firstRow = 0) const;
    /// Keeps what reading a whole page found, unless it is known already.
    void AcceptSolidCells(std::vector<bool> cells) const;

    int _width;
    int _height;
    int _page = -1;
    bool _alone = false;
    std::vector<int> _rowsInUse;
    std::string _file;
    /// What FromPixels was given; empty for one made by Create.
    Pixels _pixels;
    struct Patch {
        int x = 0;
        int y = 0;
        Pixels pixels;
    };
    /// What Update gave a texture made by Create that the driver has not seen yet.
    std::vector<Patch> _patches;
    /// The rows [first, end) that the driver has not seen yet.
    int _firstStaleRow = 0;
    int _endStaleRow = 0;
    std::unique_ptr<Batcher> _painting;
    Color _paintingBackground;
    mutable std::vector<bool> _solidCells;
};

} // namespace brumvale::engine
