#include "engine/render/gl/texture_store.h"

#include "engine/render/batcher.h"

#include <cstddef>

namespace brumvale::engine {
namespace {

constexpr int kFull = 255;

void Premultiply(std::span<Rgba> pixels) {
    for (Rgba *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        if (const int alpha = pixel->a; alpha != kFull) {
            pixel->r = static_cast<std::uint8_t>((pixel->r * alpha + kFull / 2) / kFull);
            pixel->g = static_cast<std::uint8_t>((pixel->g * alpha + kFull / 2) / kFull);
            pixel->b = static_cast<std::uint8_t>((pixel->b * alpha + kFull / 2) / kFull);
        }
    }
}

constexpr int kPagesReadAtOnce = 1;

std::optional<Pixels> ReadPage(const std::string& file) {
    std::optional<Pixels> pixels = Pixels::Load(file);
    if (pixels) {
        Premultiply(pixels->data());
    }
    return pixels;
}

Pixels Halve(const Pixels& pixels) {
    Pixels half(pixels.width() / 2, pixels.height() / 2);
    const int width = half.width();
    for (int y = 0; y < half.height(); ++y) {
        const Rgba* upper = pixels.Row(2 * y).data();
        const Rgba* lower = pixels.Row(2 * y + 1).data();
        Rgba* out = half.Row(y).data();
        const auto mean = [&](std::uint8_t Rgba::*channel) {
            return static_cast<std::uint8_t>(
                (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
        };
        for (int x = 0; x < width; ++x, upper += 2, lower += 2) {
            out[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

void Upload(int x, int y, int width, std::span<const Rgba> rows) {
    if (!rows.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, static_cast<int>(rows.size()) / width, GL_RGBA,
                        GL_UNSIGNED_BYTE, rows.data());
    }
}

void UploadPage(const Pixels& pixels, const SheetLayout::Place& place) {
    const size_t rows = std::min(pixels.height(), place.rows);
    Upload(place.x, place.y, pixels.width(), pixels.data().first(rows * pixels.width()));
}

} // namespace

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
        return _sheet->texture.name();
    }
    int firstRow = std::exchange(texture._firstStaleRow, 0);
    int endRow = std::exchange(texture._endStaleRow, 0);
    auto found = _textures.find(texture.LifeToken());
    if (found == _textures.end()) {
        found = _textures.emplace(texture.LifeToken(), Allocate(texture.width(), texture.height())).first;
        firstRow = 0;
        endRow = texture.height();
    }
    if (firstRow < endRow) {
        const auto all = texture._pixels.data().begin();
        const std::ptrdiff_t width = texture.width();
        std::vector<Rgba> rows(all + firstRow * width, all + endRow * width);
        Premultiply(rows);
        glBindTexture(GL_TEXTURE_2D, found->second.name());
        Upload(0, firstRow, texture.width(), rows);
    }
    return found->second.name();
}

const Affine& TextureStore::UvMap(Texture& texture, bool shrunk) {
    static constexpr Affine kUnchanged;
    if (!texture.isAtlasPage()) {
        return kUnchanged;
    }
    const Sheet::Page& page = LoadPage(texture);
    return shrunk ? page.halfSize : page.fullSize;
}

void TextureStore::DropUnused() {
    std::erase_if(_textures, [](const auto& entry) { return !entry.first->object; });
}

void TextureStore::Preload(std::span<const TexturePtr> pages) {
    // Each decoded page waits whole in memory for its upload, so only a few are read at once.
    auto reading = std::ranges::count_if(pages, [&](const TexturePtr& page) {
        const Sheet::Page& slot = SlotOf(*page);
        return !slot.loaded && slot.reading.valid();
    });
    bool uploaded = false;
    for (const TexturePtr& page : pages) {
        Sheet::Page& slot = SlotOf(*page);
        if (slot.loaded) {
            continue;
        }
        if (!slot.reading.valid()) {
            if (reading < kPagesReadAtOnce) {
                slot.reading = std::async(std::launch::async, &ReadPage, page->_file);
                ++reading;
            }
        } else if (!uploaded && slot.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            LoadPage(*page);
            uploaded = true;
            --reading;
        }
    }
}

void TextureStore::Refresh(std::span<const TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        Load(*texture);
    }
}

TextureStore::Sheet::Page& TextureStore::SlotOf(const Texture& page) {
    if (!_sheet) {
        GLint maxSide = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
        const SheetLayout layout(page._rowsInUse, maxSide);
        _sheet.emplace(Sheet{layout, Allocate(layout.width(), layout.height()),
                             std::vector<Sheet::Page>(page._rowsInUse.size())});
    }
    return _sheet->pages.at(page._page);
}

const TextureStore::Sheet::Page& TextureStore::LoadPage(const Texture& page) {
    Sheet::Page& slot = SlotOf(page);
    if (slot.loaded) {
        return slot;
    }
    const SheetLayout& layout = _sheet->layout;
    slot.loaded = true;
    slot.fullSize = layout.UvMap(page._page, false);
    slot.halfSize = layout.UvMap(page._page, true);

    Pixels pixels = page.AcceptPage(slot.reading.valid() ? slot.reading.get() : ReadPage(page._file));
    glBindTexture(GL_TEXTURE_2D, _sheet->texture.name());
    UploadPage(pixels, layout.PlaceOf(page._page, false));
    UploadPage(Halve(pixels), layout.PlaceOf(page._page, true));
    return slot;
}

} // namespace brumvale::engine
