#pragma once

#include "field/tags/tag_checker.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The reserved places of one field (water, coast, the park...). It decides whether an object's catalogue
/// tags agree with the places it stands on, and remembers why not.
class TagCheckers {
public:
    static constexpr const char* TAG_NONE = "none";
    static constexpr const char* TAG_UNIVERSITY = "university";
    static constexpr const char* TAG_WATER = "water";
    static constexpr const char* TAG_BEACH = "beach";
    static constexpr const char* TAG_BIG_BEACH = "big_beach";
    static constexpr const char* TAG_CITYPARK = "city_park";
    static constexpr const char* TAG_COAST_A = "coast_a";
    static constexpr const char* TAG_COAST_B = "coast_b";
    static constexpr const char* TAG_COAST_C = "coast_c";
    static constexpr const char* TAG_COAST_D = "coast_d";
    static constexpr const char* TAG_COAST_E = "coast_e";
    static constexpr const char* TAG_PORT_A = "port_a";
    static constexpr const char* TAG_PORT_B = "port_b";
    static constexpr const char* TAG_PORT_C = "port_c";
    static constexpr const char* TAG_COAST = "coast";
    static constexpr const char* TAG_ISLAND = "island";
    static constexpr const char* TAG_BLOCKED = "blocked";
    static constexpr const char* TAG_HELIPAD = "helipad";
    static constexpr const char* TAG_CIRCUS = "circus";
    static constexpr const char* TAG_ISLAND_A = "island_a";
    static constexpr const char* TAG_ISLAND_B = "island_b";

    static constexpr int TAG_CAN_PLACE_UNDEFINED = 0;
    static constexpr int TAG_CAN_PLACE_OK = 1;
    /// The object straddles the border of an area.
    static constexpr int TAG_CAN_PLACE_PARTIAL_INTERSECTION = 2;
    /// The object belongs in a reserved place and stands in none.
    static constexpr int TAG_CAN_PLACE_OBJECT_WITH_TAG = 3;
    /// The place is reserved for other objects.
    static constexpr int TAG_CAN_PLACE_TAGGED_SECTOR = 4;

    /// Throws when the tag already has a rule.
    void addChecker(std::shared_ptr<TagChecker> checker);
    /// Null when the tag has no rule.
    TagChecker* getSectorByTag(std::string_view tag) const;
    /// Null unless the tag has an area rule.
    TagCheckerMask* FindArea(std::string_view tag) const;
    /// Throws when a rule of another kind holds the tag.
    TagCheckerMask& getOrCreateCheckerMask(std::string_view tag);

    bool canPlaceObject(const GameFieldObject& object);
    int lastCanPlaceResult() const { return _lastCanPlaceResult; }
    /// The tag that decided the last refusal, or "none".
    const std::string& lastCanPlaceTag() const { return _lastCanPlaceTag; }

    /// Puts the rules' debug sprites into the container.
    void showTaggedSectors(DisplayObjectContainer& container) const;

private:
    bool Conclude(int result, std::string_view tag = TAG_NONE);

    /// In the order in which they are tried.
    std::vector<std::shared_ptr<TagChecker>> _checkers;
    int _lastCanPlaceResult = TAG_CAN_PLACE_UNDEFINED;
    std::string _lastCanPlaceTag = TAG_NONE;
};

} // namespace brumvale
