/*
 * Holds what a texture is to show until it is drawn: whole pixels, waiting patches, a recorded
 * painting or the name of an atlas page's file. `Update` and `Paint` only note the change here and
 * refuse atlas pages. Picking works on a coarse grid of solid cells, built at the first question
 * from the pixels or the page's file, and dropped when `Update` alters the pixels.
 */
#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/batcher.h"
#include "engine/render/pixel_rows.h"

#include <stdexcept>

namespace brumvale::engine {
namespace {

/// Picking knows a picture in square cells of this many pixels.
constexpr int kCellSide = 4;
/// Shadows and glows stay below this.
constexpr std::uint8_t kSolidAlpha = 128;
/// Finding the solid parts of a page reads this many of its rows at a time.
constexpr int kRowsReadAtOnce = 128;

// Rounds up, so that a partial cell at the edge counts: 10 pixels take 3 cells.
int CellsFor(int pixels) {
    return (pixels + kCellSide - 1) / kCellSide;
}

TexturePtr FromOptional(std::optional<Pixels> pixels) {
    return pixels && !pixels->empty() ? Texture::FromPixels(std::move(*pixels)) : nullptr;
}

} // namespace

Texture::Texture(int width, int height) : _width(width), _height(height) {}

// Defined here, where `Batcher` is complete, as deleting `_painting` requires.
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > Pixels::kMaxSide || height > Pixels::kMaxSide) {
        throw std::invalid_argument("A texture cannot have that size");
    }
    // The constructor is private, out of reach of `std::make_shared`.
    return TexturePtr(new Texture(width, height));
}

TexturePtr Texture::FromPixels(Pixels pixels) {
    if (pixels.empty()) {
        throw std::invalid_argument("A texture needs at least one pixel");
    }
    TexturePtr texture(new Texture(pixels.width(), pixels.height()));
    texture->_pixels = std::move(pixels);
    return texture;
}

// The analyser loses the owner that FromPixels hands back, and takes it for a leak.
TexturePtr Texture::Decode(std::string_view bytes) {
    return FromOptional(Pixels::Decode(bytes)); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
}

TexturePtr Texture::Load(const std::string& file) {
    return FromOptional(Pixels::Load(file)); // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
}

TexturePtr Texture::AtlasPage(std::string file, int page, std::vector<int> rowsInUse) {
    // The size is assumed without opening the file; `AcceptPageSize` checks it once the file is
    // read.
    TexturePtr texture(new Texture(kPageSide, kPageSide));
    texture->_file = std::move(file);
    texture->_page = page;
    texture->_rowsInUse = std::move(rowsInUse);
    return texture;
}

TexturePtr Texture::PageShownAlone(std::string file, int rowsInUse) {
    // Its page number is 0 in a list of its own with one entry, so it says nothing about the
    // shared pages; `_alone` tells the two kinds apart.
    TexturePtr texture = AtlasPage(std::move(file), 0, {rowsInUse});
    texture->_alone = true;
    return texture;
}

void Texture::Update(int x, int y, const Pixels& patch) {
    if (isAtlasPage()) {
        throw std::logic_error("An atlas page cannot be updated");
    }
    if (_pixels.empty()) {
        // Subtracting the patch's size avoids overflow for a large x or y. In a width of 64, a
        // patch 16 wide may start at 48 at most.
        if (x < 0 || y < 0 || x > _width - patch.width() || y > _height - patch.height()) {
            throw std::out_of_range("The patch does not fit into the picture");
        }
        // What the new patch covers wholly need not wait, so that a texture updated over and over in the
        // same place before it is drawn holds one patch there.
        std::erase_if(_patches, [&](const Patch& earlier) {
            return earlier.x >= x && earlier.y >= y &&
                   earlier.x + earlier.pixels.width() <= x + patch.width() &&
                   earlier.y + earlier.pixels.height() <= y + patch.height();
        });
        _patches.push_back({x, y, patch});
        return;
    }
    // Comes first because it throws when the patch does not fit, which then leaves the stale rows
    // and solid cells as they were.
    _pixels.Paste(patch, x, y);
    // One range spans all changes: rows 10 to 20 and then 50 to 60 leave 10 to 60 stale, with the
    // rows between. An empty range begins anew at y.
    _firstStaleRow = _firstStaleRow < _endStaleRow ? std::min(_firstStaleRow, y) : y;
    _endStaleRow = std::max(_endStaleRow, y + patch.height());
    _solidCells.clear();
}

void Texture::Paint(Color background, const std::function<void(Batcher&)>& paint) {
    if (isAtlasPage()) {
        throw std::logic_error("An atlas page cannot be painted");
    }
    auto painting = std::make_unique<Batcher>(size());
    paint(*painting);
    // Replaced only after `paint` has returned, so an exception from it leaves the earlier
    // painting and background in place.
    _painting = std::move(painting);
    _paintingBackground = background;
}

bool Texture::IsSolidNear(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return false;
    }
    // Empty means not yet known. A picture with nothing solid has a full set of false marks, so it
    // is not examined again.
    if (_solidCells.empty()) {
        if (isAtlasPage()) {
            ReadSolidCells();
        } else {
            NoteSolidCells(_solidCells = NoSolidCells(), _pixels);
        }
    }
    // Cells lie row by row: in a picture 10 wide, with 3 columns, pixel (9, 5) is in cell 1 * 3 +
    // 2 = 5.
    return _solidCells[y / kCellSide * CellsFor(_width) + x / kCellSide];
}

void Texture::ReadSolidCells() const {
    PixelRows reader(_file);
    std::vector<bool> cells = NoSolidCells();
    // Must precede the marking, since rows beyond the expected size would index outside `cells`.
    if (AcceptPageSize(reader.width(), reader.height(), reader.failed())) {
        for (Pixels rows; !(rows = reader.Next(kRowsReadAtOnce)).empty();) {
            // `rowsRead` already counts this batch, so taking off its height gives its first row.
            NoteSolidCells(cells, rows, reader.rowsRead() - rows.height());
        }
        // Reading can also fail partway; the marks made until then are dropped.
        if (!AcceptPageSize(reader.width(), reader.height(), reader.failed())) {
            cells = NoSolidCells();
        }
    }
    // A page that failed is kept as wholly unsolid, so later picks do not read the file again.
    AcceptSolidCells(std::move(cells));
}

bool Texture::AcceptPageSize(int width, int height, bool failed) const {
    // A smaller file is accepted, and the cells it does not reach stay unsolid.
    if (failed || width > _width || height > _height) {
        LogError("The atlas page {} cannot be read", _file);
        return false;
    }
    return true;
}

std::vector<bool> Texture::NoSolidCells() const {
    return std::vector<bool>(size_t(CellsFor(_width)) * CellsFor(_height), false);
}

// Marks are only ever set, so a cell whose rows are split between two calls is solid if either
// finds a solid pixel.
void Texture::NoteSolidCells(std::vector<bool>& cells, const Pixels& rows, int firstRow) const {
    const int columns = CellsFor(_width);
    const int width = rows.width();
    for (int y = 0; y < rows.height(); ++y) {
        const Rgba* row = rows.Row(y).data();
        // Row 5 of a batch that starts at 128 is picture row 133, in cell row 33.
        const size_t cellRow = size_t((firstRow + y) / kCellSide) * columns;
        for (int x = 0; x < width; ++x) {
            if (row[x].a >= kSolidAlpha) {
                cells[cellRow + x / kCellSide] = true;
                // The rest of this cell can add nothing.
                x += kCellSide - 1 - x % kCellSide;
            }
        }
    }
}

// Can run from const picking because `_solidCells` is mutable.
void Texture::AcceptSolidCells(std::vector<bool> cells) const {
    if (_solidCells.empty()) {
        _solidCells = std::move(cells);
    }
}

} // namespace brumvale::engine
