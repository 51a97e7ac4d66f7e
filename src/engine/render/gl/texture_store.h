#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/sheet_layout.h"
#include "engine/render/texture.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace brumvale::engine {

class PageReader;

/// The driver's copies of the textures, with premultiplied alpha. Each is made when it is first asked for
/// and dropped once its Texture is gone; a page shown alone is also given back once a few painted frames
/// in a row have not read it. Any call may change which texture is bound.
class TextureStore {
public:
    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// What Texture::Paint left to be done.
    struct Painting {
        std::unique_ptr<Batcher> batcher;
        Color background;
    };

    /// A bound, smoothly filtered texture with no picture yet.
    static GlTexture Allocate(int width, int height);
    /// Its batcher is null when there is nothing to paint.
    static Painting TakePainting(Texture& texture);

    /// The driver's texture that holds this one, brought up to date.
    GLuint Load(Texture& texture);
    /// From this texture's coordinates to those of the one that Load gives.
    const Affine& UvMap(Texture& texture, bool shrunk = false);
    /// Called before each painting; counts the paintings that a page shown alone has missed.
    void DropUnused();
    /// Changes whenever what the driver holds of the texture changes, and differs between textures.
    std::uint64_t VersionOf(const Texture& texture) const;
    /// The texture was painted into.
    void Changed(const Texture& texture);
    /// Called once a frame, reads these atlas pages (but those shown alone) on another thread and uploads
    /// what is ready of one, so that the first picture drawn from a page holds up the game as little as it
    /// can.
    void Preload(std::span<const TexturePtr> pages);
    /// How many pages shown alone the driver holds.
    int pagesShownAlone() const { return static_cast<int>(_alone.size()); }
    /// Brings the driver's copies of these textures up to date now, so that the first frame to draw what
    /// was written into them lately does not pay for it.
    void Refresh(std::span<const TexturePtr> textures);

private:
    struct Sheet {
        struct Page {
            bool loaded = false;
            /// While the page is being read, and the solid cells of what has been read.
            std::unique_ptr<PageReader> reading;
            std::vector<bool> solidCells;
            Affine fullSize;
            Affine halfSize;
        };

        SheetLayout layout;
        GlTexture texture;
        std::vector<Page> pages;
        size_t pagesLoaded = 0;
        std::uint64_t version = 0;
        /// The count of paintings when one last read it.
        std::uint64_t readIn = 0;
    };

    struct Entry {
        GlTexture texture;
        std::uint64_t version = 0;
    };

    /// The sheet that holds the page, made if it is not there.
    Sheet& SheetOf(const Texture& page);
    Sheet::Page& SlotOf(const Texture& page) { return SheetOf(page).pages.at(page._page); }
    void StartReading(const Texture& page, Sheet::Page& slot);
    /// Uploads what has been read of the page, with `wait` at least one band of it; true once it is all in.
    bool UploadRead(const Texture& page, Sheet& sheet, Sheet::Page& slot, bool wait);
    const Sheet::Page& LoadPage(const Texture& page);

    /// The pages that the start reads.
    std::optional<Sheet> _sheet;
    /// A sheet of its own for each page shown alone that is in use.
    std::map<std::shared_ptr<Tracked::Token>, Sheet> _alone;
    std::uint64_t _paintings = 0;
    std::map<std::shared_ptr<Tracked::Token>, Entry> _textures;
    /// Counts the changes to any texture, for their versions.
    std::uint64_t _changes = 0;
};

} // namespace brumvale::engine
