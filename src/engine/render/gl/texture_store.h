#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/sheet_layout.h"
#include "engine/render/texture.h"

#include <future>
#include <map>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// The driver's copies of the textures, with premultiplied alpha. Each is made when it is first asked for
/// and dropped once its Texture is gone. Any call may change which texture is bound.
class TextureStore {
public:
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
    void DropUnused();
    /// Called once a frame, decodes these atlas pages side by side on other threads and uploads one that is
    /// ready, so that the first picture drawn from a page holds up the game as little as it can.
    void Preload(std::span<const TexturePtr> pages);
    /// Brings the driver's copies of these textures up to date now, so that the first frame to draw what
    /// was written into them lately does not pay for it.
    void Refresh(std::span<const TexturePtr> textures);

private:
    struct Sheet {
        struct Page {
            bool loaded = false;
            std::future<std::optional<Pixels>> reading;
            Affine fullSize;
            Affine halfSize;
        };

        SheetLayout layout;
        GlTexture texture;
        std::vector<Page> pages;
    };

    Sheet::Page& SlotOf(const Texture& page);
    const Sheet::Page& LoadPage(const Texture& page);

    std::optional<Sheet> _sheet;
    std::map<std::shared_ptr<Tracked::Token>, GlTexture> _textures;
};

} // namespace brumvale::engine
