#pragma once

#include "content/fwd.h"
#include "content/rules/requirement_types.h"
#include "missions/requirements/field_object_requirement.h"

#include <optional>
#include <string>

namespace brumvale {

/// Asks the player to place objects while the mission runs. Its help leads the building tutorial: from the
/// HUD through the shop to the tutorial cell where the object in hand goes, to the confirm button, and on to
/// the construction site once it stands.
class MissionRequirementPlaceObject : public AbstractMissionRequirementForFieldObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::PlaceObject;
    static constexpr StaticId TYPE_PLACE_OBJECT_BY_ID = requirement_types::kPlaceObjectById;
    static constexpr StaticId TYPE_PLACE_OBJECT_BY_SG = requirement_types::kPlaceObjectBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }

    bool canShowHelp() const override { return true; }
    /// Throws for a requirement with neither an id nor a SmartGroup.
    void showHelp() override;
    /// Points at a construction site of the item that waits for the player.
    bool showHelpReminder() override;
    void onMissionStarted() override;

    /// Counts the tutorial cells that are built on already; it only ever raises the count.
    void correctCntByTutCoords();
    /// The shop tab that the last help of a SmartGroup chose.
    const std::optional<std::string>& shopTab() const { return _shopTab; }

private:
    /// The last item of the catalogue that can be placed on the field and lies in the group.
    LibraryItemPtr LastPlaceableOfGroup() const;
    void ShowHelpForGroup(const LibraryItem& item, bool tutorial);
    void ShowHelpForItem(const LibraryItem& item, bool tutorial);

    std::optional<std::string> _shopTab;
};

/// Asks that objects stand on the field, however they came there, over the whole upgrade chain.
class MissionRequirementHavePlacedObject : public MissionRequirementPlaceObject {
public:
    static constexpr RequirementKind Kind = RequirementKind::HavePlacedObject;
    static constexpr StaticId TYPE_HAVE_PLACED_OBJECT_BY_ID = requirement_types::kHavePlacedObjectById;
    /// The opened sectors that the islands bring along, which the player did not buy.
    static constexpr int kIslandSectors = 4;

    std::optional<RequirementKind> kind() const override { return Kind; }
    void onMissionStarted() override;
    /// Counts them again; true when the count changed.
    bool update();
};

} // namespace brumvale
