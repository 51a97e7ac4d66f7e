#include "engine/render/gl/sheet_layout.h"

#include "engine/render/texture.h"

#include <stdexcept>

namespace brumvale::engine {
namespace {

constexpr int kPageSide = Texture::kPageSide;
constexpr int kBandHeight = kPageSide / 2;

int DivideUp(int value, int divisor) {
    return (value + divisor - 1) / divisor;
}

} // namespace

SheetLayout::SheetLayout(int pageCount, int maxSide)
    : _pageCount(pageCount), _bandsPerColumn(2 * pageCount + DivideUp(pageCount, 2)) {
    const int pagesAcross = maxSide / kPageSide;
    const int pagesNeeded = DivideUp(_bandsPerColumn, 2);
    if (pagesNeeded > pagesAcross * pagesAcross) {
        throw std::runtime_error("The pictures do not fit into this graphics driver's largest texture");
    }
    _columns = DivideUp(pagesNeeded, pagesAcross);
    if (_columns > 1) {
        _bandsPerColumn = 2 * DivideUp(pagesNeeded, _columns);
    }
}

int SheetLayout::width() const {
    return _columns * kPageSide;
}

int SheetLayout::height() const {
    return _bandsPerColumn * kBandHeight;
}

SheetLayout::Place SheetLayout::PlaceOf(int page, bool halfSize) const {
    const int band = halfSize ? 2 * _pageCount + page / 2 : 2 * page;
    const int side = halfSize ? kBandHeight : kPageSide;
    const int inset = halfSize ? page % 2 * side : 0;
    return {band / _bandsPerColumn * kPageSide + inset, band % _bandsPerColumn * kBandHeight, side};
}

Affine SheetLayout::UvMap(int page, bool halfSize) const {
    const Place place = PlaceOf(page, halfSize);
    const Vec2 size(width(), height());
    const Vec2 scale = Vec2(place.side) / size;
    return {.xAxis = {scale.x, 0.0f},
            .yAxis = {0.0f, scale.y},
            .origin = Vec3(Vec2(place.x, place.y) / size, 0.0f)};
}

} // namespace brumvale::engine
