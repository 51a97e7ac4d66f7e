#pragma once

#include "content/fwd.h"
#include "missions/requirements/mission_requirement.h"

#include <optional>
#include <string>

namespace brumvale {

/// Base of the requirements that are about catalogue items: those of one id ("...ById"), or those of a
/// SmartGroup ("...BySG"). An id or ending that cannot be used is logged, and then matches nothing.
class AbstractMissionRequirementForItem : public MissionRequirement {
public:
    std::optional<std::string> id;
    std::optional<std::string> smartGroup;

    MissionRequirement& parseFromXML(const pugi::xml_node& node) override;
    std::optional<std::string> getItemForIcon() const override { return id; }
    bool IsApplicable(const LibraryItem& libraryItem) const;
};

} // namespace brumvale
