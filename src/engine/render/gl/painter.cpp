#include "engine/render/gl/painter.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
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

/// Three times the first point.
constexpr std::array<std::uint32_t, 3> kNoAreaIndices{};

int Nearest(float pixels) {
    return static_cast<int>(std::lround(pixels));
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

int Painter::PaintWindow(const DrawList& list, Color background) {
    const int calls = Paint(list, background, 0);
    TryForeseen(list, false);
    return calls;
}

int Painter::PaintHidden(const DrawList& list, Color background) {
    if (!_hidden || _hiddenSize != list.targetSize) {
        _hiddenSize = list.targetSize;
        _hidden.emplace(TextureStore::Allocate(Nearest(_hiddenSize.x), Nearest(_hiddenSize.y)));
    }
    const int calls = Paint(list, background, _hidden->name());
    TryForeseen(list, true);
    glFinish();
    return calls;
}

Pixels Painter::ReadHidden() const {
    Pixels pixels(Nearest(_hiddenSize.x), Nearest(_hiddenSize.y));
    BindTarget(_hidden.value().name());
    glReadPixels(0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data().data());
    return pixels;
}

int Painter::Paint(const DrawList& recorded, Color background, GLuint texture) {
    _textures.DropUnused();
    // Painting a texture that this list reads uses the occlusion and the plan too, so it comes first.
    PrepareTextures(recorded);
    const DrawList& list = _passes.Apply(recorded);
    _plan.Make(list);
    UploadGeometry(list);
    _overdraw = OverdrawOf(list);

    BindTarget(texture);
    glViewport(0, 0, Nearest(list.targetSize.x), Nearest(list.targetSize.y));
    glDisable(GL_SCISSOR_TEST);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const DrawPlan::Call& call : _plan.calls()) {
        const DrawList::State& state = list.states[call.state];
        if (!state.effect && !state.mask) {
            _kindsMet.set(KindOf(state.texture != nullptr, call.needs));
        }
        SetState(state, call.needs, list.targetSize, texture != 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       Offset(call.firstIndex * sizeof(std::uint32_t)));
    }
    return static_cast<int>(_plan.calls().size());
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
        Paint(painting.batcher->list(), painting.background, name);
    }
}

void Painter::UploadGeometry(const DrawList& list) {
    _points = list.points;
    for (const DrawList::Shape& shape : list.shapes) {
        if (shape.page) {
            const Affine& toSheet = _textures.UvMap(*shape.page, shape.shrunk);
            for (DrawList::Point& point : std::span(_points).subspan(shape.firstPoint, shape.pointCount)) {
                point.uv = toSheet.Apply(point.uv);
            }
        }
    }
    Fill(GL_ARRAY_BUFFER, _points);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _plan.indices());
}

void Painter::BindTarget(GLuint texture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? _framebuffer.name() : 0);
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
}

void Painter::SetState(const DrawList::State& state, unsigned needs, Vec2 targetSize, bool topFirst) {
    const GLuint program = _shaders.Use(state, needs);
    glUniform2f(glGetUniformLocation(program, "targetSize"), targetSize.x, targetSize.y);
    glUniform1f(glGetUniformLocation(program, "upward"), topFirst ? -1.0f : 1.0f);
    if (state.mask) {
        SetMask(*state.mask, program);
    }
    if (state.texture) {
        glBindTexture(GL_TEXTURE_2D, _textures.Load(*state.texture));
    }
    Switch(GL_BLEND, needs & DrawList::kBlending);
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        SetScissor(*state.clip, targetSize.y, topFirst);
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
