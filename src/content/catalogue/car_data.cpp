/*
 * Reads a vehicle's catalogue node: its pictures, engine, cargo and recipes. Each cargo node is
 * parsed by CargoVO, which refuses an incomplete one before it changes any of its own fields.
 * Unknown child nodes are logged and passed over. Cargo and recipes are appended, so parsing into
 * the same object twice adds to what is there.
 */
#include "content/catalogue/car_data.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"

#include <algorithm>

namespace brumvale {
namespace {

// Goes on after the first gap, so one load reports them all. Only presence is checked: a time of 0
// passes.
bool HasRequiredAttributes(const XmlAttributes& cargo) {
    static constexpr std::pair<std::string_view, std::string_view> kRequired[] = {
        {"time", "Time for cargo not specified"},
        {"cnt", "Cnt for cargo not specified"},
        {"id", "Id for cargo not specified"},
        {"fuel", "Fuel for cargo not specified"},
    };
    bool complete = true;
    for (const auto& [name, complaint] : kRequired) {
        if (!cargo.Has(name)) {
            engine::Log(engine::LogLevel::Error, complaint);
            complete = false;
        }
    }
    return complete;
}

} // namespace

bool CargoVO::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    if (!HasRequiredAttributes(attributes)) {
        return false;
    }
    id = attributes.TextOrEmpty("id");
    cnt = attributes.UInt("cnt");
    time = attributes.UInt("time");
    fuel = attributes.UInt("fuel");
    eventId = attributes.TextOrEmpty("event_id");
    // These two count by being there, whatever they say.
    _disabled = attributes.Has("disabled");
    temporary = attributes.Has("temporary");

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "bonus") {
            price = PriceVO::parsePriceNode(child);
        } else {
            engine::LogError("Unknown child node in cargo {}", name);
        }
    });
    return true;
}

bool CargoVO::disabled() const {
    // The event is asked about at each call, so marked cargo opens and closes with it without
    // being parsed again.
    return _disabled && !VantrelGlobals::IsEventActive(eventId);
}

LibraryItemCarData& LibraryItemCarData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    urlNW = attributes.Text("urlNW");
    urlNE = attributes.Text("urlNE");
    urlSE = attributes.Text("urlSE");
    urlSW = attributes.Text("urlSW");
    engine = attributes.Int("engine");

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "cargo") {
            CargoVO cargo;
            // A refused cargo leaves no gap: if the second of three is dropped, the third stands
            // at index 1.
            if (cargo.parseFromXMLNode(child)) {
                availableCargo.push_back(std::move(cargo));
            }
        } else if (name == "recipe") {
            Recipes.push_back(RecipeNew::Factory(child));
        } else {
            engine::LogError("Unknown carData node {}", name);
        }
    });
    return *this;
}

std::optional<std::string> LibraryItemCarData::getUrlByDirection(int direction) const {
    // The order of this array gives the directions their meaning, so 2 is south-east. Directions
    // such as -1 or 4 give no picture, and neither does one whose picture is unset.
    const std::array urls{&urlNW, &urlNE, &urlSE, &urlSW};
    return direction >= 0 && direction < std::ssize(urls) ? *urls[direction] : std::nullopt;
}

RecipeNewPtr LibraryItemCarData::GetRecipe(int id) const {
    // The first match wins when ids repeat. The test of the id below keeps a recipe with id 0 from
    // being returned.
    const auto found = std::ranges::find(Recipes, id, &RecipeNew::Id);
    return id > 0 && found != Recipes.end() ? *found : nullptr;
}

} // namespace brumvale
