#pragma once

#include "foundation/geometry/point.h"

#include <string>

namespace brumvale {

/// The affine map of (x, y) to (a·x + c·y + tx, b·x + d·y + ty). Each operation is applied after what the
/// matrix already does; angles are in radians.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    void identity() { *this = {}; }
    Matrix clone() const { return *this; }
    void concat(const Matrix& m);
    void scale(double sx, double sy);
    void translate(double dx, double dy);
    void rotate(double angle);
    void createBox(double scaleX, double scaleY, double rotation = 0, double x = 0, double y = 0);
    void createGradientBox(double width, double height, double rotation = 0, double x = 0, double y = 0);
    /// A skewed or rotated matrix that has no inverse becomes the identity.
    void invert();

    /// The map without its translation.
    Point deltaTransformPoint(const Point& p) const;
    Point transformPoint(const Point& p) const;
    std::string toString() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace brumvale
