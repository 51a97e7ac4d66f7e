/*
 * Tells whether cells and objects lie in tagged areas of the field, and which sectors such areas
 * touch. Areas can arrive as flat lists of numbers, which ReadRectangles splits into rectangles.
 * The mask spreads them into single cells that can be added and taken away, with a bounding box
 * that spares lookups. The line checkers keep rectangles instead and also ask whether the object
 * carries the tag. Mask and lines alike hand their cells to FillExtensionsList, which ranks the
 * sectors.
 */
#include "field/tags/tag_checker.h"

#include "content/catalogue/library_item.h"
#include "engine/core/log.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr std::size_t kNumbersPerRectangle = 4;

std::vector<CellRect> ReadRectangles(std::span<const int> numbers) {
    std::vector<CellRect> rectangles;
    // Numbers left over at the end are ignored: 10 of them give two rectangles.
    for (; numbers.size() >= kNumbersPerRectangle; numbers = numbers.subspan(kNumbersPerRectangle)) {
        rectangles.push_back(CellRect::Between(numbers[0], numbers[1], numbers[2], numbers[3]));
    }
    return rectangles;
}

CellRect CheckedRectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) {
        engine::LogError("Incorrect tagged sector");
    }
    return CellRect::Between(x1, y1, x2, y2);
}

/// Column by column.
void AddCells(OrderedMap<Cell, bool>& cells, const CellRect& rect) {
    for (int x = rect.corner.x; x <= rect.last().x; ++x) {
        for (int y = rect.corner.y; y <= rect.last().y; ++y) {
            // A cell that is already there stays as it is, so overlapping rectangles count it
            // once.
            cells.try_emplace({x, y});
        }
    }
}

bool Carries(const GameFieldObject& object, const std::string& tag) {
    return object.libraryItem()->fieldData->ContainsTag(tag);
}

} // namespace

const FSpritePtr& TagChecker::sprite() {
    if (!_sprite) {
        _sprite = std::make_shared<FSprite>();
        redraw();
    }
    return _sprite;
}

std::vector<Cell> TagChecker::FillExtensionsList(const OrderedMap<Cell, bool>& cells) {
    constexpr int kSize = IsoMath::SectorSize;
    OrderedMap<Cell, int> scores;
    for (const auto& [cell, unused] : cells) {
        // Truncating, unlike IsoMath::Sector; the areas that are asked for lie at positive cells.
        const Cell sector{cell.x / kSize, cell.y / kSize};
        // A cell on the edge of its sector also scores for the sector across that edge, so a
        // neighbour that the area merely touches is listed too. Cell (kSize, kSize) gives one
        // point each to sectors (1, 1), (0, 1) and (1, 0).
        const auto scoreIf = [&](bool onBorder, Cell step) {
            if (onBorder) {
                ++scores[sector + step];
            }
        };
        ++scores[sector];
        scoreIf(cell.x % kSize == 0, {-1, 0});
        scoreIf(cell.y % kSize == 0, {0, -1});
        scoreIf(cell.x % kSize == kSize - 1, {1, 0});
        scoreIf(cell.y % kSize == kSize - 1, {0, 1});
    }
    std::vector<Cell> sectors;
    for (const auto& [sector, score] : scores) {
        sectors.push_back(sector);
    }
    // Highest score first; the stable sort leaves equal ones in the map's order.
    std::ranges::stable_sort(sectors, std::greater{}, [&](Cell sector) { return scores.at(sector); });
    return sectors;
}

void TagCheckerMask::addRectangleArea(int x1, int y1, int x2, int y2) {
    AddCells(_mask, CheckedRectangle(x1, y1, x2, y2));
    // The box must hold every cell of the mask, or Contains would deny cells that are in it.
    _min = {std::min(_min.x, x1), std::min(_min.y, y1)};
    _max = {std::max(_max.x, x2), std::max(_max.y, y2)};
    redraw();
}

void TagCheckerMask::addRectangleAreas(std::span<const int> rectangles) {
    for (const CellRect& rect : ReadRectangles(rectangles)) {
        addRectangleArea(rect.corner.x, rect.corner.y, rect.last().x, rect.last().y);
    }
}

void TagCheckerMask::removeRectangleArea(int x1, int y1, int x2, int y2) {
    // The box is not shrunk; one that is too large costs only time, as Contains still asks the
    // mask.
    CheckedRectangle(x1, y1, x2, y2).ForEach([this](Cell cell) { _mask.erase(cell); });
    redraw();
}

void TagCheckerMask::removeRectangleAreas(std::span<const int> rectangles) {
    for (const CellRect& rect : ReadRectangles(rectangles)) {
        removeRectangleArea(rect.corner.x, rect.corner.y, rect.last().x, rect.last().y);
    }
}

bool TagCheckerMask::Contains(Cell cell) const {
    return cell.x >= _min.x && cell.x <= _max.x && cell.y >= _min.y && cell.y <= _max.y &&
           _mask.contains(cell);
}

bool TagCheckerMask::MayMeet(int x, int y, int sizeX, int sizeY) const {
    // An empty rectangle has no last cell to compare, so it is left to the full test. With the box
    // at x 4 to 9, a rectangle at x = 2 of size 2 ends at 3 and cannot meet it; size 3 ends at 4
    // and may.
    return sizeX <= 0 || sizeY <= 0 ||
           (x <= _max.x && x + sizeX - 1 >= _min.x && y <= _max.y && y + sizeY - 1 >= _min.y);
}

bool TagCheckerMask::isRectInside(int x, int y, int sizeX, int sizeY) const {
    return MayMeet(x, y, sizeX, sizeY) &&
           CellRect{{x, y}, {sizeX, sizeY}}.All([this](Cell cell) { return Contains(cell); });
}

bool TagCheckerMask::isRectPartiallyIntersect(int x, int y, int sizeX, int sizeY) const {
    // Most of the field lies far from any one area, and the search for a free place asks about every cell.
    if (!MayMeet(x, y, sizeX, sizeY)) {
        return false;
    }
    // The first cell sets what the others must match, so a rectangle wholly in or wholly out gives
    // false and a mixed one true.
    const bool inside = Contains({x, y});
    return !CellRect{{x, y}, {sizeX, sizeY}}.All([&](Cell cell) { return Contains(cell) == inside; });
}

std::vector<Cell> TagCheckerMask::GetExtensionsWithTag() const {
    return FillExtensionsList(_mask);
}

// An object wholly outside passes as well as one wholly inside.
bool TagCheckerMask::preCheck(const GameFieldObject& object) const {
    return !isRectPartiallyIntersect(object.isoX(), object.isoY(), object.isoSizeX(), object.isoSizeY());
}

bool TagCheckerMask::isObjectIn(const GameFieldObject& object) const {
    return isRectInside(object.isoX(), object.isoY(), object.isoSizeX(), object.isoSizeY());
}

TagCheckerLines::TagCheckerLines(std::string tag, std::span<const int> lines)
    : TagChecker(std::move(tag)), _lines(ReadRectangles(lines)) {}

std::vector<Cell> TagCheckerLines::GetExtensionsWithTag() const {
    OrderedMap<Cell, bool> cells;
    for (const CellRect& line : _lines) {
        AddCells(cells, line);
    }
    return FillExtensionsList(cells);
}

bool TagCheckerLines::isObjectIn(const GameFieldObject& object) const {
    // Only the object's own cell has to be on a line, not its whole footprint as with
    // TagCheckerMask.
    return Carries(object, tag()) &&
           std::ranges::any_of(_lines, [&](const CellRect& line) { return line.Contains(object.cell()); });
}

bool TagCheckerLine::isObjectIn(const GameFieldObject& object) const {
    return _line.Contains(object.cell()) && Carries(object, tag());
}

} // namespace brumvale
