#pragma once

#include "missions/mission/mission.h"
#include "missions/requirements/item_requirement.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/vehicle_requirement.h"
#include "support/field_test.h"

#include <pugixml.hpp>

namespace brumvale {

/// Counts by the common attributes alone.
struct PlainRequirement : MissionRequirement {};
/// An object already placed: a class of its own, though it reads and counts like one for placing.
struct PlacedRequirement : MissionRequirementPlaceObject {
    std::optional<RequirementKind> kind() const override { return RequirementKind::HavePlacedObject; }
};
struct ItemRequirement : AbstractMissionRequirementForItem {};
struct VehicleRequirement : AbstractMissionRequirementForVehicle {};

/// Makes the requirements above for the type names of their bases, and for the rest asks the game's own.
class TestFactory : public MissionRequirementFactory {
public:
    MissionRequirementPtr Create(std::string_view type) const override {
        if (type == "plain") {
            return std::make_shared<PlainRequirement>();
        }
        if (type.starts_with("placed")) {
            return std::make_shared<PlacedRequirement>();
        }
        if (type.starts_with("place")) {
            return std::make_shared<MissionRequirementPlaceObject>();
        }
        if (type.starts_with("item")) {
            return std::make_shared<ItemRequirement>();
        }
        if (type.starts_with("vehicle")) {
            return std::make_shared<VehicleRequirement>();
        }
        return MissionRequirementFactory::Create(type);
    }
};

/// The small catalogue of the field tests, a running game clock, and missions read from text.
class MissionTest : public FieldTest {
protected:
    /// Reads the first element of the text as a mission; throws as the reader does.
    static MissionPtr Read(std::string_view xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(document.first_child(), TestFactory());
        return mission;
    }

    /// Reads a `<req>` element into a requirement of the test factory.
    template <class Requirement = MissionRequirement>
    static std::shared_ptr<Requirement> ReadRequirement(std::string_view xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
        const pugi::xml_node node = document.first_child();
        const MissionRequirementPtr requirement = TestFactory().Create(node.attribute("type").value());
        requirement->parseFromXML(node);
        return std::dynamic_pointer_cast<Requirement>(requirement);
    }

    /// The message that reading the text throws with.
    static std::string ErrorOf(std::string_view xml) {
        try {
            Read(xml);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
};

} // namespace brumvale
