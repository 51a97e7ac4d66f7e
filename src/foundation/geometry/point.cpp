/*
 * Does the arithmetic of 2D and 3D points: lengths, directions and blends. Coordinates are
 * doubles, but roots, sines and arctangents are taken on floats, so their results hold about seven
 * significant digits. Distances rest on length, and the angle in degrees rests on theta.
 */
#include "foundation/geometry/point.h"

#include "foundation/util/numbers.h"

#include <cmath>
#include <numbers>

namespace brumvale {
namespace {

// Pi rounded to float and then widened. Theta adds this value and angle divides by it, so a half
// turn comes out as exactly 180.
constexpr double kPi = std::numbers::pi_v<float>;
constexpr double kHalfTurnDegrees = 180;

} // namespace

void Point::offset(double dx, double dy) {
    x += dx;
    y += dy;
}

double Point::length() const {
    return std::sqrt(static_cast<float>(x * x + y * y));
}

void Point::normalize(double thickness) {
    if (const double current = length(); current > 0) {
        x *= thickness / current;
        y *= thickness / current;
    }
}

std::string Point::toString() const {
    return "(x=" + NumberToString(x) + " ,  y=" + NumberToString(y) + ")";
}

Point Point::interpolate(const Point& pt1, const Point& pt2, double f) {
    // The factor is not limited: from pt2 (0, 0) to pt1 (10, 0), an f of 1.5 gives x = 15.
    return {pt2.x + (pt1.x - pt2.x) * f, pt2.y + (pt1.y - pt2.y) * f};
}

double Point::distance(const Point& pt1, const Point& pt2) {
    return pt1.subtract(pt2).length();
}

Point Point::polar(double len, double angle) {
    const auto single = static_cast<float>(angle);
    return {std::cos(single) * len, std::sin(single) * len};
}

double Point3D::length() const {
    return std::sqrt(static_cast<float>(x * x + y * y + z * z));
}

std::string Point3D::toString() const {
    return "x " + NumberToString(x) + "y " + NumberToString(y) + "z " + NumberToString(z);
}

double Point3D::distance(const Point3D& ptA, const Point3D& ptB) {
    return Point3D(ptB.x - ptA.x, ptB.y - ptA.y, ptB.z - ptA.z).length();
}

double Point3D::theta(const Point3D& ptA, const Point3D& ptB) {
    const Point delta = ptB.subtract(ptA);
    // The arctangent covers only a quarter turn either way, so the signs choose the correction:
    // (-1, 1) gives -π/4 + π = 3π/4, and (1, -1) gives -π/4 + 2π = 7π/4. With x at 0 the float
    // division gives an infinity, so (0, 1) yields π/2.
    const double slope = std::atan(static_cast<float>(delta.y) / static_cast<float>(delta.x));
    if (delta.x < 0) {
        return slope + kPi;
    }
    return delta.y < 0 ? slope + 2 * kPi : slope;
}

double Point3D::angle(const Point3D& ptA, const Point3D& ptB) {
    return theta(ptA, ptB) * kHalfTurnDegrees / kPi;
}

Point3D Point3D::polar(const Point3D& originPt, double radius, double theta) {
    // The sum is a flat Point, so z has to be carried over from the origin.
    const Point position = originPt.add(Point::polar(radius, theta));
    return {position.x, position.y, originPt.z};
}

Point3D Point3D::interpolate(const Point3D& ptA, const Point3D& ptB, double f) {
    if (f <= 0) {
        return ptA;
    }
    if (f >= 1) {
        return ptB;
    }
    return {ptA.x + (ptB.x - ptA.x) * f, ptA.y + (ptB.y - ptA.y) * f, ptA.z + (ptB.z - ptA.z) * f};
}

} // namespace brumvale
