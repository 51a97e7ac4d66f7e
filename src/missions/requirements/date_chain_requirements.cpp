/*
 * Fills three requirements from their mission nodes, each running the base parse first and then
 * reading its own fields.
 */
#include "missions/requirements/date_chain_requirements.h"

#include "content/texts/vantrel_texts.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <pugixml.hpp>

namespace brumvale {
namespace {

/// The parts of a shared task: the task itself, its link, the button's text and the icon.
constexpr char kTaskPartSeparator = '|';

} // namespace

MissionRequirement& MissionRequirementOnDate::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    _time = ParseUInt(node.attribute("value").value());
    return *this;
}

MissionRequirement& MissionRequirementMissionComplete::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    id = node.attribute("value").value();
    return *this;
}

MissionRequirement& MissionRequirementSharedObject::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    // Only this type names a variable; the task text below is read for any type.
    if (reqType == TYPE_GREATER_OR_EQUAL) {
        variableName = node.attribute("value").value();
    }
    if (!node.attribute("task")) {
        return *this;
    }
    const std::vector<std::string> parts = StringUtils::Split(task(), kTaskPartSeparator);
    // A text without a separator stays whole as the task and sets no link.
    if (parts.size() < 2) {
        return *this;
    }
    _task = parts[0];
    url = parts[1];
    // A missing and an empty third part both give the default text, so an icon can be named
    // without a button text.
    btnText = parts.size() > 2 && !parts[2].empty() ? parts[2] : VantrelTexts::TXT_BTN_LAUNCH_EXTERNAL;
    if (parts.size() > 3) {
        urlIcon = parts[3];
    }
    return *this;
}

} // namespace brumvale
