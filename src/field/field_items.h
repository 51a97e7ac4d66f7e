#pragma once

/// The catalogue ids to which the field gives a meaning of its own.
namespace brumvale::FieldItems {

/// One bought sector.
inline constexpr const char* kLand = "opened_territory";
/// The bare bed that a harvest leaves. It blocks nothing, and gives way to whatever is put on it.
inline constexpr const char* kDirt = "dirt";
inline constexpr const char* kRoad = "road_2x2";
inline constexpr const char* kForestTrail = "forest_trail";

/// Cells along the side of a road piece, a trail piece and a crop bed.
inline constexpr int kPieceSize = 2;

} // namespace brumvale::FieldItems
