#pragma once

#include "engine/core/math.h"

#include <vector>

namespace brumvale {

/// Bends and waves the vertices of a banner. Each Bend starts afresh from the shape at rest.
class FlagBender {
public:
    /// The way in which the vertices are pushed. Only X waves; the banner lies along z, or along x for Z.
    enum class BendAxis { X, Y, Z };

    explicit FlagBender(std::vector<engine::Vec3> atRest = {});

    const std::vector<engine::Vec3>& vertices() const { return _vertices; }
    void RestoreMesh() { _vertices = _verticesBackup; }
    void Bend();

    /// Degrees over the banner's length.
    float rotate = 90.0f;
    /// Where along the banner, 0..1, the bend is anchored.
    float fromPosition = 0.5f;
    float TimeScale = 3.0f;
    float Frequency = 6.0f;
    /// Degrees of wave.
    float Amplitude = 5.0f;
    BendAxis axis = BendAxis::X;

private:
    std::vector<engine::Vec3> _vertices;
    std::vector<engine::Vec3> _verticesBackup;
};

} // namespace brumvale
