#pragma once

#include "foundation/geometry/point.h"

#include <optional>
#include <span>
#include <vector>

namespace brumvale {

/// The vocabulary of a 3D transform, without any state: the display tree is flat, so whatever is appended or
/// set, it maps each vector to itself. For a transform that moves things, use Matrix or engine::Affine.
class Matrix3D {
public:
    Matrix3D() = default;
    explicit Matrix3D(std::span<const double> /*rawData*/) {}

    void append(const Matrix3D& /*other*/) {}
    void appendTranslation(double /*x*/, double /*y*/, double /*z*/) {}
    void appendRotation(double /*degrees*/, const Point3D& /*axis*/) {}
    void appendScale(double /*x*/, double /*y*/, double /*z*/) {}
    void prepend(const Matrix3D& /*other*/) {}
    void prependTranslation(double /*x*/, double /*y*/, double /*z*/) {}
    void prependRotation(double /*degrees*/, const Point3D& /*axis*/) {}
    void prependScale(double /*x*/, double /*y*/, double /*z*/) {}
    void identity() {}
    void transpose() {}
    void pointAt(const Point3D& /*target*/) {}
    void interpolateTo(const Matrix3D& /*other*/, double /*f*/) {}
    void setRawData(std::span<const double> /*rawData*/) {}
    void setPosition(const Point3D& /*position*/) {}

    Point3D transformVector(const Point3D& vector) const { return vector; }
    Point3D deltaTransformVector(const Point3D& vector) const { return vector; }
    /// Leaves `output` as it is.
    void transformVectors(std::span<const double> /*input*/, std::span<double> /*output*/) const {}

    // There is nothing to invert, take apart or put together, so these report failure.
    bool invert() { return false; }
    bool recompose(std::span<const Point3D> /*components*/) { return false; }
    std::optional<std::vector<Point3D>> decompose() const { return std::nullopt; }

    Matrix3D clone() const { return {}; }
    static Matrix3D interpolate(const Matrix3D& from, const Matrix3D& /*to*/, double /*f*/) { return from; }
};

} // namespace brumvale
