/*
 * Implements a 2D affine transform that is changed in place. Scaling and rotating build a small
 * matrix and hand it to concat, while translating only adds to the offsets. The box functions
 * discard the old state and start from the identity.
 */
#include "foundation/geometry/matrix.h"

#include "foundation/util/numbers.h"

namespace brumvale {
namespace {

/// The side of the square in which a gradient is defined.
constexpr double kGradientSize = 1638.4;

} // namespace

void Matrix::concat(const Matrix& m) {
    // The short form keeps an infinite scale from turning the zeros into NaN.
    if (b == 0 && c == 0 && m.b == 0 && m.c == 0) {
        *this = {a * m.a, 0, 0, d * m.d, tx * m.a + m.tx, ty * m.d + m.ty};
        return;
    }
    // The images of both axes and of the origin are worked out before the assignment, so m may be
    // this very matrix.
    const Point xAxis = m.deltaTransformPoint({a, b});
    const Point yAxis = m.deltaTransformPoint({c, d});
    const Point origin = m.transformPoint({tx, ty});
    *this = {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

void Matrix::scale(double sx, double sy) {
    // The offset is scaled too: a tx of 10 scaled by 2 becomes 20.
    concat({.a = sx, .d = sy});
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::rotate(double angle) {
    const Point unit = Point::polar(1, angle);
    concat({unit.x, unit.y, -unit.y, unit.x});
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double x, double y) {
    identity();
    // Rotation comes first, so the scale then acts along the fixed axes and skews a turned box
    // when its factors differ.
    rotate(rotation);
    scale(scaleX, scaleY);
    tx = x;
    ty = y;
}

void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
    // Unrotated, a width of 819.2 at x = 0 gives a scale of 0.5 and a tx of 409.6, so -819.2 to
    // 819.2 maps onto 0 to 819.2.
    createBox(width / kGradientSize, height / kGradientSize, rotation, width / 2 + x, height / 2 + y);
}

void Matrix::invert() {
    if (b == 0 && c == 0) {
        *this = {1 / a, 0, 0, 1 / d, -tx / a, -ty / d};
        return;
    }
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        identity();
        return;
    }
    // Saved because the assignment resets tx and ty to 0. The old offset, mapped by the inverted
    // axes and negated, becomes the new one.
    const Point origin(tx, ty);
    *this = {d / determinant, -b / determinant, -c / determinant, a / determinant};
    const Point shift = deltaTransformPoint(origin);
    translate(-shift.x, -shift.y);
}

Point Matrix::deltaTransformPoint(const Point& p) const {
    return {a * p.x + c * p.y, b * p.x + d * p.y};
}

Point Matrix::transformPoint(const Point& p) const {
    return deltaTransformPoint(p).add({tx, ty});
}

std::string Matrix::toString() const {
    return "(a=" + NumberToString(a) + " ,  b=" + NumberToString(b) + " ,  c=" + NumberToString(c) +
           " ,  d=" + NumberToString(d) + " ,  tx=" + NumberToString(tx) + " ,  ty=" + NumberToString(ty) +
           ")";
}

} // namespace brumvale
