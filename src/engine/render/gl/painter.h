#pragma once

#include "engine/render/damage.h"
#include "engine/render/draw_plan.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/paint_passes.h"

#include <bitset>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// Carries out draw lists with OpenGL ES 3. Its context must be current for as long as it lives. A target
/// whose picture is kept from one frame to the next is painted only where the list's shapes changed, and
/// a large shape that moves over a still picture, as a cloud over the field, is drawn over a kept copy of
/// what lies under it: the picture is the same, pixel for pixel, as when it is painted whole.
class Painter {
public:
    /// What painting a list did.
    struct Painted {
        int calls = 0;
        /// Where the picture may differ from the one painted before it into the same target, in target
        /// pixels from its bottom left; the whole target when it was painted whole.
        std::vector<Rect> changed;
        /// What was painted lies over a kept copy of the shapes under it.
        bool layered = false;
        /// The part of that copy painted again.
        float paintedUnder = 0.0f;
    };

    Painter();

    /// Plain colour with these needs is drawn once, unseen, after the next list painted into the window or
    /// the hidden picture, so that the driver is ready for it when it is drawn for real.
    void Foresee(std::vector<unsigned> needs);

    /// Draws into the window's back buffer. With `kept`, the back buffer must still hold what the last such
    /// call left there: the picture is kept in a texture, painted where it changed, and copied into the
    /// window as far as it changed. Without, the window is painted whole.
    Painted PaintWindow(const DrawList& list, Color background, bool kept);
    /// Draws into a hidden picture and waits until that is done. With `kept`, the picture is kept for the
    /// next such call and only what changed is painted; without, another picture is painted whole.
    Painted PaintHidden(const DrawList& list, Color background, bool kept);
    /// What PaintHidden drew last.
    Pixels ReadHidden() const;
    /// The boxes of the shapes last painted, in targets; what others hid counts no more.
    float overdraw() const { return _overdraw; }

    TextureStore& textures() { return _textures; }

private:
    /// A target's picture as the last frame left it, with the base under the shapes after the split.
    struct Kept {
        explicit Kept(bool layers) : damage(layers) {}

        Damage damage;
        /// Until it is painted whole again, the target does not hold what the last frame left there.
        bool lost = true;
        std::optional<GlTexture> base;
        Vec2 baseSize{0.0f};
        GlFramebuffer baseFramebuffer;
        /// Where the world's origin lay in the last frame painted.
        Vec2 worldOrigin{0.0f};
    };

    /// A picture of its own, painted into by PaintHidden.
    struct Hidden {
        std::optional<GlTexture> texture;
        Vec2 size{0.0f};
        /// Where the world's origin lay in the last frame painted into it, which places its pixels.
        Vec2 worldOrigin{0.0f};
    };

    /// A rectangle of the screen, and where its pixels lie in a picture that is laid out around the world:
    /// a pixel of the world keeps its place in such a picture for as long as the zoom stays, and the screen
    /// shows the picture rolled round, as a band that comes into view takes the place of one that went.
    struct Placed {
        Rect screen;
        Rect stored;
        /// Added to a point of the list, as the painter holds it, it gives the pixel in the picture.
        Vec2 toStored{0.0f};
    };

    /// One call of a draw plan, or the part of it that a pass draws.
    struct Piece {
        const DrawPlan::Call* call;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// Paints the shapes [from, to) of a list into an area of a target, or into all of it, over the
    /// background or over a copy of the base.
    struct Pass {
        /// On the screen, and in the target; the whole target when not given.
        std::optional<Placed> area;
        /// Added to a point of the list, as the painter holds it, it gives the pixel on the screen.
        Vec2 toScreen{0.0f};
        size_t from = 0;
        size_t to = 0;
        bool copiesBase = false;
        /// Where Gather put what the pass draws.
        std::optional<std::uint32_t> copyIndex;
        std::vector<Piece> pieces;
    };

    /// Paints into `texture` with the top row first, or into the window when that is 0; only what changed,
    /// when given what that target holds. With `aroundWorld`, the picture is laid out around the world.
    Painted Paint(const DrawList& list, Color background, GLuint texture, Kept* kept, bool aroundWorld);
    /// Where the pixels of this rectangle of the screen lie in a picture of that size laid out around a
    /// world whose origin is at `worldOrigin`: in up to four pieces.
    static std::vector<Placed> Place(const Rect& screen, Vec2 worldOrigin, Vec2 size);
    /// Sums up what all shapes of a frame share.
    static std::uint64_t FrameKey(const DrawList& list, Color background, bool topFirst);
    /// The marks by which Damage tells the shapes apart.
    std::vector<ShapeMark> MarksOf(const DrawList& list) const;
    std::uint64_t KeyOf(const DrawList::State& state) const;
    /// Adds the points and indices that the pass draws, and notes where they are.
    void Gather(const DrawList& list, Pass& pass);
    /// Paints the pass into the bound target.
    void Run(const DrawList& list, const Pass& pass, Color background, bool topFirst, const Kept* kept);
    /// Fills `area` of the bound target with the background; all of it when null.
    static void Clear(Color background, const Rect* area, Vec2 targetSize, bool topFirst);
    void EnsureBase(Kept& kept, Vec2 size);
    Hidden& HiddenFor(bool kept, Vec2 size);
    /// Copies these parts of the screen from the picture into the window's back buffer.
    void CopyToWindow(const Hidden& picture, const std::vector<Rect>& changed);
    void PrepareTextures(const DrawList& list);
    void Prepare(Texture& texture);
    /// Gives the points of the list the texture coordinates of the driver's textures, and places them with
    /// the world's origin at `worldOrigin`.
    void MapPoints(const DrawList& list, Vec2 worldOrigin);
    void BindTarget(GLuint texture) const;
    /// With the scissor on `within`, if given, as well as on the state's own clip.
    void SetState(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst,
                  const Placed* within = nullptr, Vec2 toScreen = Vec2(0.0f));
    /// Where the program draws: what it adds to a point to get its pixel in the target and on the screen.
    static void SetPlace(GLuint program, Vec2 targetSize, bool topFirst, Vec2 toTarget, Vec2 toScreen);
    void SetMask(const DrawList::Mask& mask, GLuint program);
    /// Draws what was foreseen as triangles without area, into the target of the list just painted, and one
    /// kind of drawing that no list has used yet.
    void TryForeseen(const DrawList& list, bool topFirst);
    void DrawWithoutArea(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst);

    TextureStore _textures;
    Shaders _shaders;
    PaintPasses _passes;
    DrawPlan _plan;
    float _overdraw = 0.0f;
    std::vector<DrawList::Point> _points;
    GlBuffer _pointBuffer;
    GlBuffer _indexBuffer;
    std::vector<unsigned> _foreseen;
    /// The kinds of drawing used so far, plain or textured, by their needs: a kind of drawing that a driver
    /// meets for the first time may cost it a frame or more.
    std::bitset<2 * (DrawList::kDesaturating * 2)> _kindsMet;
    /// Three times the first point, which makes a triangle without area.
    GlBuffer _noArea;
    GlFramebuffer _framebuffer;
    /// The window's picture, kept in a texture of the painter's own.
    Kept _windowKept{true};
    Hidden _windowPicture;
    /// The size of the picture the window last had.
    Vec2 _windowSize{0.0f};
    Kept _hiddenKept{true};
    Hidden _keptHidden;
    Hidden _wholeHidden;
    /// What ReadHidden reads.
    const Hidden* _lastHidden = nullptr;
    std::vector<std::uint32_t> _drawnIndices;
};

} // namespace brumvale::engine
