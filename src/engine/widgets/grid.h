#pragma once

#include "engine/widgets/layout.h"

namespace brumvale::engine {

/// Children in equal cells, from the top left. Without a count of columns or rows it takes as many columns as
/// fit.
class Grid : public Layout {
public:
    explicit Grid(int columns = 0, Vec2 gap = Vec2(0.0f)) : _columns(columns), _gap(gap) {}

    /// Fills row by row.
    void SetColumns(int columns);
    /// Fills column by column, as for a list that scrolls sideways.
    void SetRows(int rows);
    void SetGap(Vec2 gap) { Change(_gap, gap); }
    /// kAuto, as at first, is the size of the largest child.
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    /// Where the block of cells goes in a wider rectangle; Stretch widens the cells.
    void SetJustify(Align justify) { Change(_justify, justify); }

protected:
    Extent ContentWidth(Items items) override;
    Extent ContentHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& area) override;

private:
    /// How the cells come out at some width.
    struct Shape {
        int columns = 0;
        int rows = 0;
        float cellWidth = 0.0f;
        Extent cellHeight;
    };

    Extent CellWidth(Items items) const;
    /// 0 when the width decides.
    int GivenColumns(int count) const;
    Shape ShapeAt(Items items, float width) const;

    int _columns;
    int _rows = 0;
    Vec2 _gap;
    Vec2 _cellSize{kAuto};
    Align _justify = Align::Center;
};

} // namespace brumvale::engine
