#pragma once

#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "support/game_vehicles_test.h"
#include "ui/facade/vantrel_gui.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace brumvale {

/// The starting farm at level 20, with requirements read as the missions file gives them, each owned by a
/// mission of its own, and the help arrow to look at.
class RequirementTest : public VehiclesGameTest {
protected:
    /// `attributes` of a `<req>` element, without its id.
    template <class Requirement>
    std::shared_ptr<Requirement> Read(std::string_view attributes, bool tutorial = false) {
        pugi::xml_document document;
        document.load_string(fmt::format("<req id=\"f{}\" {}/>", _missions.size(), attributes).c_str());
        const pugi::xml_node node = document.first_child();
        auto requirement = std::dynamic_pointer_cast<Requirement>(
            MissionRequirementFactory().Create(node.attribute("type").value()));
        EXPECT_TRUE(requirement) << attributes;
        requirement->parseFromXML(node);
        const auto mission = std::make_shared<Mission>();
        mission->id = fmt::format("m{}", _missions.size());
        mission->tutorial = tutorial;
        mission->addFinishRequirement(requirement);
        _missions.push_back(mission);
        return requirement;
    }

    /// The mission of the test that owns the requirement.
    MissionPtr MissionOf(const MissionRequirement& requirement) const {
        for (const MissionPtr& mission : _missions) {
            if (mission.get() == requirement.mission.get()) {
                return mission;
            }
        }
        return nullptr;
    }

    static TutorialArrow& Arrow() { return VantrelGUI::instance().tutorialArrow(); }
    /// The field object that a shown arrow points at; null when it is hidden or points elsewhere.
    static GameFieldObjectPtr ArrowObject() {
        return Arrow().Visible() ? Arrow().TargetAs<GameFieldObject>() : nullptr;
    }
    /// The name of the interface object that a shown arrow points at; empty when there is none.
    static std::string ArrowButton() {
        engine::Node* node = Arrow().Visible() ? Arrow().TargetNode() : nullptr;
        return node ? node->name() : std::string();
    }

private:
    MissionList _missions;
};

} // namespace brumvale
