/*
 * Fills ground sectors with forest pieces and takes them away again, reusing the pieces.
 * AddParticlesToField seeds the random numbers from the sector's coordinates, so a sector gets the
 * same forest each time. Pieces come from TakePiece, which prefers a parked one of the same
 * template, and go back through clearParticles. The trimming methods let FieldTrimmer pick what
 * has to go. Plates, trails and abandoned buildings take the same path, under template indices
 * that follow the configured elements.
 */
#include "fieldview/forest/field_generator.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "field/geometry/iso_math.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/forest/ground_particle_connectable.h"
#include "fieldview/forest/ground_particle_library_object.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/ground/ground_layer.h"
#include "foundation/core/game.h"

#include <numeric>

namespace brumvale {
namespace {

constexpr int kSectorSize = IsoMath::SectorSize;
constexpr float kBucketWidth = 0.05f;
/// How far, in cells, a piece may stand off its cell's corner.
constexpr float kScatter = 0.25f;

// Depths within a sector: each cell, taken row by row, is one nearer than the last.
constexpr int kFirstCellDepth = -64;
// Smaller is nearer: the plate is in front of the cells up to number 34, as cell i has the depth
// -64 - i.
constexpr float kPlateDepth = -99.0f;
// Behind the pieces of all cells, which start at -64.
constexpr float kTrailDepth = -1.0f;

// The cells 3 and 4 in both directions: a corner and a size.
constexpr CellRect kPlateCells{{3, 3}, {2, 2}};
/// How far the plate stands in front of a building that has taken its place.
constexpr float kPlateClearance = 0.6f;
constexpr float kTrailMiddle = 1.02f;

// The densities aimed at by the trims, in multiples of the forest's own.
constexpr float kSideTarget = 2.0f;
constexpr float kRoadsideTarget = 5.0f;
constexpr int kRoadsideHeight = 2;

// Unsigned, so that negative coordinates wrap round instead of overflowing. Sector x 1, y 2 gives
// 69136 + 9872 + 555500 = 634508.
std::uint32_t SeedFor(Cell sector) {
    return static_cast<std::uint32_t>(sector.y) * 34568u + static_cast<std::uint32_t>(sector.x) * 9872u +
           555500u;
}

std::vector<bool> ChooseCells(FieldGenerator::RandomGenerator& random, size_t count, float density) {
    std::vector<size_t> left(count);
    std::iota(left.begin(), left.end(), 0);
    std::vector<bool> chosen(count);
    while (!left.empty() && density * static_cast<float>(count) > static_cast<float>(count - left.size())) {
        const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(random.NextIndex(left.size()));
        chosen[*drawn] = true;
        left.erase(drawn);
    }
    return chosen;
}

/// The abandoned building whose footprint covers the cell, or null.
const GroundParticleLibraryObject* BuildingOn(const GameGroundSector& sector, Cell cell) {
    for (const GroundParticle* piece : sector.GetParticles()) {
        const auto* building = dynamic_cast<const GroundParticleLibraryObject*>(piece);
        if (building &&
            CellRect{piece->PositionOnGround(), {building->IsoSizeX(), building->IsoSizeY()}}.Contains(
                cell)) {
            return building;
        }
    }
    return nullptr;
}

GroundParticle& MakeStanding(engine::Node& parent, const FieldGeneratorConfig::FieldParticleEntry& entry) {
    engine::Node& node = parent.AddChild(entry.sprite);
    PutOnLayer(node.Add<engine::SpriteView>(engine::Sprite::Find(entry.sprite)), GroundLayer::Standing);
    return node.Add<GroundParticle>(entry.height, entry.IsDeepForest);
}

} // namespace

float FieldGenerator::RandomGenerator::NextFloat() {
    // The result is at least 0 and below 1: a value under 2^24 fits a float exactly. A product
    // that wraps at 32 bits does no harm, since the modulus divides 2^32. A seed of 1 becomes
    // 16807 and gives about 0.001.
    constexpr std::uint32_t kMultiplier = 16807;
    constexpr std::uint32_t kModulus = 1u << 24;
    _seed = _seed * kMultiplier % kModulus;
    return static_cast<float>(_seed) / static_cast<float>(kModulus);
}

FieldGenerator::FieldGenerator(FieldGeneratorConfig config)
    : _config(std::move(config)), _cache(IndexOf(Special::kCount)) {
    // Each bucket lists the elements whose probability reaches its limit. One with 0.12 is in the
    // buckets for 0, 0.05 and 0.1, so it is drawn more often than one that is in the first alone.
    float probability = 0.0f;
    for (std::vector<int>& bucket : _templatesByProbability) {
        for (int i = 0; i < std::ssize(_config.Elements); ++i) {
            if (probability <= _config.Elements[i].CreationProbability) {
                bucket.push_back(i);
            }
        }
        probability += kBucketWidth;
    }
}

void FieldGenerator::OnCreate() {
    _cacheContainer = node().AddChild("Cache");
    // Pieces parked under an inactive node are out of sight.
    _cacheContainer->SetActive(false);
}

void FieldGenerator::AddParticlesToField(GameGroundSector& sector, bool withCoastline) {
    _random.Initialize(SeedFor(sector.coordinates()));
    // With a coastline just the first half of the rows is planted, those with the lower x.
    const int count = kSectorSize * (withCoastline ? kSectorSize / 2 : kSectorSize);
    const std::vector<bool> chosen = ChooseCells(_random, count, _config.Density);
    for (int i = 0; i < count; ++i) {
        if (chosen[i]) {
            // The draws are made in a fixed order: kind, x offset, y offset. One more or one less
            // would change all the pieces after it.
            GroundParticle* piece = getNextParticle();
            // From 0.25 down to just over -0.25.
            const float offsetX = kScatter - 2.0f * kScatter * _random.NextFloat();
            const float offsetY = kScatter - 2.0f * kScatter * _random.NextFloat();
            sector.AddParticle(piece, {i / kSectorSize, i % kSectorSize}, offsetX, offsetY,
                               static_cast<float>(kFirstCellDepth - i));
        }
    }
}

GroundParticle* FieldGenerator::getNextParticle() {
    const std::vector<int>& kinds = _templatesByProbability[_random.NextIndex(kBucketCount)];
    // Null when no element is likely enough for the drawn bucket; no second number is drawn then.
    return kinds.empty() ? nullptr : &TakePiece(kinds[_random.NextIndex(kinds.size())]);
}

void FieldGenerator::AddForSalePlate(GameGroundSector& sector) {
    ClearArea(sector, kPlateCells);
    float offsetY = 0.0f;
    float depth = kPlateDepth;
    // Inside an abandoned building nobody would see it: it is shown in front, but keeps its cell.
    if (const GroundParticleLibraryObject* building = BuildingOn(sector, kPlateCells.corner)) {
        // The first column past the building. One at column 2 that is 4 wide gives 6, so the plate
        // moves 6 - 3 + 0.6 = 3.6 cells.
        const int front = building->ColumnIndex() + building->IsoSizeY();
        offsetY = static_cast<float>(front - kPlateCells.corner.y) + kPlateClearance;
        depth = building->node().localPosition().z - kPlateClearance;
    }
    sector.AddParticle(&TakePiece(IndexOf(Special::ForSalePlate)), kPlateCells.corner, 0.0f, offsetY, depth);
}

void FieldGenerator::AddLibraryObjectParticle(GameGroundSector& sector, const std::string& libraryObjectId,
                                              Cell position,
                                              const std::optional<std::string>& customSpriteUrl) {
    auto& piece =
        static_cast<GroundParticleLibraryObject&>(TakePiece(IndexOf(Special::LibraryObjectTemplate)));
    // Comes before the sizes are read and the area is cleared. It also replaces the object that a
    // reused piece showed before.
    piece.SetLibraryObject(libraryObjectId, customSpriteUrl);
    const Cell beyond = position + Cell{piece.IsoSizeX(), piece.IsoSizeY()};
    ClearArea(sector, CellRect::Between(position.x, position.y, beyond.x, beyond.y));
    // One nearer than the footprint's last cell, so the building is drawn over whatever stands in
    // its cells. If sectors were 8 wide, a footprint ending before x 3, y 5 would get -64 - 16 - 5
    // = -85, and its last cell, number 20, has -84.
    const int depth = kFirstCellDepth - kSectorSize * (beyond.x - 1) - beyond.y;
    sector.AddParticle(&piece, position, 0.0f, 0.0f, static_cast<float>(depth));
}

void FieldGenerator::AddRoadTrailParticle(GameGroundSector& sector, Cell position,
                                          const GameFieldObjectConnectable& connectable) {
    auto& piece = static_cast<GroundParticleConnectable&>(TakePiece(IndexOf(Special::ForestTrailElement)));
    piece.SetState(connectable.CurrentState());
    sector.AddParticle(&piece, position, kTrailMiddle, kTrailMiddle, kTrailDepth);
}

void FieldGenerator::TrimParticles(GameGroundSector& sector, int deltaX, int deltaY) {
    // At a density of 0.3 the target is 0.6 if either delta is zero, and 0.3 on a diagonal.
    const float target = (deltaX == 0 || deltaY == 0 ? kSideTarget : 1.0f) * _config.Density;
    clearParticlesWithTrimmer(
        sector, FieldTrimmer::GetTrimmedParticles(sector.GetParticles(), deltaX, deltaY, target));
}

void FieldGenerator::ClearParticlesNearRoad(GameGroundSector& sector, FieldTrimmer::Side side) {
    clearParticlesWithTrimmer(sector,
                              FieldTrimmer::ClearSide(sector.GetParticles(), side,
                                                      kRoadsideTarget * _config.Density, kRoadsideHeight));
}

void FieldGenerator::ClearParticlesForAbandonedRoad(GameGroundSector& sector,
                                                    std::span<const Cell> roadTiles) {
    // Goes past the height filter, so pieces with a negative height are removed too if the trimmer
    // names them.
    clearParticles(sector, FieldTrimmer::ClearForAbandonedRoad(sector.GetParticles(), roadTiles));
}

void FieldGenerator::ClearParticlesFromGround(GameGroundSector& sector) {
    // Works on a copy, because clearParticles takes pieces out of the sector while it walks the
    // list. Negative heights are not spared here either.
    clearParticles(sector, GroundParticles(sector.GetParticles()));
}

void FieldGenerator::ClearArea(GameGroundSector& sector, const CellRect& area) {
    GroundParticles inside = sector.GetParticles();
    std::erase_if(inside,
                  [&](const GroundParticle* piece) { return !area.Contains(piece->PositionOnGround()); });
    clearParticlesWithTrimmer(sector, std::move(inside));
}

void FieldGenerator::clearParticlesWithTrimmer(GameGroundSector& sector, GroundParticles pieces) {
    // A negative height keeps a piece from being trimmed or cleared by area.
    std::erase_if(pieces, [](const GroundParticle* piece) { return piece->height() < 0; });
    clearParticles(sector, pieces);
}

void FieldGenerator::clearParticles(GameGroundSector& sector, const GroundParticles& pieces) {
    for (GroundParticle* piece : pieces) {
        sector.RemoveParticle(*piece);
        piece->node().SetParent(_cacheContainer.get());
        // Parked by the index that TakePiece gave it, so that it is handed out again as the same
        // kind.
        _cache[piece->TemplateIndex()].emplace_back(piece);
    }
}

int FieldGenerator::IndexOf(Special special) const {
    // The special templates come after the configured ones, so one index serves both _cache and
    // MakePiece.
    return static_cast<int>(_config.Elements.size()) + static_cast<int>(special);
}

GroundParticle& FieldGenerator::TakePiece(int templateIndex) {
    // A parked piece keeps its last state, so callers set what differs, such as the trail's state.
    // Its materials were dealt with when it was made.
    auto& parked = _cache[templateIndex];
    if (!parked.empty()) {
        GroundParticle& piece = *parked.back();
        parked.pop_back();
        return piece;
    }
    GroundParticle& piece = MakePiece(templateIndex);
    piece.SetTemplateIndex(templateIndex);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        materials->InitializeFieldObjectRenderer(piece);
    }
    return piece;
}

GroundParticle& FieldGenerator::MakePiece(int templateIndex) {
    // The special indices are handled first, since they lie past the end of Elements.
    if (templateIndex == IndexOf(Special::ForSalePlate)) {
        return MakeStanding(node(), {.sprite = "forest/for_sale", .IsDeepForest = false});
    }
    if (templateIndex == IndexOf(Special::ForestTrailElement)) {
        return node().AddChild("Trail").Add<GroundParticleConnectable>();
    }
    if (templateIndex == IndexOf(Special::LibraryObjectTemplate)) {
        return node().AddChild("Abandoned object").Add<GroundParticleLibraryObject>();
    }
    return MakeStanding(node(), _config.Elements[templateIndex]);
}

} // namespace brumvale
