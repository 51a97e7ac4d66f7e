#pragma once

#include "content/fwd.h"
#include "missions/fwd.h"

#include <optional>
#include <string_view>

namespace brumvale {

/// What a field mission is about, which decides the building that carries it and the pictures that it shows.
enum class FieldMissionKind {
    Transport = 0,
    Production = 1,
    Warehouse = 2,
    Building = 3,
    Farming = 4,
    Revenue = 5,
    Business = 6,
    Infrastructure = 7,
    Municipal = 8,
    Residence = 9,
    Undefined = 10,
};

/// The kind that a finish requirement of that type gives by its type alone; none for a type that gives no
/// kind, and Undefined for one whose kind comes from its object ("placeObjectById" and the like).
std::optional<FieldMissionKind> FieldMissionKindOfType(std::string_view reqType);
/// By the shop tab of the catalogue item; Undefined without shop data or a tab that tells.
FieldMissionKind FieldMissionKindOfItem(const LibraryItem* item);
/// By the character who gives the mission; none counts as business.
FieldMissionKind FieldMissionKindOfNpc(std::string_view npc);
/// The first finish requirement that gives a kind other than Undefined decides; none when no requirement
/// does.
std::optional<FieldMissionKind> ClassifyFieldMission(const Mission& mission);

} // namespace brumvale
