/*
 * Holds what requirements share: reading their attributes, counting towards a goal, showing
 * progress and being skipped for cash. Parsing sets the goal and whether this is a start
 * condition, which in turn selects the counter that `isFulfilled` compares. Subclasses extend
 * registering and parsing by calling these versions first, and may replace the test for being met,
 * which the progress text then follows.
 */
#include "missions/requirements/mission_requirement.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "foundation/util/numbers.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "ui/facade/vantrel_gui.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

std::string MissionName(const engine::Handle<Mission>& mission) {
    return mission ? mission->id : "null";
}

} // namespace

bool MissionRequirement::IsOfGlobalMission() const {
    return mission && mission->mission_type == Mission::MISSION_TYPE_GLOBAL;
}

std::uint32_t MissionRequirement::cntCompleted() const {
    // Start conditions of a global mission still go by the player's own counter.
    return IsOfGlobalMission() && !_isStart ? cntGlobal : cnt;
}

std::string MissionRequirement::task() const {
    // Resolved on the first call and stored back without its braces, so later calls normally skip
    // this. The mission's start time is the seed, which ties the choice of wording to the mission.
    // The cast to `float` rounds large times, so removing it would change the seed.
    if (_task.find('{') != std::string::npos) {
        const double seed = mission ? static_cast<float>(mission->startTime) : 0.0;
        _task = Utils::convertVariabilityText(_task, seed, ',');
    }
    return _task;
}

std::string MissionRequirement::getProgressString() const {
    // A counter keeps counting past its goal (a sweep of the shovel may harvest more beds than asked), but
    // a met requirement shows no more than its goal: "3/3", never "4/3". One that is met by staying below
    // its mark ("fewer than 2 bulbs") and is not met shows its counter as it stands.
    const bool met = isFulfilled();
    const auto shown = [this, met](std::uint32_t counter) {
        return met && _cntNeeded > 0 ? std::min(counter, static_cast<std::uint32_t>(_cntNeeded)) : counter;
    };
    if (IsOfGlobalMission()) {
        const std::uint32_t counter = shown(_isStart ? cnt : cntGlobal);
        // A counter of 1 with a goal of 3 gives 33.33, which is floored and shown as "33%".
        const float share = static_cast<float>(counter) / static_cast<float>(_cntNeeded) * 100.0f;
        return fmt::format("{}%", TruncateToLong(std::floor(share)));
    }
    return fmt::format("{}/{}", shown(cnt), _cntNeeded);
}

bool MissionRequirement::canSkipNow() const {
    return canSkip() && (!mission || mission->state == Mission::STATE_STARTED);
}

void MissionRequirement::skip() {
    if (skipCost == 0) {
        engine::LogError("Cannot skip requirement with no cost");
        return;
    }
    if (!canSkipNow()) {
        return;
    }
    GameController& game = GameController::Current();
    const int cost = static_cast<int>(skipCost);
    // With a cost of 5 and 4 in hand, the bank opens and nothing is charged or skipped; the player
    // has to skip again after buying.
    if (game.getResourceValue(VantrelGlobals::RESOURCE_MONEY) < cost) {
        VantrelGUI::instance().openBankWindow(true, VantrelGlobals::RESOURCE_MONEY, false);
        return;
    }
    game.modifyResourceValue(VantrelGlobals::RESOURCE_MONEY, -cost);
    MissionManager::Current().onRequirementSkip(*this);
}

void MissionRequirement::onRegister() {
    if (_registered) {
        engine::LogError("Requirement already registered {0}", MissionName(mission));
    }
    _registered = true;
}

void MissionRequirement::onUnregister() {
    if (!_registered) {
        engine::LogError("Requirement not registered {0}", MissionName(mission));
    }
    _registered = false;
}

bool MissionRequirement::isFulfilled() const {
    // The negative goal is tested before the cast, which would turn -1 into 4294967295, a goal
    // hardly ever reached.
    return skipped || _cntNeeded < 0 || cntCompleted() >= static_cast<std::uint32_t>(_cntNeeded);
}

MissionRequirement& MissionRequirement::parseFromXML(const pugi::xml_node& node) {
    reqId = node.attribute("id").value();
    reqType = node.attribute("type").value();
    // An id such as "s1" marks a start condition.
    _isStart = reqId.starts_with('s');
    if (const pugi::xml_attribute count = node.attribute("cnt")) {
        _cntNeeded = ParseInt(count.value());
        // A wrong count is logged but kept: a goal of 0 or less is met from the start.
        if (_cntNeeded < 1) {
            engine::LogError("Wrong cnt in requirement");
        }
    }
    if (std::string_view(node.attribute("value").value()).find(PROMO_MARK) != std::string_view::npos) {
        promo = true;
    }
    const pugi::xml_attribute text = node.attribute("task");
    _task = text ? text.value() : VantrelTexts::TXT_EMPTY_STRING;
    if (const pugi::xml_attribute cost = node.attribute("skipCost")) {
        skipCost = ParseUInt(cost.value());
    }
    return *this;
}

} // namespace brumvale
