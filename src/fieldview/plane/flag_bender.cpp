/*
 * Curls a strip around an anchor: each vertex is turned by an angle that grows with its distance
 * from there, with a travelling sine added on the X axis.
 */
#include "fieldview/plane/flag_bender.h"

#include "engine/scene/clock.h"

#include <algorithm>
#include <cmath>

namespace brumvale {

using engine::kRadiansPerDegree;

FlagBender::FlagBender(std::vector<engine::Vec3> atRest)
    : _vertices(atRest), _verticesBackup(std::move(atRest)) {}

void FlagBender::Bend() {
    if (_vertices.empty()) {
        return;
    }
    const int along = axis == BendAxis::Z ? 0 : 2;
    const int across = axis == BendAxis::X ? 0 : 1;
    // The length is that of the shape as it was last bent.
    const auto [first, last] = std::ranges::minmax(_vertices, {}, [&](engine::Vec3 v) { return v[along]; });
    const float length = last[along] - first[along];
    RestoreMesh();
    // The shape at rest is already back by now, and a strip without length would divide by zero
    // below.
    if (length <= 0.0f) {
        return;
    }
    // With fromPosition 0 and a length of 340 this is 170, so distance is 0 at -170 and that end
    // stays put.
    const float anchor = engine::Lerp(length / 2.0f, -length / 2.0f, fromPosition);
    // Wrapped to one turn before it is narrowed to float, so that the wave does not grow coarse as
    // game time mounts up.
    const auto wavePhase = static_cast<float>(std::fmod(engine::Time().game * TimeScale, 2.0 * engine::kPi));
    for (engine::Vec3& vertex : _vertices) {
        const float distance = anchor + vertex[along];
        float angle = -0.5f * rotate * kRadiansPerDegree * distance / length;
        const float radius = distance - 2.0f * vertex[across] * std::sin(angle);
        if (axis == BendAxis::X) {
            angle += Amplitude * kRadiansPerDegree *
                     std::sin(distance / length * engine::kPi * Frequency + wavePhase);
        }
        vertex[across] += radius * std::sin(angle);
        vertex[along] = radius * std::cos(angle) - anchor;
    }
}

} // namespace brumvale
