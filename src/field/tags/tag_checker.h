#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "foundation/fwd.h"
#include "foundation/util/ordered_map.h"

#include <climits>
#include <span>
#include <string>
#include <vector>

namespace brumvale {

/// A rule that reserves some place on the field for the items that carry its tag.
class TagChecker {
public:
    explicit TagChecker(std::string tag) : _tag(std::move(tag)) {}
    virtual ~TagChecker() = default;

    const std::string& tag() const { return _tag; }
    /// The rule's place in the debug view, made on first use.
    const FSpritePtr& sprite();

    /// The coordinates (cell / 8) of the sectors in and next to the place, those with most of it first.
    virtual std::vector<Cell> GetExtensionsWithTag() const { return {}; }
    /// False refuses the object whatever its tags are.
    virtual bool preCheck(const GameFieldObject&) const { return true; }
    /// Whether the object counts as standing in the place.
    virtual bool isObjectIn(const GameFieldObject&) const { return false; }
    /// Whether a match of this rule makes the remaining rules irrelevant.
    virtual bool ignoreOthers() const { return false; }
    /// Called when `sprite` is made and when the place changes; no rule draws itself at present.
    virtual void redraw() {}

protected:
    /// The keys are the cells; their order settles ties between sectors.
    static std::vector<Cell> FillExtensionsList(const OrderedMap<Cell, bool>& cells);

private:
    std::string _tag;
    FSpritePtr _sprite;
};

/// An area of cells that can grow and shrink. An object stands wholly inside it or wholly outside.
/// Rectangles are given by two inclusive corners; lists of them as x1, y1, x2, y2 over and over.
class TagCheckerMask : public TagChecker {
public:
    using TagChecker::TagChecker;

    void addRectangleArea(int x1, int y1, int x2, int y2);
    void addRectangleAreas(std::span<const int> rectangles);
    void removeRectangleArea(int x1, int y1, int x2, int y2);
    void removeRectangleAreas(std::span<const int> rectangles);

    bool isRectInside(int x, int y, int sizeX, int sizeY) const;
    /// Some of the cells are in the area and some are not.
    bool isRectPartiallyIntersect(int x, int y, int sizeX, int sizeY) const;

    std::vector<Cell> GetExtensionsWithTag() const override;
    bool preCheck(const GameFieldObject& object) const override;
    bool isObjectIn(const GameFieldObject& object) const override;

    /// For the debug view.
    engine::Color DebugColor;

private:
    bool Contains(Cell cell) const;
    /// False when the rectangle lies wholly outside the bounds of everything ever added; an empty one may.
    bool MayMeet(int x, int y, int sizeX, int sizeY) const;

    OrderedMap<Cell, bool> _mask;
    /// Around everything that was ever added; it spares most tests the look at single cells.
    Cell _min{INT_MAX, INT_MAX};
    Cell _max{INT_MIN, INT_MIN};
};

/// Rectangles in which the corner cell of an object with the tag may stand, whatever else lies there.
class TagCheckerLines : public TagChecker {
public:
    TagCheckerLines(std::string tag, std::span<const int> lines);

    std::vector<Cell> GetExtensionsWithTag() const override;
    bool isObjectIn(const GameFieldObject& object) const override;
    bool ignoreOthers() const override { return true; }

private:
    std::vector<CellRect> _lines;
};

/// The same for a single rectangle; it names no sectors.
class TagCheckerLine : public TagChecker {
public:
    TagCheckerLine(std::string tag, int x1, int y1, int x2, int y2)
        : TagChecker(std::move(tag)), _line(CellRect::Between(x1, y1, x2, y2)) {}

    bool isObjectIn(const GameFieldObject& object) const override;
    bool ignoreOthers() const override { return true; }

private:
    CellRect _line;
};

/// The same for a single cell.
class TagCheckerPoint : public TagCheckerLine {
public:
    TagCheckerPoint(std::string tag, int x, int y) : TagCheckerLine(std::move(tag), x, y, x, y) {}
};

} // namespace brumvale
