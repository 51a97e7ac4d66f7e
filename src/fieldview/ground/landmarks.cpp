/*
 * Answers which fixed or scattered pictures stand in a sector, with their places in cells of the
 * whole map. Three sources feed the result: a short list for each kind of coast, a repeatable
 * scatter over the island's building ground, and two tables for the harbour and the island. The
 * sector's picture decides which of them apply, and the tables are then filtered by place, so a
 * landmark belongs to exactly one sector.
 */
#include "fieldview/ground/landmarks.h"

#include "field/geometry/iso_math.h"

#include <span>

namespace brumvale {
namespace {

using Kind = SectorPicture::Kind;
using Landmarks = std::vector<Landmark>;

// The pictures are in data/art/ground/landmarks.art. What is there for good stands where nothing can be
// built.

const Landmarks kHarbor{
    {"landmarks/lighthouse", {52.6f, -14.4f}, 93.0f},
    {"landmarks/sea_rocks", {54.6f, -13.2f}},
    {"landmarks/driftwood", {47.4f, -11.2f}},
    {"landmarks/rowing_boat", {47.6f, -6.6f}},
    {"landmarks/jetty", {42.2f, 3.0f}},
    {"landmarks/sailing_boat", {45.2f, 4.6f}},
    {"landmarks/buoy_red", {54.5f, -6.0f}},
    {"landmarks/buoy_green", {54.5f, 10.5f}},
    {"landmarks/parasol_red", {44.2f, 10.4f}},
    {"landmarks/parasol_blue", {46.4f, 13.6f}},
    {"landmarks/beach_hut", {47.6f, 15.7f}},
    {"landmarks/parasol_red", {50.2f, 18.3f}},
    {"landmarks/shells", {42.2f, -3.0f}},
    {"landmarks/sea_rocks", {53.4f, 20.2f}},
};

/// By the kind of coast, from the sector's corner.
const Landmarks kCoast[SectorMap::kCoastKinds]{
    {{"landmarks/sea_rocks", {7.2f, 4.0f}}},
    {{"landmarks/shells", {5.0f, 2.5f}}},
    {{"landmarks/driftwood", {4.8f, 5.0f}}},
    {{"landmarks/shells", {5.2f, 6.0f}}},
    {{"landmarks/driftwood", {4.7f, 1.5f}}, {"landmarks/shells", {4.9f, 6.5f}}},
};

// These show in all three island states, so each stands outside the block of cells 73 to 85 by 25
// to 37 that is built on.
const Landmarks kIsland{
    {"landmarks/crag", {70.0f, 25.0f}},      {"landmarks/palm", {72.4f, 23.2f}},
    {"landmarks/palm_bent", {71.9f, 27.2f}}, {"landmarks/palm", {70.2f, 28.6f}},
    {"landmarks/palm_bent", {71.2f, 30.6f}}, {"landmarks/palm", {71.4f, 36.4f}},
    {"landmarks/palm_bent", {75.0f, 24.0f}}, {"landmarks/palm", {81.6f, 23.8f}},
    {"landmarks/palm_bent", {85.2f, 24.2f}}, {"landmarks/sea_rocks", {66.4f, 29.6f}},
    {"landmarks/shells", {76.0f, 39.0f}},    {"landmarks/driftwood", {85.0f, 38.8f}},
};

/// The part of the island that is built on once it is unlocked, and what covers it until then.
constexpr CellRect kIslandGround = CellRect::Between(73, 25, 85, 37);
// A null entry leaves its spot bare. Two of these ten are null, so the cover is dense.
constexpr const char* kJungle[]{"landmarks/palm", "forest/bush",       "landmarks/palm_bent",
                                nullptr,          "forest/fern",       "landmarks/palm",
                                nullptr,          "forest/berry_bush", "landmarks/palm_bent",
                                "forest/rocks"};
// Nine of these thirteen are null, which leaves the ground mostly open.
constexpr const char* kClearing[]{
    "forest/stump",       nullptr, nullptr, "forest/log",   nullptr, nullptr, nullptr,
    "landmarks/supplies", nullptr, nullptr, "forest/stump", nullptr, nullptr};

// Tries one sprite on each two-cell spot of the sector, 16 in all. The choice depends only on the
// spot's place on the map, so a repaint gives the same picture again.
Landmarks Scatter(Cell sector, std::span<const char* const> sprites) {
    constexpr int kSpacing = 2;
    constexpr int kPerSide = IsoMath::SectorSize / kSpacing;
    Landmarks scattered;
    CellRect{sector * kPerSide, {kPerSide, kPerSide}}.ForEach([&](Cell spot) {
        // The multiplication is unsigned and wraps. Two middle bytes shift the sprite by 0 to 1
        // cell each way, which keeps it within its spot, and the top byte picks the entry.
        const auto hash = static_cast<unsigned>(spot.x * 7919 + spot.y * 104729) * 2654435761u;
        const engine::Vec2 offset = engine::Vec2(hash >> 8 & 0xFF, hash >> 16 & 0xFF) / 255.0f;
        const char* sprite = sprites[(hash >> 24) % sprites.size()];
        // Sector (9, 3) has spots at x 72 to 78 and y 24 to 30; those at x 72 or y 24 fall outside
        // the building ground, so nine remain.
        if (sprite && kIslandGround.Contains(spot * kSpacing)) {
            scattered.push_back({sprite, IsoMath::ToVector2(spot * kSpacing) + offset});
        }
    });
    return scattered;
}

} // namespace

Landmarks LandmarksIn(Cell sector, const SectorPicture& picture) {
    Landmarks found;
    if (picture.kind == Kind::Coast) {
        // The index must be a kind below kCoastKinds, as CoastKindOf gives it. These places count
        // from the sector's corner, so the corner is added.
        for (const Landmark& landmark : kCoast[picture.index]) {
            found.push_back(
                {landmark.sprite, landmark.at + IsoMath::ToVector2(sector * IsoMath::SectorSize)});
        }
    } else if (picture.kind == Kind::IslandLocked) {
        found = Scatter(sector, kJungle);
    } else if (picture.kind == Kind::IslandPrepared) {
        found = Scatter(sector, kClearing);
    }
    if (picture.kind == Kind::Harbor || picture.IsIsland()) {
        std::ranges::copy_if(picture.IsIsland() ? kIsland : kHarbor, std::back_inserter(found),
                             [&](const Landmark& landmark) {
                                 // The lighthouse at (52.6, -14.4) gives (6.575, -1.8), which is
                                 // floored to sector (6, -2).
                                 return IsoMath::Floor(landmark.at / float{IsoMath::SectorSize}) == sector;
                             });
    }
    return found;
}

} // namespace brumvale
