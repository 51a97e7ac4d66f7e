/*
 * Sizes and places children in equal cells. Measuring and placing both go through ShapeAt, so the
 * same width gives the same columns and cell size in either pass. A positive row count takes
 * precedence and fixes the columns through GivenColumns; otherwise a positive column count does,
 * and failing that the width decides.
 */
#include "engine/widgets/grid.h"

#include <cmath>

namespace brumvale::engine {
namespace {

/// So that rounding does not cost a column when the grid has just the width it asked for.
constexpr float kWidthTolerance = 0.05f;

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

// No gap follows the last cell: 3 cells of 100 with gaps of 10 take 3 * 110 - 10 = 320. CellIn is
// the inverse and needs at least one cell.
float LengthOf(int cells, float cell, float gap) {
    return cells > 0 ? float(cells) * (cell + gap) - gap : 0.0f;
}

float CellIn(float length, int cells, float gap) {
    return (length + gap) / float(cells) - gap;
}

} // namespace

void Grid::SetColumns(int columns) {
    Change(_columns, columns);
    // GivenColumns looks at the rows first, so a row count left standing would override the
    // columns.
    Change(_rows, 0);
}

void Grid::SetRows(int rows) {
    Change(_rows, rows);
    Change(_columns, 0);
}

Extent Grid::CellWidth(Items items) const {
    if (_cellSize.x >= 0.0f) {
        return {_cellSize.x, _cellSize.x};
    }
    Extent widest;
    for (Widget* item : items) {
        widest = widest.Max(item->MeasureWidth());
    }
    return widest;
}

int Grid::GivenColumns(int count) const {
    return _rows > 0 ? DivideUp(count, _rows) : _columns;
}

Grid::Shape Grid::ShapeAt(Items items, float width) const {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        return {};
    }
    const Extent cell = CellWidth(items);
    Shape shape{.columns = GivenColumns(count)};
    if (shape.columns <= 0) {
        // The floor of 1 keeps the division finite when cell and gap are both zero.
        const float pitch = std::max(cell.preferred + _gap.x, 1.0f);
        shape.columns = std::max(1, static_cast<int>((width + _gap.x + kWidthTolerance) / pitch));
    }
    shape.rows = _rows > 0 ? _rows : DivideUp(count, shape.columns);

    const float room = CellIn(width, shape.columns, _gap.x);
    // With a width of 320, 3 columns and gaps of 10, room is 100: cells that prefer 80 stay at 80,
    // or become 100 with Stretch. The minimum wins over both, so narrow areas can overflow.
    shape.cellWidth = std::max(cell.min, _justify == Align::Stretch ? room : std::min(room, cell.preferred));
    if (_cellSize.y >= 0.0f) {
        shape.cellHeight = {_cellSize.y, _cellSize.y};
        return shape;
    }
    for (Widget* item : items) {
        shape.cellHeight = shape.cellHeight.Max(HeightIn(*item, shape.cellWidth, Align::Stretch));
    }
    return shape;
}

Extent Grid::ContentWidth(Items items) {
    const int count = static_cast<int>(items.size());
    const int given = GivenColumns(count);
    const Extent cell = CellWidth(items);
    // When the width decides, the least is a single column and the preference is all items side by
    // side.
    return {LengthOf(given > 0 ? given : std::min(count, 1), cell.min, _gap.x),
            LengthOf(given > 0 ? given : count, cell.preferred, _gap.x)};
}

Extent Grid::ContentHeight(Items items, float width) {
    const Shape shape = ShapeAt(items, width);
    return {LengthOf(shape.rows, shape.cellHeight.min, _gap.y),
            LengthOf(shape.rows, shape.cellHeight.preferred, _gap.y)};
}

void Grid::PlaceItems(Items items, const Rect& area) {
    if (items.empty()) {
        return;
    }
    const Shape shape = ShapeAt(items, area.width());
    const float roomHigh = CellIn(area.height(), shape.rows, _gap.y);
    const Vec2 cell{shape.cellWidth,
                    std::max(shape.cellHeight.min, std::min(roomHigh, shape.cellHeight.preferred))};
    const float spare = area.width() - LengthOf(shape.columns, cell.x, _gap.x);
    // The y axis points up, so this is the lower left corner of the top left cell, and later rows
    // subtract from it.
    const Vec2 first{area.min.x + spare * LeadingShare(_justify), area.max.y - cell.y};
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const int column = _rows > 0 ? i / shape.rows : i % shape.columns;
        const int row = _rows > 0 ? i % shape.rows : i / shape.columns;
        const Vec2 corner = first + Vec2(column, -row) * (cell + _gap);
        PlaceIn(*items[i], Rect::FromCorner(corner, cell), Align::Stretch, Align::Stretch);
    }
}

} // namespace brumvale::engine
