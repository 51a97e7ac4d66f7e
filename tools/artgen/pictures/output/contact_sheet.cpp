/*
 * Draws sprites in rows from left to right on one bitmap, in two passes. The first finds each
 * corner and the total height, which must be known before the bitmap can be made; the second draws
 * names and pictures at those corners, matched by index.
 */
#include "artgen/pictures/output/contact_sheet.h"

#include <glm/glm.hpp>

namespace brumvale::artgen {
namespace {

constexpr float kSheetWidth = 1900;
constexpr float kGap = 6;
constexpr float kLabelHeight = 14;
constexpr float kLetterWidth = 5.6f;
constexpr glm::vec4 kGrass{0.53f, 0.77f, 0.27f, 1};

std::string Label(const Sprite& sprite) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the label.
    return sprite.path.substr(sprite.path.rfind('/') + 1);
}

glm::vec2 ShownSize(const Sprite& sprite, float zoom) {
    return glm::vec2(sprite.bitmap.size()) * zoom / sprite.layout.scale;
}

} // namespace

Bitmap DrawContactSheet(const std::vector<Sprite>& sprites, float zoom) {
    std::vector<glm::vec2> corners;
    glm::vec2 next(kGap);
    float bottom = kGap;
    for (const Sprite& sprite : sprites) {
        const glm::vec2 size = ShownSize(sprite, zoom);
        const float width = std::max(size.x, kLetterWidth * static_cast<float>(Label(sprite).size()));
        // `bottom` lies below everything placed so far, so a new row clears the tallest sprite.
        if (next.x + width > kSheetWidth) {
            next = {kGap, bottom};
        }
        corners.push_back(glm::round(next));
        next.x += width + kGap;
        bottom = std::max(bottom, next.y + size.y + kLabelHeight + kGap);
    }

    Bitmap sheet(glm::ivec2(kSheetWidth, bottom), Pack(kGrass));
    const Context context = DrawInto(sheet);
    cairo_t* pen = context.get();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        cairo_identity_matrix(pen);
        cairo_translate(pen, corners[i].x, corners[i].y);
        cairo_set_source_rgb(pen, 0, 0, 0);
        // The name is drawn before scaling, so its letters keep their size.
        cairo_move_to(pen, 0, ShownSize(sprite, zoom).y + kLabelHeight - kGap / 2);
        cairo_show_text(pen, Label(sprite).c_str());
        cairo_scale(pen, zoom / sprite.layout.scale, zoom / sprite.layout.scale);
        SetSource(pen, sprite.bitmap);
        cairo_paint(pen);
    }
    return sheet;
}

} // namespace brumvale::artgen
