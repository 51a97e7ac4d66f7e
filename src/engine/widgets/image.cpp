#include "engine/widgets/image.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"

#include <cmath>

namespace brumvale::engine {
namespace {

/// Draws the part of a quad that lies in `shown`.
void DrawCut(const DrawContext& context, const Rect& area, const Rect& uv, const Rect& shown,
             const Brush& brush) {
    const Rect part = area.Intersection(shown);
    if (!part.empty()) {
        const Vec2 uvPerUnit = uv.size() / area.size();
        const Rect partUv{uv.min + (part.min - area.min) * uvPerUnit,
                          uv.min + (part.max - area.min) * uvPerUnit};
        context.batcher.DrawQuad(context.toScreen, part, partUv, brush);
    }
}

/// Draws the part of a plain quad that lies in `shown`, with the colours of `area`'s corners.
void DrawShadedCut(const DrawContext& context, const Rect& area, const std::array<Color, 4>& corners,
                   const Rect& shown, const Brush& brush) {
    const Rect part = area.Intersection(shown);
    if (part.empty()) {
        return;
    }
    const auto at = [&](Vec2 point) {
        const Vec2 t = (point - area.min) / area.size();
        return Lerp(Lerp(corners[0], corners[1], t.x), Lerp(corners[2], corners[3], t.x), t.y);
    };
    context.batcher.DrawShadedQuad(
        context.toScreen, part,
        {at(part.min), at({part.max.x, part.min.y}), at({part.min.x, part.max.y}), at(part.max)},
        {.color = brush.color});
}

void DrawSliced(const DrawContext& context, const Sprite& sprite, float borderScale, const Rect& shown,
                const Brush& brush) {
    const Rect& area = context.rect;
    const Vec2 low{sprite.border().left, sprite.border().bottom};
    const Vec2 high{sprite.border().right, sprite.border().top};
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (const float both = low[axis] + high[axis]; both > 0.0f) {
            scale = std::min(scale, area.size()[axis] / both);
        }
    }
    const Rect& uv = sprite.uv();
    const Vec2 uvPerUnit = uv.size() / sprite.size();
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> uvCuts{uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    // A panel's middle is often solid where its rounded rim is not, and what it covers need not be drawn.
    Brush middle = brush;
    middle.opaque = sprite.opaqueCentre();
    // One whose colours are known needs no texture, which is cheaper to draw and lets what lies under it, and
    // what is drawn over it, be drawn as one where it shows through.
    const bool plainMiddle = sprite.centreColors() && !brush.material;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && plainMiddle) {
                DrawShadedCut(context, cell(cuts, x, y), *sprite.centreColors(), shown, brush);
            } else {
                DrawCut(context, cell(cuts, x, y), cell(uvCuts, x, y), shown,
                        x == 1 && y == 1 ? middle : brush);
            }
        }
    }
}

/// Draws the sector of a quad that a hand from its centre sweeps in that share of a turn from the top.
void DrawSector(const DrawContext& context, const Rect& area, const Rect& uv, float share,
                const Brush& brush) {
    constexpr float kEighth = 0.125f;
    std::vector<Vertex> vertices{{area.center(), uv.center()}};
    std::vector<std::uint16_t> indices;
    // A point at each eighth of a turn takes in the corners.
    for (int eighths = 0; float(eighths) * kEighth < share + kEighth; ++eighths) {
        const float turn = float(eighths) * kEighth;
        const float angle = std::min(turn, share) * 2.0f * kPi;
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        const Vec2 edge = hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
        vertices.push_back({area.center() + edge * area.size(), uv.center() + edge * uv.size()});
        if (const auto last = static_cast<std::uint16_t>(vertices.size() - 1); last > 1) {
            indices.insert(indices.end(), {0, static_cast<std::uint16_t>(last - 1), last});
        }
    }
    context.batcher.DrawTriangles(context.toScreen, vertices, indices, brush);
}

/// Where the trimmed picture goes when the untrimmed one covers `area`.
Rect TrimmedPart(const Sprite& sprite, const Rect& area) {
    const Vec2 scale = area.size() / sprite.size();
    const Rect& trimmed = sprite.trimmedBounds();
    return Rect::FromCorner(area.min + (trimmed.min - sprite.bounds().min) * scale, trimmed.size() * scale);
}

} // namespace

bool Image::IsSliced() const {
    return _sprite && _sprite->border() != SpriteBorder{} && _fillDirection != FillDirection::Clockwise;
}

Vec2 Image::NaturalSize() const {
    if (IsSliced()) {
        const SpriteBorder& border = _sprite->border();
        return Vec2(border.left + border.right, border.bottom + border.top) * _borderScale;
    }
    return _sprite ? _sprite->size() : Vec2(0.0f);
}

void Image::SetNaturalSize() {
    widget().SetSize(_sprite ? _sprite->size() : Vec2(0.0f));
}

Extent Image::MeasureWidth() {
    const Vec2 natural = NaturalSize();
    const float height = widget().fixedSize().y;
    const bool followsHeight = _keepAspect && height >= 0.0f && natural.y > 0.0f;
    return {0.0f, followsHeight ? height * natural.x / natural.y : natural.x};
}

Extent Image::MeasureHeight(float width) {
    const Vec2 natural = NaturalSize();
    const bool followsWidth =
        _keepAspect && natural.x > 0.0f && (width < natural.x || widget().fixedSize().x >= 0.0f);
    return {0.0f, followsWidth ? width * natural.y / natural.x : natural.y};
}

Rect Image::PictureArea(const Rect& rect) const {
    if (!_keepAspect || !_sprite || IsSliced()) {
        return rect;
    }
    const Vec2 scale = rect.size() / _sprite->size();
    return Rect::FromCenter(rect.center(), _sprite->size() * std::min(scale.x, scale.y));
}

Rect Image::FilledPart(const Rect& area) const {
    const Vec2 missing = area.size() * (1.0f - _fillAmount);
    Rect part = area;
    switch (_fillDirection) {
    case FillDirection::Right:
        part.max.x -= missing.x;
        break;
    case FillDirection::Left:
        part.min.x += missing.x;
        break;
    case FillDirection::Up:
        part.max.y -= missing.y;
        break;
    case FillDirection::Down:
        part.min.y += missing.y;
        break;
    case FillDirection::Clockwise:
        break;
    }
    return part;
}

void Image::Draw(const DrawContext& context) {
    const Brush brush{.texture = _sprite ? _sprite->texture().get() : nullptr,
                      .color = color() * context.tint,
                      .material = _material.get(),
                      .opaque = _sprite && _sprite->opaque()};
    const bool hasPicture = _sprite ? !_sprite->bounds().empty() : _plain || _material;
    if (!hasPicture || brush.color.a <= 0.0f || _fillAmount <= 0.0f || context.rect.empty()) {
        return;
    }
    const Rect area = PictureArea(context.rect);
    if (IsSliced()) {
        DrawSliced(context, *_sprite, _borderScale, FilledPart(area), brush);
        return;
    }
    const Rect quad = _sprite ? TrimmedPart(*_sprite, area) : area;
    const Rect uv = _sprite ? _sprite->uv() : Batcher::kWholeTexture;
    if (_fillDirection == FillDirection::Clockwise) {
        DrawSector(context, quad, uv, _fillAmount, brush);
    } else {
        // A whole picture keeps what overhangs its frame, such as a shadow.
        DrawCut(context, quad, uv, _fillAmount < 1.0f ? FilledPart(area) : quad, brush);
    }
}

} // namespace brumvale::engine
