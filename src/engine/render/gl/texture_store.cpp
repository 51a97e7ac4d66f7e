/*
 * Keeps the driver's copies of textures, made on first use and brought up to date by Load. A plain
 * texture gets a copy of its own, while an atlas page goes into a sheet, shared or alone, which a
 * PageReader feeds band by band: Preload moves that along a step per call, LoadPage stays until
 * the page is finished. Uploads give a copy a new number from one common counter, which VersionOf
 * reports.
 */
#include "engine/render/gl/texture_store.h"

#include "engine/render/batcher.h"
#include "engine/render/gl/page_reader.h"

#include <algorithm>
#include <cstddef>
#include <malloc.h>

namespace brumvale::engine {
namespace {

constexpr int kPagesReadAtOnce = 1;
/// A page shown alone is given back once this many paintings in a row have not read it, so that a window
/// that fades out and one that opens just after it do not read its page twice.
constexpr std::uint64_t kPaintingsKeptUnread = 30;
/// Clearing a texture uploads this many rows at a time.
constexpr int kRowsClearedAtOnce = 128;

void Upload(int x, int y, int width, std::span<const Rgba> rows) {
    if (!rows.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, static_cast<int>(rows.size()) / width, GL_RGBA,
                        GL_UNSIGNED_BYTE, rows.data());
    }
}

/// Makes the bound texture, of that size, transparent.
void Clear(int width, int height) {
    const Pixels clear(width, std::min(kRowsClearedAtOnce, height));
    for (int row = 0; row < height; row += clear.height()) {
        const int rows = std::min(clear.height(), height - row);
        Upload(0, row, width, clear.data().first(size_t(rows) * width));
    }
}

/// Rows of a page, the first of them its row `firstRow`, as far as its place has room.
void UploadRows(const Pixels& rows, const SheetLayout::Place& place, int firstRow) {
    // Rows past the place would land on a neighbour in the sheet. With room for 104 rows, a band
    // of 32 from row 96 gives 8, and one from row 128 gives none.
    const int count = std::clamp(place.rows - firstRow, 0, rows.height());
    Upload(place.x, place.y + firstRow, rows.width(), rows.data().first(size_t(count) * rows.width()));
}

} // namespace

TextureStore::TextureStore() = default;

TextureStore::~TextureStore() = default;

// Leaves the new texture bound, which Load relies on when it clears it. What the storage holds is
// undefined until something is uploaded.
GlTexture TextureStore::Allocate(int width, int height) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureStore::Painting TextureStore::TakePainting(Texture& texture) {
    return {std::move(texture._painting), texture._paintingBackground};
}

GLuint TextureStore::Load(Texture& texture) {
    if (texture.isAtlasPage()) {
        LoadPage(texture);
        return SheetOf(texture).texture.name();
    }
    // Taking the stale rows also resets them, so they go up once. The range excludes its end, and
    // a copy newly made from pixels widens it to all rows.
    int firstRow = std::exchange(texture._firstStaleRow, 0);
    int endRow = std::exchange(texture._endStaleRow, 0);
    auto found = _textures.find(texture.LifeToken());
    if (found == _textures.end()) {
        found =
            _textures.emplace(texture.LifeToken(), Entry{Allocate(texture.width(), texture.height())}).first;
        found->second.version = ++_changes;
        if (texture._pixels.empty()) {
            Clear(texture.width(), texture.height());
        } else {
            firstRow = 0;
            endRow = texture.height();
        }
    }
    glBindTexture(GL_TEXTURE_2D, found->second.texture.name());
    if (firstRow < endRow || !texture._patches.empty()) {
        found->second.version = ++_changes;
    }
    if (firstRow < endRow) {
        const auto all = texture._pixels.data().begin();
        const std::ptrdiff_t width = texture.width();
        // Premultiplied in a copy, so that the texture's own pixels stay as they are. At a width
        // of 64, a range from row 2 to row 5 is the pixels from 128 up to 320.
        std::vector<Rgba> rows(all + firstRow * width, all + endRow * width);
        Premultiply(rows);
        Upload(0, firstRow, texture.width(), rows);
    }
    // After the rows, so that a patch lies on top where both cover a pixel. The list is emptied as
    // it is taken, so the patches can be premultiplied in place.
    for (Texture::Patch& patch : std::exchange(texture._patches, {})) {
        Premultiply(patch.pixels.data());
        Upload(patch.x, patch.y, patch.pixels.width(), patch.pixels.data());
    }
    return found->second.texture.name();
}

// A page's maps are filled in when its reading ends, so this may have to finish the reading first.
// The reference points into the sheet and lasts no longer than it.
const Affine& TextureStore::UvMap(Texture& texture, bool shrunk) {
    static constexpr Affine kUnchanged;
    if (!texture.isAtlasPage()) {
        return kUnchanged;
    }
    const Sheet::Page& page = LoadPage(texture);
    return shrunk ? page.halfSize : page.fullSize;
}

// Counts one painting per call. A page last read in painting 10 stays while the counter is at most
// 40 and goes at 41, after 30 paintings without it. The shared sheet is not dropped here.
void TextureStore::DropUnused() {
    std::erase_if(_textures, [](const auto& entry) { return !entry.first->object; });
    ++_paintings;
    std::erase_if(_alone, [&](const auto& entry) {
        return !entry.first->object || _paintings - entry.second.readIn > kPaintingsKeptUnread;
    });
}

// Loads nothing, and gives 0 while there is no copy. Pages of the shared sheet have one number
// together, so an upload for one of them changes it for all.
std::uint64_t TextureStore::VersionOf(const Texture& texture) const {
    if (texture.sharesSheet()) {
        return _sheet ? _sheet->version : 0;
    }
    if (texture.isAtlasPage()) {
        const auto found = _alone.find(texture.LifeToken());
        return found == _alone.end() ? 0 : found->second.version;
    }
    const auto found = _textures.find(texture.LifeToken());
    return found == _textures.end() ? 0 : found->second.version;
}

void TextureStore::Changed(const Texture& texture) {
    if (texture.isAtlasPage()) {
        SheetOf(texture).version = ++_changes;
    } else if (const auto found = _textures.find(texture.LifeToken()); found != _textures.end()) {
        found->second.version = ++_changes;
    }
}

// One call uploads for one page at most, so it takes repeated calls until all are loaded. With a
// limit of one, when page A ends here the count falls to 0, and a page B after it in the list
// starts in the same call.
void TextureStore::Preload(std::span<const TexturePtr> pages) {
    // The bands of a page wait in memory for their upload, so only a few pages are read at once.
    // Pages shown alone are read only when something drawn needs them.
    auto reading = std::ranges::count_if(pages, [&](const TexturePtr& page) {
        if (!page->sharesSheet()) {
            return false;
        }
        const Sheet::Page& slot = SlotOf(*page);
        return !slot.loaded && slot.reading;
    });
    bool uploaded = false;
    for (const TexturePtr& page : pages) {
        if (!page->sharesSheet()) {
            continue;
        }
        Sheet::Page& slot = SlotOf(*page);
        if (slot.loaded) {
            continue;
        }
        if (!slot.reading) {
            if (reading < kPagesReadAtOnce) {
                StartReading(*page, slot);
                ++reading;
            }
        } else if (!uploaded) {
            uploaded = true;
            if (UploadRead(*page, *_sheet, slot, false)) {
                --reading;
            }
        }
    }
}

void TextureStore::Refresh(std::span<const TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        Load(*texture);
    }
}

// The first page to come lays out the sheet for all that share it, so they must agree on the rows
// in use, and each needs its own index into that list.
TextureStore::Sheet& TextureStore::SheetOf(const Texture& page) {
    const auto make = [&] {
        GLint maxSide = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
        const SheetLayout layout(page._rowsInUse, maxSide);
        return Sheet{layout, Allocate(layout.width(), layout.height()),
                     std::vector<Sheet::Page>(page._rowsInUse.size())};
    };
    if (page.sharesSheet()) {
        if (!_sheet) {
            _sheet.emplace(make());
        }
        return *_sheet;
    }
    auto found = _alone.find(page.LifeToken());
    if (found == _alone.end()) {
        found = _alone.emplace(page.LifeToken(), make()).first;
        // A fresh number, so that a page dropped and read again is not taken for the copy it had
        // before.
        found->second.version = ++_changes;
    }
    return found->second;
}

void TextureStore::StartReading(const Texture& page, Sheet::Page& slot) {
    slot.reading = std::make_unique<PageReader>(page._file, page.width(), page.height());
    slot.solidCells = page.NoSolidCells();
}

// Returns true once the page is finished, read or refused, and false while bands are still to
// come. The slot must have a reader.
bool TextureStore::UploadRead(const Texture& page, Sheet& sheet, Sheet::Page& slot, bool wait) {
    const SheetLayout& layout = sheet.layout;
    const SheetLayout::Place& full = layout.PlaceOf(page._page, false);
    const SheetLayout::Place& half = layout.PlaceOf(page._page, true);
    std::vector<PageReader::Band> bands = slot.reading->Take(wait);
    glBindTexture(GL_TEXTURE_2D, sheet.texture.name());
    if (!bands.empty()) {
        sheet.version = ++_changes;
    }
    for (const PageReader::Band& band : bands) {
        UploadRows(band.rows, full, band.firstRow);
        // The copy has half the rows, so a band from row 256 starts at its row 128.
        UploadRows(band.halfRows, half, band.firstRow / 2);
        page.NoteSolidCells(slot.solidCells, band.rows, band.firstRow);
    }
    if (!slot.reading->ended()) {
        return false;
    }
    if (!page.AcceptPageSize(page.width(), page.height(), slot.reading->failed())) {
        sheet.version = ++_changes;
        // A page that went bad part of the way shows nothing rather than what it had read.
        for (int row = 0; row < page.height(); row += kRowsClearedAtOnce) {
            const Pixels clear(page.width(), std::min(kRowsClearedAtOnce, page.height() - row));
            UploadRows(clear, full, row);
            UploadRows(Halve(clear), half, row / 2);
        }
        slot.solidCells = page.NoSolidCells();
    }
    page.AcceptSolidCells(std::move(slot.solidCells));
    slot.reading.reset();
    // Set for a refused page as well, which keeps it from being read again at each use.
    slot.loaded = true;
    if (++sheet.pagesLoaded == sheet.pages.size()) {
        // The bands came and went in the reading threads' heaps, which keep what was freed unless asked.
        malloc_trim(0);
    }
    slot.fullSize = layout.UvMap(page._page, false);
    slot.halfSize = layout.UvMap(page._page, true);
    return true;
}

const TextureStore::Sheet::Page& TextureStore::LoadPage(const Texture& page) {
    Sheet& sheet = SheetOf(page);
    // Noted before the early return, so that using a page already loaded also puts off its removal
    // by DropUnused.
    sheet.readIn = _paintings;
    Sheet::Page& slot = sheet.pages.at(page._page);
    if (slot.loaded) {
        return slot;
    }
    if (!slot.reading) {
        StartReading(page, slot);
    }
    while (!UploadRead(page, sheet, slot, true)) {
    }
    return slot;
}

} // namespace brumvale::engine
