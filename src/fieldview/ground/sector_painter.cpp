/*
 * Builds a sector's picture as meshes and sprites on the node it is given. PaintSector makes a
 * Painter for one call, which goes from the grass and sea through the fringes and markings to the
 * landmarks. The steps work in cells of the whole map and fill GroundMesh objects, which turn
 * places into the node's space. Show and Dress then put each result on its layer, and it is the
 * layer that keeps, say, a beach above the grass.
 */
#include "fieldview/ground/sector_painter.h"

#include "content/globals/vantrel_globals.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/ground/beacon.h"
#include "fieldview/ground/ground_layer.h"
#include "fieldview/ground/ground_mesh.h"
#include "fieldview/ground/landmarks.h"
#include "foundation/core/game.h"

#include <glm/common.hpp>

namespace brumvale {
namespace {

using engine::Rect;
using engine::Vec2;
using Kind = SectorPicture::Kind;

// Lengths are in cells, and match the pictures in data/art/ground/tiles.art.
constexpr float kSize = IsoMath::SectorSize;
/// The grass and the sea repeat after this many sectors.
constexpr int kSectorsPerTile = 2;
/// Neighbouring parts of the opaque layer overlap by this much, so that rounding opens no crack between them.
constexpr float kOverlap = 0.01f;
/// A winding shore is followed in this many strips.
constexpr int kShoreRows = 16;

// Distances from the shoreline, negative toward the land, so the beach is a band 5 cells wide.
constexpr float kBeachInland = -2.6f;
constexpr float kBeachOffshore = 2.4f;
/// From the side of the road's sector to its picture, and to the part of that which hides the grass.
constexpr float kRoadMargin = 1.25f;
constexpr float kRoadVerge = 2.1f;
// The meadow's edge starts a little inside the sector and reaches 0.6 cells into the wild
// neighbour.
constexpr float kFringeInside = 0.15f;
constexpr float kFringeOutside = 0.6f;
// The plot line runs from 0.35 to 0.6 cells inside the sector, so it does not cross into the next
// one.
constexpr float kPegsFromSide = 0.35f;
constexpr float kPegsWidth = 0.25f;
constexpr float kFootpathWidth = 1.5f;
constexpr Vec2 kPlateAt{3.0f, 3.0f};

constexpr CellRect kCityPark = CellRect::Between(-5, 6, -4, 7);
// In cells, unlike the park above, which is in sectors. It lies across sectors (10, 3) and (10,
// 4), and each draws its own share.
constexpr Rect kAirfield{{83.0f, 25.0f}, {86.6f, 37.4f}};

/// The depth of something that stands at a sector's corner; the animals are placed on the same scale.
constexpr float kStandingDepth = -52.0f;
/// Just in front of the landmark that carries it.
constexpr float kLampDepth = -0.5f;

class Painter {
public:
    // The area is in cells of the map: sector (2, 3) covers (16, 24) to (24, 32).
    Painter(engine::Node& node, Cell sector, const SectorPicture& picture)
        : _node(node), _sector(sector), _picture(picture),
          _area(Rect::FromCorner(IsoMath::ToVector2(sector) * kSize, Vec2(kSize))) {}

    void PaintBase() {
        GroundMesh grass(_picture.locked ? "ground/wild" : "ground/meadow", _sector);
        GroundMesh sea("ground/sea", _sector);
        if (_picture.kind == Kind::Water) {
            AddTile(sea, _area);
        } else if (_picture.HasShore()) {
            AddLandAndSea(grass, sea);
        } else if (IsRoad()) {
            AddTile(grass, {_area.min, {_area.min.x + kRoadVerge, _area.max.y}});
            AddTile(grass, {{_area.max.x - kRoadVerge, _area.min.y}, _area.max});
        } else {
            AddTile(grass, _area);
        }
        // Most sectors fill only one of the two meshes; Show skips the one left empty.
        Show(grass, GroundLayer::Base);
        Show(sea, GroundLayer::Base);
    }

    void PaintFringes(SectorSides sides) {
        GroundMesh fringe("ground/meadow_edge", _sector);
        AddBorder(fringe, sides, -kFringeInside, kFringeOutside);
        Show(fringe, GroundLayer::Fringes);
    }

    void PaintMarkings() {
        if (IsRoad()) {
            const Vec2 margin(kRoadMargin, 0.0f);
            Lay(_picture.kind == Kind::Road ? "ground/road" : "ground/road_railed",
                {_area.min + margin, _area.max - margin}, GroundLayer::Markings);
        } else if (_picture.kind == Kind::Adjacent) {
            PaintPlot();
        } else if (_picture.HasShore()) {
            PaintBeach();
        } else if (VantrelGlobals::CITY_PARK_ENABLED && !_picture.locked && kCityPark.Contains(_sector)) {
            PaintParkQuarter();
        }
        // Kept apart from the chain above, because an unlocked island sector may need its beach as
        // well. The layer Trails puts the airfield over that beach.
        if (_picture.kind == Kind::IslandUnlocked && kAirfield.Overlaps(_area)) {
            Lay("ground/airfield", kAirfield, GroundLayer::Trails);
        }
    }

    void PlaceLandmarks() {
        for (const Landmark& landmark : LandmarksIn(_sector, _picture)) {
            const Vec2 at = landmark.at - _area.min;
            engine::Node& node = _node.AddChild(landmark.sprite);
            // A step in x weighs as much as eight in y: a landmark at (2, 5) gets -73 and one at
            // (3, 0) gets -76, which is nearer the viewer.
            node.SetLocalPosition(
                engine::Vec3(Vec2(IsoMath::ToWorld(at.x, at.y)), kStandingDepth - kSize * at.x - at.y));
            Dress(node.Add<engine::SpriteView>(engine::Sprite::Find(landmark.sprite)), GroundLayer::Standing);
            if (landmark.beaconHeight > 0.0f) {
                engine::Node& lamp = node.AddChild("Lamp");
                lamp.SetLocalPosition(engine::Vec3(0.0f, landmark.beaconHeight, kLampDepth));
                lamp.Add<Beacon>();
            }
        }
    }

private:
    bool IsRoad() const { return _picture.kind == Kind::Road || _picture.kind == Kind::RoadWall; }

    /// The part of a picture that covers `whole` which lies on `area`.
    static Rect PartOf(const Rect& whole, const Rect& area) {
        return {(area.min - whole.min) / whole.size(), (area.max - whole.min) / whole.size()};
    }

    void AddTile(GroundMesh& mesh, const Rect& area) const {
        // The floor is needed left of zero: sector -1 belongs to tile -1, which covers sectors -2
        // and -1, where an integer division would give tile 0.
        const Cell tile = IsoMath::Floor(IsoMath::ToVector2(_sector) / float{kSectorsPerTile});
        const Rect whole = Rect::FromCorner(IsoMath::ToVector2(tile * kSectorsPerTile) * kSize,
                                            Vec2(kSize * kSectorsPerTile));
        // Only the place grows by the overlap. The part is taken from the plain area, so it stays
        // within 0 to 1 and does not read past the picture.
        mesh.AddRect({area.min - kOverlap, area.max + kOverlap}, PartOf(whole, area));
    }

    // Cuts the sector into strips along x and fills each with land and sea by turns. A coast
    // sector needs one strip, and other shores get sixteen of half a cell each, measured at the
    // middle of the strip.
    void AddLandAndSea(GroundMesh& grass, GroundMesh& sea) const {
        const int rows = _picture.kind == Kind::Coast ? 1 : kShoreRows;
        const float height = kSize / static_cast<float>(rows);
        for (int row = 0; row < rows; ++row) {
            const float y = _area.min.y + height * static_cast<float>(row);
            std::vector<float> ends = Shoreline::CrossingsAt(y + height / 2.0f);
            // The sector's far side closes the last stretch, so a row without crossings becomes
            // all grass.
            ends.push_back(_area.max.x);
            float from = _area.min.x;
            for (size_t i = 0; i < ends.size(); ++i) {
                const float to = std::min(ends[i], _area.max.x);
                // A crossing west of the sector adds nothing but still counts in i: with one at 44
                // and a sector from 48 to 56, the stretch 48 to 56 has i = 1 and is sea. The
                // crossings must therefore come in rising order, with land first.
                if (to > from) {
                    AddTile(i % 2 == 0 ? grass : sea, {{from, y}, {to, y + height}});
                    from = to;
                }
            }
        }
    }

    /// A band along these sides, between two distances outward from them.
    void AddBorder(GroundMesh& mesh, SectorSides sides, float from, float to) const {
        for (int side = 0; side < Direction::kCount; ++side) {
            if (sides[side]) {
                AddAlongSide(mesh, side, sides, from, to);
            }
        }
    }

    /// It is mitred where it meets another of the sides, and ends at the shore.
    void AddAlongSide(GroundMesh& mesh, int side, SectorSides sides, float from, float to) const {
        const Vec2 outward = IsoMath::ToVector2(Direction::getCoordsByDirection(side));
        const bool alongX = outward.x == 0.0f;
        const Vec2 along = alongX ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f);
        // The end of the side with the smaller coordinate; the band runs from there toward the
        // larger one.
        const Vec2 start = _area.center() + (outward - along) * (kSize / 2.0f);
        // Land is taken to reach from the west up to the row's first crossing, so a shore sector
        // must have one there. A side that starts beyond it gets no band.
        const float land = _picture.HasShore() ? Shoreline::CrossingsAt(start.y).front() - start.x : kSize;
        if (land <= 0.0f) {
            return;
        }
        const float length = alongX ? std::min(land, kSize) : kSize;
        const Vec2 end = start + along * length;
        // When the side round the corner has a band too, both ends lean outward diagonally and
        // meet along one line; otherwise the band ends square.
        const Vec2 outAtStart = sides[alongX ? Direction::NW : Direction::NE] ? outward - along : outward;
        const Vec2 outAtEnd = sides[alongX ? Direction::SE : Direction::SW] ? outward + along : outward;
        // The picture's x runs outward and its y along the side, and a band cut short at the shore
        // shows just that much of the picture instead of squeezing it.
        mesh.AddQuad(
            {start + outAtStart * from, start + outAtStart * to, end + outAtEnd * to, end + outAtEnd * from},
            {Vec2(0.0f), {1.0f, length / kSize}});
    }

    /// Land for sale is pegged out, and a footpath leads from the farm to its plate.
    void PaintPlot() {
        GroundMesh pegs("ground/plot_line", _sector);
        AddBorder(pegs, SectorSides().set(), -kPegsFromSide - kPegsWidth, -kPegsFromSide);
        Show(pegs, GroundLayer::Markings);

        // The index must be a real direction here, as ShowSectorsForSale makes sure before it sets
        // this kind.
        const Vec2 outward = IsoMath::ToVector2(Direction::getCoordsByDirection(_picture.index));
        // Swapping x and y gives a perpendicular, because the direction runs along one axis.
        const Vec2 across = Vec2(outward.y, outward.x) * (kFootpathWidth / 2.0f);
        const Vec2 plate = _area.min + kPlateAt;
        // A whole sector's length always overshoots, and the clamp brings the end back to the
        // side: from a plate at (3, 3), the direction (1, 0) leads to (11, 3) and then to (8, 3).
        const Vec2 gate = glm::clamp(plate + outward * kSize, _area.min, _area.max);
        GroundMesh path("ground/footpath", _sector);
        path.AddQuad({plate - across, plate + across, gate + across, gate - across});
        Show(path, GroundLayer::Markings);
    }

    void PaintBeach() {
        GroundMesh beach("ground/beach", _sector);
        for (const Shoreline::Segment& segment : Shoreline::SegmentsIn(_sector)) {
            beach.AddAlong(segment, kBeachInland, kBeachOffshore);
        }
        Show(beach, GroundLayer::Markings);
    }

    /// The park's four sectors are mirror images of each other.
    void PaintParkQuarter() {
        const Vec2 outer = IsoMath::ToVector2(_sector - kCityPark.corner);
        GroundMesh walks("ground/park", _sector);
        // The offset is 0 or 1 on each axis, and 1 turns the part round: sector (-4, 6) reads x
        // from 1 down to 0. The picture's left and top edges thus lie on the park's outer sides.
        walks.AddRect(_area, {outer, 1.0f - outer});
        Show(walks, GroundLayer::Markings);
    }

    /// This sector's share of a picture that covers `whole`.
    void Lay(std::string_view sprite, const Rect& whole, GroundLayer layer) {
        // The picture must overlap the sector, which the airfield's caller tests first. For sector
        // (10, 4) the airfield's share is y 32 to 37.4, the part from about 0.56 to 1.
        const Rect share = whole.Intersection(_area);
        GroundMesh mesh(sprite, _sector);
        mesh.AddRect(share, PartOf(whole, share));
        Show(mesh, layer);
    }

    void Show(GroundMesh& mesh, GroundLayer layer) {
        // A sprite that was not found also leaves the mesh empty, so this test keeps the null
        // sprite from being used below.
        if (!mesh.mesh().indices.empty()) {
            auto& view = _node.Add<engine::MeshView>();
            view.SetTexture(mesh.sprite()->texture(), mesh.sprite()->opaque());
            view.SetMesh(std::move(mesh.mesh()));
            Dress(view, layer);
        }
    }

    static void Dress(engine::Drawable& drawable, GroundLayer layer) {
        PutOnLayer(drawable, layer);
        // Without a materials manager the drawable still has its layer.
        if (const auto materials = Game::Facade::GetMaterialsManager()) {
            materials->InitializeFieldObjectRenderer(drawable);
        }
    }

    engine::Node& _node;
    Cell _sector;
    SectorPicture _picture;
    Rect _area;
};

} // namespace

// Only adds to the node, so a repaint needs a fresh one, as GameGroundSector::Repaint provides.
void PaintSector(engine::Node& node, Cell sector, const SectorPicture& picture, SectorSides wildSides) {
    Painter painter(node, sector, picture);
    painter.PaintBase();
    painter.PaintFringes(wildSides);
    painter.PaintMarkings();
    painter.PlaceLandmarks();
}

} // namespace brumvale
