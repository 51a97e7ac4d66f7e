/*
 * Reads the missions file into plain records and answers questions about them. ReadMissionTerms
 * and ScheduleEventMissions each parse the text afresh through Parse, the first to copy its terms
 * out, the second to rewrite dates and return new text. The remaining functions work on single
 * strings or on terms already read: PayloadBonus, PayloadMayGive and IsPayloadEntry deal with a
 * mission's stored progress, which is a list of entries split by "|".
 */
#include "content/rules/missions.h"

#include "content/catalogue/building_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/rules/requirement_types.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/xml_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace brumvale::rules {
namespace {

constexpr std::int64_t kDay = 86'400;
/// An event's chapters are open from this long before the present ...
constexpr std::int64_t kEventOpenBefore = kDay;
/// ... to this long after it.
constexpr std::int64_t kEventOpenAfter = 14 * kDay;

constexpr const char* kAnnouncementDate = "date_announcement";
constexpr const char* kStartDate = "date_start";
constexpr const char* kFinishDate = "date_finish";
constexpr const char* kTimeoutDate = "date_timeout";

pugi::xml_document Parse(std::string_view xml) {
    pugi::xml_document document;
    // load_buffer works on a copy, so the document does not depend on `xml` afterwards.
    // Well-formed XML without a "missions" root is refused as well.
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("missions")) {
        throw std::runtime_error("The missions file cannot be read");
    }
    return document;
}

// A missing attribute and one that is no number both come back empty, so the defaults that Read
// supplies cover the two cases alike.
std::optional<std::int64_t> Number(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? TryParseLong(attribute.value()) : std::optional<std::int64_t>(std::nullopt);
}

MissionTerms Read(const pugi::xml_node& node) {
    MissionTerms terms;
    terms.id = node.attribute("id").value();
    // Kept signed, unlike a requirement's cost, because -1 has a meaning here.
    terms.skipCost = static_cast<int>(Number(node, "skip_cost").value_or(0));
    // The attribute's presence decides, even if it is empty, which is also how
    // ScheduleEventMissions recognises an event mission.
    if (const pugi::xml_attribute event = node.attribute("event_id")) {
        terms.eventId = event.value();
    }
    terms.random = XmlUtils::GetBoolean(node, "random");
    for (const pugi::xml_node& child : node.children()) {
        const std::string_view name = child.name();
        if (name == "req") {
            // A negative skipCost is raised to 0 before the cast; -1 would otherwise become
            // 4294967295 as an unsigned number.
            terms.requirements.push_back({.id = child.attribute("id").value(),
                                          .type = child.attribute("type").value(),
                                          .value = child.attribute("value").value(),
                                          .cnt = Number(child, "cnt").value_or(1),
                                          .skipCost = static_cast<std::uint32_t>(std::max<std::int64_t>(
                                              0, Number(child, "skipCost").value_or(0)))});
        } else if (name == "bonus") {
            // Assigned, not appended: of several bonus elements the last one counts, while
            // requirements and generators add up in file order.
            terms.bonus = PriceVO::parsePriceNode(child);
        } else if (name == "generate") {
            terms.generators.push_back({.id = child.attribute("id").value(),
                                        .item = child.attribute("item").value(),
                                        .quantity = static_cast<int>(Number(child, "quantity").value_or(1)),
                                        .when = child.attribute("when").value(),
                                        .chance = static_cast<int>(Number(child, "chance").value_or(0))});
        }
    }
    return terms;
}

// Overwrites the date or adds it when absent; callers that must not add one check for it first.
void SetDate(pugi::xml_node& node, const char* name, std::int64_t time) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        attribute = node.append_attribute(name);
    }
    attribute.set_value(std::to_string(time).c_str());
}

} // namespace

// The pointer leads into this object's vector, so it is valid only while the terms live and the
// list is unchanged. The first of several equal ids is found.
const MissionRequirementTerms* MissionTerms::Requirement(std::string_view requirementId) const {
    const auto found = std::ranges::find(requirements, requirementId, &MissionRequirementTerms::id);
    return found == requirements.end() ? nullptr : &*found;
}

const MissionGeneratorTerms* MissionTerms::Generator(std::string_view generatorId) const {
    const auto found = std::ranges::find(generators, generatorId, &MissionGeneratorTerms::id);
    return found == generators.end() ? nullptr : &*found;
}

std::vector<MissionTerms> ReadMissionTerms(std::string_view xml) {
    const pugi::xml_document document = Parse(xml);
    std::vector<MissionTerms> missions;
    for (const pugi::xml_node& node : document.child("missions").children("mission")) {
        // The terms hold their own strings, so they outlive the document they were read from.
        missions.push_back(Read(node));
    }
    return missions;
}

std::string ScheduleEventMissions(std::string_view xml, std::int64_t now) {
    pugi::xml_document document = Parse(xml);
    // The node is a light handle, so changing this copy changes the document.
    for (pugi::xml_node node : document.child("missions").children("mission")) {
        if (!node.attribute("event_id")) {
            continue;
        }
        const std::int64_t start = now - kEventOpenBefore;
        const std::int64_t end = now + kEventOpenAfter;
        // Announcement and timeout dates are moved only where the mission has them; start and
        // finish are set in any case. All event missions get the same dates.
        if (node.attribute(kAnnouncementDate)) {
            SetDate(node, kAnnouncementDate, start);
        }
        SetDate(node, kStartDate, start);
        SetDate(node, kFinishDate, end);
        if (node.attribute(kTimeoutDate)) {
            SetDate(node, kTimeoutDate, end);
        }
    }
    std::ostringstream text;
    // The text is written anew with two-space indents. pugixml's default parsing drops XML
    // comments, so they are missing from the result.
    document.save(text, "  ");
    return text.str();
}

// As an example, "bonus=item_wheat=3|bonus=item_coin|skipped=2" gives 3 wheat and 1 coin, provided
// the catalogue has both items.
PriceList PayloadBonus(std::string_view payload, const Library& library) {
    constexpr std::size_t kItemPart = 1;
    constexpr std::size_t kCountPart = 2;
    PriceList bonus;
    for (const std::string& entry : StringUtils::Split(payload, '|')) {
        const std::vector<std::string> parts = StringUtils::Split(entry, '=');
        // The size test comes first because the parts after it are read by index; a bare "bonus"
        // ends here.
        if (parts.size() <= kItemPart || parts[0] != "bonus" || !library.getItemById(parts[kItemPart])) {
            continue;
        }
        // Only an absent count means one. A count that is there but unreadable leaves the entry
        // out.
        const std::optional<std::uint32_t> count =
            parts.size() > kCountPart ? TryParseUInt(parts[kCountPart]) : std::optional<std::uint32_t>(1);
        if (count) {
            bonus.emplace_back(parts[kItemPart], *count);
        }
    }
    return bonus;
}

bool PayloadMayGive(const MissionTerms& terms, const Library& library, std::string_view itemId) {
    // Walks the whole catalogue, so it is called only for a requirement that lists no ids.
    const auto finishesABuilding = [&] {
        return std::ranges::any_of(library.items(), [&](const auto& item) {
            return item->buildingData &&
                   std::ranges::find(item->buildingData->finishItems, itemId, &PriceVO::item) !=
                       item->buildingData->finishItems.end();
        });
    };
    for (const MissionRequirementTerms& requirement : terms.requirements) {
        if (requirement.type != requirement_types::kNeedFinishBuildingItemByIds) {
            continue;
        }
        std::string list = requirement.value;
        // Ids may be split by "|" or ",". Empty pieces are then erased, so a value made up of
        // separators alone counts as no list.
        std::ranges::replace(list, '|', ',');
        std::vector<std::string> ids = StringUtils::Split(list, ',');
        std::erase(ids, "");
        // One matching requirement is enough; one that does not match leaves the search to the
        // next.
        if (ids.empty() ? finishesABuilding() : std::ranges::find(ids, itemId) != ids.end()) {
            return true;
        }
    }
    return false;
}

std::string_view RandomMissionGroup(std::string_view missionId) {
    for (const std::string_view suffix : {"_a", "_b", "_c", "_d"}) {
        if (missionId.ends_with(suffix)) {
            // The view returned is of the literal and not of missionId, so it stays valid after
            // the id is gone.
            return suffix;
        }
    }
    return {};
}

// The amount held stands on the left: with 3 held and 3 needed, the Eq, Le and Ge types are met
// and Lt, Gt and Ne are not.
bool HeldCountMeets(std::string_view requirementType, std::int64_t held, std::int64_t needed) {
    if (requirementType == requirement_types::kItemCountEqById) {
        return held == needed;
    }
    if (requirementType == requirement_types::kItemCountLtById) {
        return held < needed;
    }
    if (requirementType == requirement_types::kItemCountLeById) {
        return held <= needed;
    }
    if (requirementType == requirement_types::kItemCountGtById) {
        return held > needed;
    }
    if (requirementType == requirement_types::kItemCountGeById) {
        return held >= needed;
    }
    // A type outside the family fails here whatever the amounts.
    return requirementType == requirement_types::kItemCountNeById && held != needed;
}

// The "=" is part of the prefix, so an entry that merely begins with the same letters, such as
// "bonus_1=2", is not taken for the server's.
bool IsPayloadEntry(std::string_view entry) {
    return entry.starts_with("bonus=") || entry == "bonus" || entry.starts_with("skipped=") ||
           entry == "skipped";
}

} // namespace brumvale::rules
