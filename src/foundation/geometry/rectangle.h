/*
 * Stores a box as its top left corner and size, and derives the other edges.
 */
#pragma once

namespace brumvale {

/// An axis-aligned box. Setting one edge keeps the opposite one.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }

    void setLeft(double left) {
        // The width must change while x still holds the old edge: x = 10, width = 20 and a new
        // left of 15 give a width of 15, so right stays 30.
        width += x - left;
        x = left;
    }
    void setTop(double top) {
        height += y - top;
        y = top;
    }
    void setRight(double right) { width = right - x; }
    void setBottom(double bottom) { height = bottom - y; }

    bool operator==(const Rectangle&) const = default;
};

} // namespace brumvale
