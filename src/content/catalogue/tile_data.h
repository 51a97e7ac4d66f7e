#pragma once

// The picture sets of objects whose look depends on their neighbours.

#include "content/fwd.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brumvale {

using OptionalUrl = std::optional<std::string>;

/// The pictures of a road tile.
struct LibraryItemRoadData {
    /// Straight from north-west to south-east, straight the other way, and the crossing.
    OptionalUrl url1, url2, url3;
    /// Dead ends.
    OptionalUrl urls1, urls2, urls3, urls4;
    /// Crosswalks.
    OptionalUrl urlz1, urlz2;
    /// Corners.
    OptionalUrl urlc1, urlc2, urlc3, urlc4;
    /// T pieces.
    OptionalUrl urlt1, urlt2, urlt3, urlt4;

    LibraryItemRoadData& parseFromXMLNode(const pugi::xml_node& element);
};

/// The pictures of a fence, a hedge or the like. A corner, a dead end or the vertical piece that has no
/// picture of its own is given the nearest straight one when it is read.
struct LibraryItemConnectableData {
    OptionalUrl url_single, url_center, url_h, url_v;
    OptionalUrl url_corner_top, url_corner_right, url_corner_bottom, url_corner_left;
    OptionalUrl url_impasse_top, url_impasse_right, url_impasse_bottom, url_impasse_left;
    OptionalUrl url_straight_top, url_straight_right, url_straight_bottom, url_straight_left;
    /// The other items that it joins with.
    std::set<std::string, std::less<>> siblings;

    LibraryItemConnectableData& parseFromXMLNode(const pugi::xml_node& element);

    bool isSibling(std::string_view itemId) const { return siblings.contains(itemId); }
};

} // namespace brumvale
