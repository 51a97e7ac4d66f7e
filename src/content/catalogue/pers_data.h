#pragma once

#include "content/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

/// An animation that a person plays at one kind of object.
struct LibraryItemPersonAnimationRow {
    std::string personId;
    std::string targetId;
    std::string animationScript;
};

/// Marks an item as a person.
struct LibraryItemPersData {
    std::vector<LibraryItemPersonAnimationRow> animationRows;

    LibraryItemPersData& parseFromXMLNode(const pugi::xml_node& element, std::string_view personId);
};

} // namespace brumvale
