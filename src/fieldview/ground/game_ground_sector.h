#pragma once

#include "fieldview/forest/ground_particle.h"
#include "fieldview/ground/sector_painter.h"

namespace brumvale {

/// One square of the ground, on a node at its corner: its picture, and the pieces that stand on it.
class GameGroundSector : public engine::Component {
public:
    explicit GameGroundSector(Cell coordinates) : _coordinates(coordinates) {}

    Cell coordinates() const { return _coordinates; }
    int IsoX() const { return _coordinates.x; }
    int IsoY() const { return _coordinates.y; }

    /// A change shows at the next Repaint.
    const SectorPicture& Picture() const { return _picture; }
    void SetPicture(const SectorPicture& picture) { _picture = picture; }
    /// Does nothing when it looks so already. See PaintSector.
    void Repaint(SectorSides wildSides);

    /// In the order of adding. The pieces belong to the FieldGenerator, which takes them back.
    const GroundParticles& GetParticles() const { return _particles; }
    /// Stands the piece, unless it is null, on a cell counted from the sector's corner.
    void AddParticle(GroundParticle* piece, Cell cell, float offsetX, float offsetY, float offsetZ);
    void RemoveParticle(GroundParticle& piece);

    void OnCreate() override;

private:
    Cell _coordinates;
    SectorPicture _picture;
    GroundParticles _particles;

    engine::Handle<engine::Node> _painting;
    SectorPicture _paintedPicture;
    SectorSides _paintedSides;
};

} // namespace brumvale
