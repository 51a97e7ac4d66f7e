/*
 * Builds a mission from its XML node and answers questions about its requirements, texts, bonus
 * and dates. parseFromXML() reads the attributes and then hands each child to the reader for its
 * name; contents that break the rules throw, while unknown children are only logged. Start and
 * finish requirements live in separate lists but share one index by id. The checks read the
 * requirements' own state, and checkProgress() also marks what it has reported.
 */
#include "missions/mission/mission.h"

#include "content/catalogue/library.h"
#include "content/catalogue/xml_attributes.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/util/collections_utils.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "foundation/util/xml_utils.h"
#include "missions/mission/content_picture.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "server/social/social_manager.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace brumvale {
namespace {

/// Texts of messages and descriptions separate their variants with it.
constexpr char kVariantSeparator = '#';
/// A message's variant is drawn from this many.
constexpr float kMessageVariants = 100.0f;

// Strips a namespace prefix, so that "m:req" and "req" are read alike.
std::string_view LocalName(const pugi::xml_node& node) {
    const std::string_view name = node.type() == pugi::node_element ? node.name() : NodeName(node);
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

/// Either of the two names, where the file has used both.
bool EitherFlag(const pugi::xml_node& node, const char* name, const char* otherName) {
    return XmlUtils::GetBoolean(node, name) || XmlUtils::GetBoolean(node, otherName);
}

/// The windows show a mission's pictures from below content/, so one may not lead out of it.
std::optional<std::string> PicturePath(const pugi::xml_node& node, const char* attribute) {
    std::optional<std::string> path = XmlUtils::GetString(node, attribute);
    if (path) {
        // A missing attribute is allowed and stays empty, but a path that fails the check ends the
        // parsing with an exception.
        if (!IsContentPicture(*path)) {
            throw std::runtime_error(fmt::format("Wrong picture path '{}' in {}", *path, attribute));
        }
    }
    return path;
}

/// The text of an element's first child, if it has one.
std::optional<std::string> FirstChildValue(const pugi::xml_node& node) {
    const pugi::xml_node child = node.first_child();
    // For pugixml the value of a text node is its text, while an element as first child gives an
    // empty string.
    return child ? std::optional<std::string>(child.value()) : std::nullopt;
}

} // namespace

std::string Message::message() const {
    // Truncation makes the seed a whole number: a random value of 0.427 gives 42.
    const auto seed = static_cast<double>(TruncateToInt(engine::RandomValue() * kMessageVariants));
    return Utils::convertVariabilityText(_message, seed, kVariantSeparator);
}

Mission& Mission::parseFromXML(const pugi::xml_node& node, const MissionRequirementFactory& factory) {
    // Comes first because the warning about unknown children names the mission by its id.
    ReadAttributes(node);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const std::string_view name = LocalName(child);
        if (name == "req") {
            ReadRequirement(child, factory);
        } else if (name == "message") {
            ReadMessage(child);
        } else if (name == "bonus") {
            // Replaces the bonus, so of several such children the last one counts.
            bonus = PriceVO::parsePriceNode(child);
        } else if (name == "description") {
            // An element without a child leaves the text as it was, rather than emptying it.
            if (std::optional<std::string> text = FirstChildValue(child)) {
                _description = std::move(text);
            }
        } else if (name == "share_text") {
            if (std::optional<std::string> text = FirstChildValue(child)) {
                _shareText = std::move(text);
            }
        } else if (name == "generate") {
            const auto generator = std::make_shared<MissionObjectGenerator>();
            // The generator is given this object's address, before it parses, so the mission must
            // stay where it is for as long as the generator refers to it.
            generator->mission = this;
            generator->parseXML(child);
            generators.push_back(generator);
        } else {
            engine::LogWarning("unknown mission node {} in {}", name, id);
        }
    }
    return *this;
}

void Mission::ReadAttributes(const pugi::xml_node& node) {
    id = XmlUtils::GetString(node, "id", "");
    title = XmlUtils::GetString(node, "title", "");
    icon_url = PicturePath(node, "icon_url");
    tutorial = XmlUtils::GetBoolean(node, "tutorial");
    hideMissionComplete = EitherFlag(node, "hideMissionComplete", "hide_complete");
    hideIcon = EitherFlag(node, "hideIcon", "hide_icon");
    npc = XmlUtils::GetString(node, "npc");
    if (XmlUtils::GetBoolean(node, "random")) {
        // The type is worked out from the id, which must therefore have been read already.
        _randomType = MissionParser::ParseRandomType(id);
    }
    timeout = XmlUtils::GetDouble(node, "timeout");
    _skipCost = XmlUtils::GetInt(node, "skip_cost");
    mission_type = XmlUtils::GetInt(node, "mission_type", MISSION_TYPE_DEFAULT);
    action_object = XmlUtils::GetString(node, "action_object");
    action_date_start = XmlUtils::GetDouble(node, "date_start");
    action_date_finish = XmlUtils::GetDouble(node, "date_finish");
    action_date_timeout = XmlUtils::GetDouble(node, "date_timeout");
    action_date_announcement = XmlUtils::GetDouble(node, "date_announcement");
    event_id = XmlUtils::GetString(node, "event_id");
}

// A requirement needs attributes, an id that is not empty and a type the factory knows; if one is
// missing, the whole mission fails to parse.
void Mission::ReadRequirement(const pugi::xml_node& node, const MissionRequirementFactory& factory) {
    if (!node.first_attribute()) {
        throw std::runtime_error("Mission requirement xmlNode without attributes");
    }
    if (std::string_view(node.attribute("id").value()).empty()) {
        throw std::runtime_error("mission requirement without id");
    }
    const std::string type = node.attribute("type").value();
    const MissionRequirementPtr requirement = factory.Create(type);
    if (!requirement) {
        throw std::runtime_error(fmt::format("Mission requirement of type {0} not found", type));
    }
    requirement->parseFromXML(node);
    // Asked only after parsing, and it decides which of the two lists the requirement joins.
    if (requirement->isStart()) {
        addStartRequirement(requirement);
    } else {
        addFinishRequirement(requirement);
    }
}

void Mission::ReadMessage(const pugi::xml_node& node) {
    // A message without any attributes is ignored, but one that has some and lacks its moment is
    // an error.
    if (!node.first_attribute()) {
        return;
    }
    const std::optional<std::string> moment = XmlUtils::GetString(node, "at");
    if (!moment) {
        throw std::runtime_error("Mission message without 'at'");
    }
    const auto message = std::make_shared<Message>();
    message->npc = XmlUtils::GetString(node, "npc", "");
    message->comix_url = PicturePath(node, "comix_url");
    message->setMessage(FirstChildValue(node).value_or(""));
    // Several messages may share a moment, and they keep the order of the file.
    messages[*moment].push_back(message);
}

// Both checks come before any change, so a refused requirement leaves the mission as it was. Ids
// must be unique across start and finish requirements together, since both go into one index,
// where a second entry would replace the first.
void Mission::AddRequirement(const MissionRequirementPtr& requirement) {
    if (requirement->mission) {
        throw std::logic_error("Requirement already assigned to mission");
    }
    if (requirementsById.contains(requirement->reqId)) {
        throw std::runtime_error("Requirement with same id already exists");
    }
    requirementsById[requirement->reqId] = requirement;
    requirement->mission = this;
}

void Mission::addStartRequirement(const MissionRequirementPtr& requirement) {
    AddRequirement(requirement);
    startRequirements.push_back(requirement);
}

void Mission::addFinishRequirement(const MissionRequirementPtr& requirement) {
    AddRequirement(requirement);
    finishRequirements.push_back(requirement);
    // One promoted finish requirement is enough to mark the mission, and later ones cannot undo
    // it.
    promo = promo || requirement->promo;
}

bool Mission::CanSkip() const {
    // A stored cost of -1 is free and one above 0 is a price; 0 means that the mission cannot be
    // skipped.
    return state == STATE_STARTED && (_skipCost == -1 || _skipCost > 0);
}

int Mission::skipCost() const {
    // Turns the -1 of a free skip into 0, so callers can treat the result as an amount to pay.
    return std::max(0, _skipCost);
}

// With no finish requirements this is true for a started mission, unlike checkRequirements(),
// which is false for an empty list.
bool Mission::CanFinish() const {
    return state == STATE_STARTED && std::ranges::all_of(finishRequirements, [](const auto& requirement) {
               return requirement->checkCanFinish();
           });
}

std::optional<std::string> Mission::description() const {
    if (_description && _description->find('{') != std::string::npos) {
        // The converted text replaces the template, so a text left without braces is not converted
        // again. It takes the start time where Message::message() takes a random number.
        _description = Utils::convertVariabilityText(*_description, startTime, kVariantSeparator);
    }
    return _description;
}

std::string Mission::shareText() const {
    if (_shareText && !_shareText->empty()) {
        return *_shareText;
    }
    // Guards the random choice below, which needs at least one text to pick from.
    if (VantrelTexts::TXT_SHARE_MISSION.empty()) {
        return {};
    }
    return FillText(CollectionsUtils::Random(VantrelTexts::TXT_SHARE_MISSION), title);
}

// Adds to the fixed bonus what the payload grants. The payload "bonus=wood=3|bonus=stone" adds 3
// of wood and 1 of stone, provided the library knows both items. Entries of other kinds or with
// unknown items are passed over silently, and an unreadable count is logged and skipped.
PriceList Mission::TotalBonus() const {
    constexpr std::size_t kItemPart = 1;
    constexpr std::size_t kCountPart = 2;
    PriceList total = bonus;
    if (!payload) {
        return total;
    }
    for (const std::string& entry : StringUtils::Split(*payload, '|')) {
        const std::vector<std::string> parts = StringUtils::Split(entry, '=');
        if (parts.size() <= kItemPart || parts[0] != "bonus" ||
            !Library::instance().getItemById(parts[kItemPart])) {
            continue;
        }
        const std::optional<std::uint32_t> count =
            parts.size() > kCountPart ? TryParseUInt(parts[kCountPart]) : std::optional<std::uint32_t>(1);
        if (!count) {
            engine::LogWarning("Wrong bonus '{}' of mission {}", entry, id);
            continue;
        }
        // Appended without merging, so an item may appear more than once in the total.
        total.emplace_back(parts[kItemPart], *count);
    }
    return total;
}

std::string Mission::getProgressString() const {
    const auto fulfilled = std::ranges::count_if(
        finishRequirements, [](const auto& requirement) { return requirement->isFulfilled(); });
    return fmt::format("{} / {}", fulfilled, finishRequirements.size());
}

// An empty list counts as not fulfilled, although all_of alone would say true.
bool Mission::checkRequirements(const MissionRequirementList& requirements) {
    return !requirements.empty() && std::ranges::all_of(requirements, [](const auto& requirement) {
        return requirement->isFulfilled();
    });
}

// Looks only at requirements to place an object. A list with none of that kind passes, as does one
// whose placements are all done, but an empty list does not.
bool Mission::checkPlaceRequirements(const MissionRequirementList& requirements) {
    return !requirements.empty() && std::ranges::none_of(requirements, [](const auto& requirement) {
        return requirement->kind() == RequirementKind::PlaceObject && !requirement->isFulfilled();
    });
}

// Reports one requirement per call and marks it, so that each is shown once. If two are fulfilled
// together, the first call returns true for the first, the next call for the second, and the third
// returns false.
bool Mission::checkProgress() {
    for (const MissionRequirementPtr& requirement : finishRequirements) {
        if (requirement->isFulfilled() && !requirement->displayedStatus) {
            requirement->displayedStatus = true;
            _lastCompletedRequirementText = requirement->task();
            return true;
        }
    }
    return false;
}

// The first open requirement in the order of the list, or null when all are fulfilled or there are
// none.
MissionRequirementPtr Mission::getCurrentRequirement() const {
    const auto found = std::ranges::find_if(
        finishRequirements, [](const auto& requirement) { return !requirement->isFulfilled(); });
    return found == finishRequirements.end() ? nullptr : *found;
}

bool Mission::checkFinishTime() const {
    // A date of 0 means no end. With a date of 500, the answer is true at 499 and false at 500.
    return action_date_finish == 0 || action_date_finish > SocialManager::instance().SocialFixedUnixTime();
}

bool Mission::Attached() const {
    // Besides the two special types, this covers a mission that is purely an announcement: it has
    // an announcement date and a timeout date, but no start date and nothing to finish.
    return mission_type == MISSION_TYPE_ACTION_EXCHNAGE || mission_type == MISSION_TYPE_GLOBAL ||
           (action_date_announcement > 0 && action_date_start == 0 && action_date_timeout > 0 &&
            finishRequirements.empty());
}

// True only for a plain mission, with no limit, announcement or finish date, that is not random
// and shows its icon. The manager keeps such missions out of its badge list.
bool Mission::IsFieldMission() const {
    return VantrelGlobals::FIELD_MISSIONS_ENABLED && !(timeout > 0) && !(action_date_timeout > 0) &&
           !IsRandom() && action_date_announcement == 0 && action_date_finish == 0 && !hideIcon;
}

void Mission::onMissionStarted() {
    // Works on a copy of the list, so that a requirement may change the mission's own list from
    // its handler; the copied pointers also keep the requirements alive meanwhile.
    for (const MissionRequirementPtr& requirement : MissionRequirementList(finishRequirements)) {
        requirement->onMissionStarted();
    }
}

void Mission::onMissionFinished() {
    for (const MissionRequirementPtr& requirement : MissionRequirementList(finishRequirements)) {
        requirement->onMissionFinished();
    }
}

} // namespace brumvale
