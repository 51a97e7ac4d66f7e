/*
 * Keeps one sector's node in step with its data: OnCreate places the node, pieces are hung on it
 * at cells counted from its corner, and Repaint swaps a child node that holds the whole picture.
 * As the pieces are not under that child, a new picture leaves them standing.
 */
#include "fieldview/ground/game_ground_sector.h"

#include "field/geometry/iso_math.h"

#include <fmt/format.h>

namespace brumvale {

using engine::Vec2;

void GameGroundSector::OnCreate() {
    node().SetName(fmt::format("Sector ({}:{})", IsoX(), IsoY()));
    // The z falls by 64 for each step in x or y: sector (1, 2) gets 3000 - 192 = 2808.
    node().SetLocalPosition(engine::Vec3(Vec2(IsoMath::ToWorld(_coordinates * IsoMath::SectorSize)),
                                         GameGround::GetSectorCoordinateZ(IsoX(), IsoY())));
}

void GameGroundSector::Repaint(SectorSides wildSides) {
    if (_painting && _paintedPicture == _picture && _paintedSides == wildSides) {
        return;
    }
    if (_painting) {
        _painting->Destroy();
    }
    _painting = node().AddChild("Picture");
    _paintedPicture = _picture;
    _paintedSides = wildSides;
    PaintSector(*_painting, _coordinates, _picture, wildSides);
}

void GameGroundSector::AddParticle(GroundParticle* piece, Cell cell, float offsetX, float offsetY,
                                   float offsetZ) {
    if (!piece) {
        return;
    }
    _particles.push_back(piece);
    // The x and y offsets are in cells and are turned into world units with the cell, whereas
    // offsetZ is used as it is.
    const Vec2 at = IsoMath::ToVector2(cell) + Vec2(offsetX, offsetY);
    piece->node().SetLocalPosition(engine::Vec3(Vec2(IsoMath::ToWorld(at.x, at.y)), offsetZ));
    piece->node().SetParent(&node());
    piece->SetPositionOnGround(cell);
}

void GameGroundSector::RemoveParticle(GroundParticle& piece) {
    std::erase(_particles, &piece);
}

} // namespace brumvale
