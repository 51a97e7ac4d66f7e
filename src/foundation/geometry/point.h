#pragma once

#include <string>

namespace brumvale {

/// A position on the screen or in the world. Lengths and angles are worked out in single precision.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x, double y) : x(x), y(y) {}

    Point add(const Point& v) const { return {x + v.x, y + v.y}; }
    Point subtract(const Point& v) const { return {x - v.x, y - v.y}; }
    void offset(double dx, double dy);
    bool equals(const Point& other) const { return *this == other; }
    bool operator==(const Point&) const = default;
    double length() const;
    /// Scales the point to the given length, unless it has none.
    void normalize(double thickness);
    Point clone() const { return *this; }
    std::string toString() const;

    /// f = 1 gives pt1 and f = 0 gives pt2.
    static Point interpolate(const Point& pt1, const Point& pt2, double f);
    static double distance(const Point& pt1, const Point& pt2);
    /// The angle is in radians.
    static Point polar(double len, double angle);
};

using Point2D = Point;

/// A position in iso or world space.
struct Point3D : Point2D {
    double z = 0;

    constexpr Point3D() = default;
    constexpr Point3D(double x, double y, double z = 0) : Point(x, y), z(z) {}

    bool operator==(const Point3D&) const = default;
    double length() const;
    Point3D clone() const { return *this; }
    std::string toString() const;

    static double distance(const Point3D& ptA, const Point3D& ptB);
    /// The direction from A to B in the x-y plane, in radians from 0 up to a full turn; NaN where they
    /// coincide.
    static double theta(const Point3D& ptA, const Point3D& ptB);
    /// The same in degrees.
    static double angle(const Point3D& ptA, const Point3D& ptB);
    static Point3D polar(const Point3D& originPt, double radius, double theta);
    /// f of 0 or less gives A, and of 1 or more B: the reverse of Point::interpolate.
    static Point3D interpolate(const Point3D& ptA, const Point3D& ptB, double f);
};

} // namespace brumvale
