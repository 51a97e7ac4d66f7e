#include "field/object/picture_position.h"

#include "content/catalogue/field_data.h"
#include "engine/render/sprite.h"

namespace brumvale {
namespace {

/// A fixed correction that content relies on: a picture that comes out exactly here is moved there.
constexpr Point kMisplaced{8, -3};
constexpr Point kCorrected{-22, 8};

} // namespace

Point PicturePosition(const LibraryItemFieldData& footprint, const engine::Sprite* picture) {
    const glm::ivec2 half = picture ? glm::ivec2(picture->size()) / 2 : glm::ivec2(0);
    const Point position(footprint.offsetX + half.x, footprint.offsetY - half.y);
    return position == kMisplaced ? kCorrected : position;
}

} // namespace brumvale
