#pragma once

#include "missions/mission/mission.h"
#include "missions/mission/mission_fixture.h"
#include "support/game_test.h"
#include "support/ui_test.h"

#include <pugixml.hpp>

namespace brumvale {

/// A requirement that can show the player where to act, and counts how often it did.
struct HelpRequirement : MissionRequirement {
    int helps = 0;
    bool canShowHelp() const override { return true; }
    void showHelp() override { ++helps; }
    std::optional<std::string> itemForAsk() const override { return "item_wheat"; }
    std::optional<std::string> getItemForIcon() const override { return "item_wheat"; }
};

/// Adds "help" to the requirements of the missions' tests.
class WindowTestFactory : public TestFactory {
public:
    MissionRequirementPtr Create(std::string_view type) const override {
        if (type == "help") {
            return std::make_shared<HelpRequirement>();
        }
        return TestFactory::Create(type);
    }
};

/// The game on the starting farm with its windows, and missions read from text.
class MissionWindowTest : public WithWindows<GameTest> {
protected:
    explicit MissionWindowTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
    }

    /// Reads the mission in the given state; throws as the reader does.
    static MissionPtr Read(std::string_view xml, int state = Mission::STATE_STARTED) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(document.first_child(), WindowTestFactory());
        mission->state = state;
        return mission;
    }

    template <class Requirement = MissionRequirement>
    static Requirement& RequirementOf(const MissionPtr& mission, std::string_view id) {
        return dynamic_cast<Requirement&>(*mission->requirementsById.at(id));
    }

    void Press(std::string_view name) {
        Settle();
        Tap(Part(name));
        Settle();
    }

    bool Has(std::string_view name) const { return Top().FindByName(name, engine::Search::ActiveOnly); }
};

} // namespace brumvale
