#include "engine/render/gl/painter.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace brumvale::engine {
namespace {

/// OpenGL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawList::Point), Offset(offset));
}

template <class T>
void Fill(GLenum target, const std::vector<T>& data) {
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

float OverdrawOf(const DrawList& list) {
    float area = 0.0f;
    for (const DrawList::Shape& shape : list.shapes) {
        area += shape.bounds.width() * shape.bounds.height();
    }
    return area / (list.targetSize.x * list.targetSize.y);
}

/// Plain or textured, by needs; effects and masks aside.
size_t KindOf(bool textured, unsigned needs) {
    return (textured ? DrawList::kDesaturating * 2 : 0) + needs;
}

/// Two triangles.
constexpr GLsizei kQuadIndices = 6;
/// Three times the first point.
constexpr std::array<std::uint32_t, 3> kNoAreaIndices{};

int Nearest(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// A quad over `area` that reads `source`, of the same size, from a picture of this size, which has its top
/// row first, pixel for pixel.
void AddCopyQuad(const Rect& area, const Rect& source, Vec2 size, std::vector<DrawList::Point>& points,
                 std::vector<std::uint32_t>& indices) {
    const auto first = static_cast<std::uint32_t>(points.size());
    const Vec2 toSource = source.min - area.min;
    for (const Vec2 corner :
         {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
        const Vec2 read = corner + toSource;
        const Vec2 uv(read.x / size.x, 1.0f - read.y / size.y);
        points.push_back({corner, uv, Rgba{255, 255, 255, 255}, 0.0f});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

/// A stretch [from, to) of one axis of a picture laid out around the world, no longer than `side`, in
/// pixels from the world's origin: where it lies in the picture, in up to two pieces, each with what a
/// point adds to get there.
struct Stretch {
    float from;
    float to;
    float toStored;
};

std::vector<Stretch> Roll(float from, float to, float side) {
    const float turn = (std::floor(from / side) + 1.0f) * side;
    std::vector<Stretch> pieces{{from, std::min(to, turn), side - turn}};
    if (to > turn) {
        pieces.push_back({turn, to, -turn});
    }
    return pieces;
}

void SetScissor(const Rect& clip, float targetHeight, bool topFirst) {
    const int left = Nearest(clip.min.x);
    const int first = Nearest(topFirst ? targetHeight - clip.max.y : clip.min.y);
    const int end = Nearest(topFirst ? targetHeight - clip.min.y : clip.max.y);
    glScissor(left, first, Nearest(clip.max.x) - left, end - first);
}

} // namespace

Painter::Painter() {
    using Point = DrawList::Point;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _noArea.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kNoAreaIndices), kNoAreaIndices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _pointBuffer.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    DescribeAttribute(kPositionAttribute, 2, GL_FLOAT, offsetof(Point, position));
    DescribeAttribute(kUvAttribute, 2, GL_FLOAT, offsetof(Point, uv));
    DescribeAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Point, color));
    DescribeAttribute(kDesaturationAttribute, 1, GL_FLOAT, offsetof(Point, desaturation));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Painter::Foresee(std::vector<unsigned> needs) {
    _foreseen.insert(_foreseen.end(), needs.begin(), needs.end());
}

std::vector<Painter::Placed> Painter::Place(const Rect& screen, Vec2 worldOrigin, Vec2 size) {
    std::vector<Placed> placed;
    for (const Stretch& x : Roll(screen.min.x - worldOrigin.x, screen.max.x - worldOrigin.x, size.x)) {
        for (const Stretch& y : Roll(screen.min.y - worldOrigin.y, screen.max.y - worldOrigin.y, size.y)) {
            const Vec2 toStored(x.toStored, y.toStored);
            const Rect fromOrigin{{x.from, y.from}, {x.to, y.to}};
            placed.push_back({.screen = {fromOrigin.min + worldOrigin, fromOrigin.max + worldOrigin},
                              .stored = {fromOrigin.min + toStored, fromOrigin.max + toStored},
                              .toStored = toStored});
        }
    }
    return placed;
}

Painter::Painted Painter::PaintWindow(const DrawList& list, Color background, bool kept) {
    if (!kept) {
        // Neither the window nor its picture holds what the next frame would start from.
        _windowKept.lost = true;
        const Painted painted = Paint(list, background, 0, nullptr, false);
        TryForeseen(list, false);
        return painted;
    }
    // The picture is kept in a texture of the painter's own and copied into the window where it changed: a
    // driver may round the window's pixels otherwise when it paints a part of it than when it paints all.
    Hidden& picture = _windowPicture;
    if (!picture.texture || picture.size != list.targetSize) {
        picture.size = list.targetSize;
        picture.texture.emplace(TextureStore::Allocate(Nearest(picture.size.x), Nearest(picture.size.y)));
        // Read pixel for pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        _windowKept.lost = true;
    }
    const bool lost = _windowKept.lost;
    const bool moved = list.worldOrigin != picture.worldOrigin;
    Painted painted = Paint(list, background, picture.texture->name(), &_windowKept, true);
    picture.worldOrigin = list.worldOrigin;
    TryForeseen(list, true);
    // The window lost its picture with a frame painted whole into it, or with a new size; and it shows
    // the screen's pixels, all of which a moved camera moves.
    if (lost || moved || _windowSize != list.targetSize) {
        _windowSize = list.targetSize;
        painted.changed = {Rect{Vec2(0.0f), list.targetSize}};
    }
    CopyToWindow(picture, painted.changed);
    return painted;
}

void Painter::CopyToWindow(const Hidden& picture, const std::vector<Rect>& changed) {
    if (changed.empty()) {
        return;
    }
    // One call of quads that read the picture pixel for pixel, not a copy a rectangle: the software
    // rasterizer wakes all its threads for each copy.
    const Vec2 size = picture.size;
    std::vector<DrawList::Point> points;
    std::vector<std::uint32_t> indices;
    for (const Rect& box : changed) {
        for (const Placed& piece : Place(box, picture.worldOrigin, size)) {
            AddCopyQuad(piece.screen, piece.stored, size, points, indices);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, _pointBuffer.name());
    Fill(GL_ARRAY_BUFFER, points);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices);

    BindTarget(0);
    glViewport(0, 0, Nearest(size.x), Nearest(size.y));
    const GLuint program = _shaders.UsePicture();
    SetPlace(program, size, false, Vec2(0.0f), Vec2(0.0f));
    glBindTexture(GL_TEXTURE_2D, picture.texture->name());
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, Offset(0));
}

Painter::Painted Painter::PaintHidden(const DrawList& list, Color background, bool kept) {
    Hidden& hidden = HiddenFor(kept, list.targetSize);
    // The picture painted whole is laid out as the kept one is, so that each of its pixels is worked out
    // alike.
    Painted painted = Paint(list, background, hidden.texture->name(), kept ? &_hiddenKept : nullptr, true);
    hidden.worldOrigin = list.worldOrigin;
    TryForeseen(list, true);
    glFinish();
    _lastHidden = &hidden;
    return painted;
}

Painter::Hidden& Painter::HiddenFor(bool kept, Vec2 size) {
    Hidden& hidden = kept ? _keptHidden : _wholeHidden;
    if (!hidden.texture || hidden.size != size) {
        hidden.size = size;
        hidden.texture.emplace(TextureStore::Allocate(Nearest(size.x), Nearest(size.y)));
        _hiddenKept.lost = _hiddenKept.lost || kept;
    }
    return hidden;
}

Pixels Painter::ReadHidden() const {
    const Hidden& hidden = *_lastHidden;
    Pixels stored(Nearest(hidden.size.x), Nearest(hidden.size.y));
    BindTarget(hidden.texture.value().name());
    glReadPixels(0, 0, stored.width(), stored.height(), GL_RGBA, GL_UNSIGNED_BYTE, stored.data().data());
    // Rolled back to the screen's own order; the rows come with the top first.
    const Vec2 size = hidden.size;
    Pixels pixels(stored.width(), stored.height());
    for (const Placed& piece : Place({Vec2(0.0f), size}, hidden.worldOrigin, size)) {
        const int left = Nearest(piece.screen.min.x);
        const int storedLeft = Nearest(piece.stored.min.x);
        const int width = Nearest(piece.screen.width());
        for (int y = Nearest(piece.screen.min.y); y < Nearest(piece.screen.max.y); ++y) {
            const int storedY = y + Nearest(piece.stored.min.y - piece.screen.min.y);
            const auto from = stored.Row(stored.height() - 1 - storedY).subspan(storedLeft, width);
            std::ranges::copy(from, pixels.Row(pixels.height() - 1 - y).begin() + left);
        }
    }
    return pixels;
}

Painter::Painted Painter::Paint(const DrawList& recorded, Color background, GLuint texture, Kept* kept,
                                bool aroundWorld) {
    _textures.DropUnused();
    // Painting a texture that this list reads uses the occlusion and the plan too, so it comes first.
    PrepareTextures(recorded);
    const DrawList& list = _passes.Apply(recorded);
    _plan.Make(list);
    const Vec2 worldOrigin = aroundWorld ? list.worldOrigin : Vec2(0.0f);
    MapPoints(list, worldOrigin);
    _overdraw = OverdrawOf(list);
    const bool topFirst = texture != 0;
    const size_t count = list.shapes.size();
    const Rect whole{Vec2(0.0f), list.targetSize};
    Painted painted{static_cast<int>(_plan.calls().size()), {whole}};

    // What is painted where: the base first, if there is one, then the target.
    std::vector<Pass> base;
    std::vector<Pass> target;
    // Each part of the screen as it lies in the target.
    const auto addPasses = [&](std::vector<Pass>& passes, const Rect& area, const Pass& pass) {
        for (const Placed& piece : Place(area, worldOrigin, list.targetSize)) {
            passes.push_back(pass);
            passes.back().area = piece;
            passes.back().toScreen = worldOrigin;
        }
    };
    if (!kept) {
        if (aroundWorld) {
            addPasses(target, whole, {.to = count});
        } else {
            target.push_back({.to = count});
        }
    } else {
        const Vec2 moved = worldOrigin - std::exchange(kept->worldOrigin, worldOrigin);
        const Damage::Frame& frame =
            kept->damage.Next(MarksOf(list), list.targetSize, FrameKey(list, background, topFirst),
                              std::exchange(kept->lost, false), moved);
        const size_t split = frame.split;
        painted.layered = split > 0;
        if (!frame.whole) {
            painted.changed = frame.picture;
        }
        if (split > 0) {
            EnsureBase(*kept, list.targetSize);
            for (const Rect& area : frame.whole ? std::vector{whole} : frame.base) {
                addPasses(base, area, {.to = split});
            }
            for (const Pass& pass : base) {
                const Rect& stored = pass.area->stored;
                painted.paintedUnder += stored.width() * stored.height() / (whole.width() * whole.height());
            }
        }
        for (const Rect& area : painted.changed) {
            addPasses(target, area, {.from = split, .to = count, .copiesBase = split > 0});
        }
    }
    _drawnIndices.clear();
    for (Pass& pass : base) {
        Gather(list, pass);
    }
    for (Pass& pass : target) {
        Gather(list, pass);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _pointBuffer.name());
    Fill(GL_ARRAY_BUFFER, _points);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _drawnIndices);

    // Each layer is painted in one go, since a driver may take a change of target as the end of a picture.
    glViewport(0, 0, Nearest(list.targetSize.x), Nearest(list.targetSize.y));
    if (!base.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, kept->baseFramebuffer.name());
        for (const Pass& pass : base) {
            Run(list, pass, background, true, kept);
        }
    }
    BindTarget(texture);
    for (const Pass& pass : target) {
        Run(list, pass, background, topFirst, kept);
    }
    return painted;
}

std::uint64_t Painter::FrameKey(const DrawList& list, Color background, bool topFirst) {
    std::uint64_t key = HashMix(0, static_cast<std::uint64_t>(topFirst));
    for (const float part :
         {list.targetSize.x, list.targetSize.y, background.r, background.g, background.b, background.a}) {
        key = HashMix(key, std::bit_cast<std::uint32_t>(part));
    }
    return key;
}

void Painter::Gather(const DrawList& list, Pass& pass) {
    const Rect* within = pass.area ? &pass.area->screen : nullptr;
    if (pass.copiesBase) {
        pass.copyIndex = static_cast<std::uint32_t>(_drawnIndices.size());
        // The base lies as the picture does.
        AddCopyQuad(pass.area->stored, pass.area->stored, list.targetSize, _points, _drawnIndices);
    }
    // Each call draws what it has of the pass's shapes.
    for (const DrawPlan::Call& call : _plan.calls()) {
        const auto firstIndex = static_cast<std::uint32_t>(_drawnIndices.size());
        for (const std::uint32_t i : std::span(_plan.shapes()).subspan(call.firstShape, call.shapeCount)) {
            const DrawList::Shape& shape = list.shapes[i];
            if (i >= pass.from && i < pass.to && (!within || shape.bounds.Overlaps(*within))) {
                const auto indices = std::span(list.indices).subspan(shape.firstIndex, shape.indexCount);
                _drawnIndices.insert(_drawnIndices.end(), indices.begin(), indices.end());
            }
        }
        if (_drawnIndices.size() > firstIndex) {
            pass.pieces.push_back(
                {&call, firstIndex, static_cast<std::uint32_t>(_drawnIndices.size()) - firstIndex});
        }
    }
}

void Painter::Run(const DrawList& list, const Pass& pass, Color background, bool topFirst, const Kept* kept) {
    const Rect* within = pass.area ? &pass.area->stored : nullptr;
    if (pass.copyIndex) {
        const GLuint program = _shaders.UsePicture();
        SetPlace(program, list.targetSize, topFirst, Vec2(0.0f), Vec2(0.0f));
        glBindTexture(GL_TEXTURE_2D, kept->base->name());
        glDisable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        SetScissor(*within, list.targetSize.y, topFirst);
        glDrawElements(GL_TRIANGLES, kQuadIndices, GL_UNSIGNED_INT,
                       Offset(*pass.copyIndex * sizeof(std::uint32_t)));
    } else {
        Clear(background, within, list.targetSize, topFirst);
    }
    for (const Piece& piece : pass.pieces) {
        const DrawList::State& state = list.states[piece.call->state];
        if (!state.effect && !state.mask) {
            _kindsMet.set(KindOf(state.texture != nullptr, piece.call->needs));
        }
        SetState(state, piece.call->needs, list.targetSize, topFirst, pass.area ? &*pass.area : nullptr,
                 pass.toScreen);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(piece.indexCount), GL_UNSIGNED_INT,
                       Offset(piece.firstIndex * sizeof(std::uint32_t)));
    }
}

void Painter::EnsureBase(Kept& kept, Vec2 size) {
    if (kept.base && kept.baseSize == size) {
        return;
    }
    kept.base.emplace(TextureStore::Allocate(Nearest(size.x), Nearest(size.y)));
    // Read pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    kept.baseSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, kept.baseFramebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.base->name(), 0);
}

std::vector<ShapeMark> Painter::MarksOf(const DrawList& list) const {
    std::vector<std::uint64_t> states;
    states.reserve(list.states.size());
    for (const DrawList::State& state : list.states) {
        states.push_back(KeyOf(state));
    }
    // A shape drawn by a call with more needs than its own may look otherwise at its edges.
    std::vector<unsigned> needs(list.shapes.size(), 0);
    for (const DrawPlan::Call& call : _plan.calls()) {
        for (std::uint32_t i = call.firstShape; i < call.firstShape + call.shapeCount; ++i) {
            needs[_plan.shapes()[i]] = call.needs;
        }
    }
    static_assert(sizeof(DrawList::Point) == 3 * sizeof(std::uint64_t), "A point is read as three words");
    std::vector<ShapeMark> marks;
    marks.reserve(list.shapes.size());
    for (size_t i = 0; i < list.shapes.size(); ++i) {
        const DrawList::Shape& shape = list.shapes[i];
        std::uint64_t key = HashMix(states[shape.state], needs[i]);
        for (const DrawList::Point& point : std::span(_points).subspan(shape.firstPoint, shape.pointCount)) {
            const auto words = std::bit_cast<std::array<std::uint64_t, 3>>(point);
            for (const std::uint64_t word : words) {
                key = HashMix(key, word);
            }
        }
        for (const std::uint32_t index :
             std::span(list.indices).subspan(shape.firstIndex, shape.indexCount)) {
            key = HashMix(key, index - shape.firstPoint);
        }
        marks.push_back({key, shape.bounds});
    }
    return marks;
}

std::uint64_t Painter::KeyOf(const DrawList::State& state) const {
    const auto mixRect = [](std::uint64_t key, const Rect& rect) {
        for (const float side : {rect.min.x, rect.min.y, rect.max.x, rect.max.y}) {
            key = HashMix(key, std::bit_cast<std::uint32_t>(side));
        }
        return key;
    };
    std::uint64_t key = HashMix(0, state.texture ? _textures.VersionOf(*state.texture) : 0);
    key = HashMix(key, state.effect ? Shaders::KeyOf(*state.effect) : 0);
    key = state.clip ? mixRect(HashMix(key, 1), *state.clip) : key;
    if (state.mask) {
        const Sprite& sprite = *state.mask->sprite;
        key = HashMix(key, _textures.VersionOf(*sprite.texture()));
        key = mixRect(mixRect(key, sprite.uv()), sprite.trimmedBounds());
        const Affine& map = state.mask->fromTarget;
        for (const float part :
             {map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y}) {
            key = HashMix(key, std::bit_cast<std::uint32_t>(part));
        }
    }
    return key;
}

void Painter::Clear(Color background, const Rect* area, Vec2 targetSize, bool topFirst) {
    Switch(GL_SCISSOR_TEST, area != nullptr);
    if (area) {
        SetScissor(*area, targetSize.y, topFirst);
    }
    // In whole levels, which a driver stores alike whether it clears the whole target or draws a part.
    const float alpha = background.a;
    const Rgba level = Rgba::From({background.r * alpha, background.g * alpha, background.b * alpha, alpha});
    constexpr float kLevels = 255.0f;
    glClearColor(level.r / kLevels, level.g / kLevels, level.b / kLevels, level.a / kLevels);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::PrepareTextures(const DrawList& list) {
    // Atlas pages are read as the shapes that use them come to be painted, hidden or not, so that pages
    // do not pile up to be read at once when what hid them goes away.
    for (const DrawList::Shape& shape : list.shapes) {
        if (shape.page) {
            _textures.UvMap(*shape.page);
        }
    }
    for (const DrawList::State& state : list.states) {
        if (state.texture) {
            Prepare(*state.texture);
        }
        if (state.mask) {
            Prepare(*state.mask->sprite->texture());
        }
    }
}

void Painter::Prepare(Texture& texture) {
    const GLuint name = _textures.Load(texture);
    if (const auto painting = TextureStore::TakePainting(texture); painting.batcher) {
        Paint(painting.batcher->list(), painting.background, name, nullptr, false);
        _textures.Changed(texture);
    }
}

void Painter::MapPoints(const DrawList& list, Vec2 worldOrigin) {
    _points = list.points;
    if (worldOrigin != Vec2(0.0f)) {
        // A point that stays in the world keeps, at one zoom, its place from the world's origin to the last
        // bit as the camera moves by whole pixels, and so its pixels.
        for (DrawList::Point& point : _points) {
            point.position -= worldOrigin;
        }
    }
    for (const DrawList::Shape& shape : list.shapes) {
        if (shape.page) {
            const Affine& toSheet = _textures.UvMap(*shape.page, shape.shrunk);
            for (DrawList::Point& point : std::span(_points).subspan(shape.firstPoint, shape.pointCount)) {
                point.uv = toSheet.Apply(point.uv);
            }
        }
    }
}

void Painter::BindTarget(GLuint texture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? _framebuffer.name() : 0);
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
}

void Painter::SetPlace(GLuint program, Vec2 targetSize, bool topFirst, Vec2 toTarget, Vec2 toScreen) {
    glUniform2f(glGetUniformLocation(program, "targetSize"), targetSize.x, targetSize.y);
    glUniform1f(glGetUniformLocation(program, "upward"), topFirst ? -1.0f : 1.0f);
    glUniform2f(glGetUniformLocation(program, "toTarget"), toTarget.x, toTarget.y);
    glUniform2f(glGetUniformLocation(program, "toScreen"), toScreen.x, toScreen.y);
}

void Painter::SetState(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst,
                       const Placed* within, Vec2 toScreen) {
    const GLuint program = _shaders.Use(state, needs);
    SetPlace(program, targetSize, topFirst, within ? within->toStored : Vec2(0.0f), toScreen);
    if (state.mask) {
        SetMask(*state.mask, program);
    }
    if (state.texture) {
        glBindTexture(GL_TEXTURE_2D, _textures.Load(*state.texture));
    }
    Switch(GL_BLEND, needs & DrawList::kBlending);
    Switch(GL_SCISSOR_TEST, state.clip || within);
    if (state.clip || within) {
        // The clip is on the screen; it moves with the screen's pixels into the target.
        const Vec2 toStored = within ? within->toStored - toScreen : Vec2(0.0f);
        const Rect whole{Vec2(0.0f), targetSize};
        const Rect clip = state.clip ? Rect{state.clip->min + toStored, state.clip->max + toStored} : whole;
        SetScissor(clip.Intersection(within ? within->stored : whole), targetSize.y, topFirst);
    }
}

void Painter::TryForeseen(const DrawList& list, bool topFirst) {
    // The first point is there only when something was drawn.
    if (_points.empty()) {
        return;
    }
    for (const unsigned needs : std::exchange(_foreseen, {})) {
        DrawWithoutArea(DrawList::State{}, needs, list.targetSize, topFirst);
        _kindsMet.set(KindOf(false, needs));
    }
    // Then one kind of drawing not met yet, so that the driver is ready for all of them a few frames after
    // the start: the first object taken in hand, for one, shows the field tinted and desaturated.
    const auto textured = std::ranges::find_if(list.states, [](const DrawList::State& state) {
        return state.texture && !state.effect && !state.mask;
    });
    for (const bool withTexture : {false, true}) {
        if (withTexture && textured == list.states.end()) {
            continue;
        }
        for (unsigned needs = 0; needs < DrawList::kDesaturating * 2; ++needs) {
            if (!_kindsMet.test(KindOf(withTexture, needs))) {
                DrawWithoutArea(withTexture ? DrawList::State{.texture = textured->texture}
                                            : DrawList::State{},
                                needs, list.targetSize, topFirst);
                _kindsMet.set(KindOf(withTexture, needs));
                return;
            }
        }
    }
}

void Painter::DrawWithoutArea(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst) {
    SetState(state, needs, targetSize, topFirst);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _noArea.name());
    glDrawElements(GL_TRIANGLES, kNoAreaIndices.size(), GL_UNSIGNED_INT, Offset(0));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.name());
}

void Painter::SetMask(const DrawList::Mask& mask, GLuint program) {
    const Sprite& sprite = *mask.sprite;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _textures.Load(*sprite.texture()));
    glActiveTexture(GL_TEXTURE0);

    const Rect& box = sprite.trimmedBounds();
    const Affine fromUnitSquare = Affine::From(Vec3(box.min, 0.0f), 0.0f, Vec3(box.size(), 1.0f));
    const Affine map = fromUnitSquare.Inverse() * mask.fromTarget;
    const std::array columns{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y};
    glUniformMatrix3x2fv(glGetUniformLocation(program, "toMask"), 1, GL_FALSE, columns.data());

    const Affine& toSheet = _textures.UvMap(*sprite.texture());
    const Vec2 low = toSheet.Apply(sprite.uv().min);
    const Vec2 high = toSheet.Apply(sprite.uv().max);
    glUniform4f(glGetUniformLocation(program, "maskUv"), low.x, low.y, high.x, high.y);
}

} // namespace brumvale::engine
