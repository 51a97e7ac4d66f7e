#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/geometry/point.h"
#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <vector>

namespace brumvale {

/// Base of the requirements that are about objects on the field: those of one catalogue id ("...ById"), or
/// those of a SmartGroup ("...BySG").
class AbstractMissionRequirementForFieldObject : public MissionRequirement {
public:
    std::optional<std::string> id;
    std::optional<std::string> smartGroup;
    /// The cells on which the tutorial wants them.
    std::vector<Point> tutcoords;

    bool hasTutorialCoords() const { return !tutcoords.empty(); }

    /// Also throws for an unknown id or ending, and for tutorial cells that cannot be read.
    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    /// Its id, or that of an object of its SmartGroup that stands on the field.
    std::optional<std::string> getItemForIcon() const override;
    virtual bool isApplicable(const GameFieldObject& fieldObject) const;

    /// An object on the field that counts, picked at random; null when there is none.
    GameFieldObjectPtr getRandomObjectForSmartGroup() const;
    /// With its object in hand, points the player at the first free tutorial cell. False when that object is
    /// not in hand; true when the caller's own help is not needed.
    bool tryShowOnTutorialCoords();
    /// The last linked object of that kind that is a building still being built.
    static GameFieldObjectPtr getBuildingUnderConstructionByLibraryItem(const LibraryItem& libraryItem);

private:
    void ReadTutorialCoords(std::string_view text);
};

} // namespace brumvale
