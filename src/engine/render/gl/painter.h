#pragma once

#include "engine/render/draw_plan.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/paint_passes.h"

#include <bitset>
#include <optional>
#include <vector>

namespace brumvale::engine {

/// Carries out draw lists with OpenGL ES 3. Its context must be current for as long as it lives.
class Painter {
public:
    Painter();

    /// Plain colour with these needs is drawn once, unseen, after the next list painted into the window or
    /// the hidden picture, so that the driver is ready for it when it is drawn for real.
    void Foresee(std::vector<unsigned> needs);

    /// Draws into the window's back buffer. Returns the number of draw calls.
    int PaintWindow(const DrawList& list, Color background);
    /// Draws into a hidden picture and waits until that is done. Returns the number of draw calls.
    int PaintHidden(const DrawList& list, Color background);
    /// What PaintHidden drew last.
    Pixels ReadHidden() const;
    /// The boxes of the shapes last painted, in targets; what others hid counts no more.
    float overdraw() const { return _overdraw; }

    TextureStore& textures() { return _textures; }

private:
    /// Paints into `texture` with the top row first, or into the window when that is 0.
    int Paint(const DrawList& list, Color background, GLuint texture);
    void PrepareTextures(const DrawList& list);
    void Prepare(Texture& texture);
    void UploadGeometry(const DrawList& list);
    void BindTarget(GLuint texture) const;
    void SetState(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst);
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
    std::optional<GlTexture> _hidden;
    Vec2 _hiddenSize{0.0f};
};

} // namespace brumvale::engine
