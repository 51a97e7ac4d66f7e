#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "field/geometry/cell.h"

#include <vector>

namespace brumvale {

/// One piece that stands on a cell of a wild sector: a tree, a stone, a for-sale plate. Its picture is the
/// SpriteView on its node.
class GroundParticle : public engine::Component {
public:
    /// The height of a piece that nothing but the clearing of its whole sector removes.
    static constexpr int kPermanent = -1;

    GroundParticle(int height, bool isDeepForest) : _height(height), _isDeepForest(isDeepForest) {}

    /// The taller a piece, the farther it is kept from opened land.
    int height() const { return _height; }
    /// Whether it is tinted as the deep forest is, and not as the field.
    bool IsDeepForest() const { return _isDeepForest; }

    /// Which kind it is to the generator's pool.
    int TemplateIndex() const { return _templateIndex; }
    void SetTemplateIndex(int index) { _templateIndex = index; }

    /// Its cell, counted from its sector's corner: the row is x and the column y.
    Cell PositionOnGround() const { return _groundPosition; }
    void SetPositionOnGround(Cell cell) { _groundPosition = cell; }
    int RowIndex() const { return _groundPosition.x; }
    int ColumnIndex() const { return _groundPosition.y; }

    virtual void SetMaterial(const engine::MaterialPtr& material);

private:
    int _height;
    bool _isDeepForest;
    int _templateIndex = 0;
    Cell _groundPosition;
};

using GroundParticles = std::vector<GroundParticle*>;

} // namespace brumvale
