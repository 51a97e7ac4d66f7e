// The shipped missions, read as the game reads them: every name they use exists, every chain leads somewhere
// and the story keeps a player busy from the first level to the twentieth.

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/records/constants.h"
#include "content/reset.h"
#include "contentgen/string_table.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/util/string_utils.h"
#include "missions/field/field_mission_kind.h"
#include "missions/mission/message.h"
#include "missions/mission/mission.h"
#include "missions/mission/mission_object_generator.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "support/engine_test.h"

#include <pugixml.hpp>

#include <array>
#include <map>
#include <set>

namespace brumvale {
namespace {

// Each code names both a text table in the data folder and a folder of built content.
constexpr std::array kLanguages = {"en", "ru", "de", "fr", "es", "pt", "tr"};
// The story is checked level by level from 1 up to and including this one.
constexpr int kStoryLevels = 20;

/// Counted by nothing in the game: content that asks for them could never be finished.
const std::set<std::string> kNeverCounted = {"growCompleteById", "growCompleteBySG", "witheredById",
                                             "harvestBySG", "sharedObjectGtOrEq"};

/// Types whose "value" is not a catalogue id.
const std::set<std::string> kValueIsNoItem = {"missionComplete", "date"};

// Throws for a file that is not there. An empty text in its place would make an empty document,
// and loops over its missions would pass without checking anything.
std::string ReadBuilt(const std::string& path) {
    const auto content = engine::ReadFile(std::filesystem::path(BRUMVALE_BUILD_FOLDER) / path);
    if (!content) {
        throw std::runtime_error("the build has not made " + path);
    }
    return *content;
}

// A missing attribute reads as an empty text, the same as one that is present but empty. Where the
// difference matters, the tests ask node.attribute() itself.
std::string Attribute(pugi::xml_node node, const char* name) {
    return node.attribute(name).value();
}

/// A picture path of the content, as the windows load it: "content/" and the path without its extension.
bool IsDrawn(const std::string& url) {
    // For example "missions/bread.png" is looked up as "content/missions/bread". A path without a
    // dot is used whole, because rfind then returns npos.
    return engine::Sprite::Find("content/" + url.substr(0, url.rfind('.'))) != nullptr;
}

// Loads the English catalogue and missions from the build for each test and indexes the missions
// by id. The tests look at the raw XML nodes and make Mission objects only where the game's reader
// itself is in question.
class MissionsContent : public EngineTest {
protected:
    MissionsContent() {
        Library::instance().Load(ReadBuilt("content/en/library.xml"));
        // load_string copies the text, so the temporary string may go once the call returns.
        _document.load_string(ReadBuilt("content/en/missions.xml").c_str());
        for (const pugi::xml_node node : _document.document_element().children("mission")) {
            _nodes[Attribute(node, "id")] = node;
        }
    }
    // The catalogue is a single instance for the whole program, so it is cleared for the tests
    // that follow.
    ~MissionsContent() override { ResetContent(); }

    /// The other missions that must be complete before this one starts.
    std::vector<std::string> Predecessors(pugi::xml_node mission) const {
        std::vector<std::string> ids;
        for (const pugi::xml_node req : mission.children("req")) {
            if (Attribute(req, "type") == "missionComplete") {
                ids.push_back(Attribute(req, "value"));
            }
        }
        return ids;
    }

    /// The level that a mission's start requirements ask for; 0 for none.
    static int StartLevel(pugi::xml_node mission) {
        for (const pugi::xml_node req : mission.children("req")) {
            // A level can also be something to reach within a mission; only an id that begins with
            // s makes it a condition for starting. The first such requirement decides.
            if (Attribute(req, "type") == "level" && Attribute(req, "id").starts_with('s')) {
                return req.attribute("cnt").as_int();
            }
        }
        return 0;
    }

    /// A story mission is one that a building carries: no tutorial step, no random order, no dates or
    /// timeout.
    static bool IsStory(pugi::xml_node mission) {
        // Only the presence of the attributes is asked, not their value: tutorial="0" would take a
        // mission out of the story as well.
        return !mission.attribute("tutorial") && !mission.attribute("random") &&
               !mission.attribute("timeout") && !mission.attribute("event_id") &&
               !mission.attribute("mission_type");
    }

    // Owns the tree that the nodes below point into, so it has to stay loaded as long as they are
    // used.
    pugi::xml_document _document;
    // Sorted by id, which the event test relies on for the order of the chapters.
    std::map<std::string, pugi::xml_node> _nodes;
};

TEST_F(MissionsContent, EveryMissionReadsWholeWithTheGamesOwnRequirements) {
    const MissionRequirementFactory factory;
    std::set<std::string> typesUsed;
    // Guards the loop below, which would pass without checking anything if no missions were found.
    ASSERT_GE(_nodes.size(), 40U);
    for (const auto& [id, node] : _nodes) {
        SCOPED_TRACE(id);
        const auto mission = std::make_shared<Mission>();
        ASSERT_NO_THROW(mission->parseFromXML(node, factory));
        EXPECT_FALSE(mission->startRequirements.empty())
            << "a mission without start requirements never starts";
        EXPECT_FALSE(mission->finishRequirements.empty())
            << "a mission without finish requirements is never met";
        EXPECT_FALSE(mission->title.empty());
        for (const MissionRequirementPtr& requirement : mission->finishRequirements) {
            typesUsed.insert(requirement->reqType);
            EXPECT_FALSE(kNeverCounted.contains(requirement->reqType)) << requirement->reqType;
            EXPECT_FALSE(requirement->promo) << "would hide the finish button of " << requirement->reqId;
        }
        // Start requirements count as used too, because types such as level, missionComplete or
        // date may occur only there.
        for (const MissionRequirementPtr& requirement : mission->startRequirements) {
            typesUsed.insert(requirement->reqType);
        }
    }
    // Every class that the game counts has at least one mission.
    std::set<RequirementKind> kindsUsed;
    for (const std::string& type : typesUsed) {
        // Types are compared by their kind, so a type that shares its kind with one listed below
        // covers it as well.
        kindsUsed.insert(*MissionRequirementFactory::KindOf(type));
    }
    for (const std::string_view type : {"collectItemsById",
                                        "collectItemsOneSideById",
                                        "itemCountGeById",
                                        "neighborCollectItemById",
                                        "produceById",
                                        "sellCollectionById",
                                        "sendGiftById",
                                        "useObjectBySG",
                                        "havePlacedObjectById",
                                        "placeObjectById",
                                        "collectBonusById",
                                        "destroyById",
                                        "finishBuildingById",
                                        "harvestById",
                                        "haveFinishedBuildingById",
                                        "needFinishBuildingItemByIds",
                                        "buyVehicleById",
                                        "haveVehicleById",
                                        "sendVehicleById",
                                        "speedUpTripById",
                                        "collectRevenueById",
                                        "collectRevenueGuestById",
                                        "coins",
                                        "electricity",
                                        "level",
                                        "population",
                                        "spendCoins",
                                        "start",
                                        "missionComplete",
                                        "date"}) {
        EXPECT_TRUE(kindsUsed.contains(*MissionRequirementFactory::KindOf(type))) << type;
    }
}

TEST_F(MissionsContent, EveryNameAndPictureExists) {
    const Library& library = Library::instance();
    SpritesList sprites;
    for (const auto& [id, node] : _nodes) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(library.getItemById(id)) << "a mission named like an item shares its texts";
        for (const pugi::xml_node req : node.children("req")) {
            const std::string type = Attribute(req, "type");
            // Leaves out values that are not items: those of missionComplete and date, and those
            // of the BySG types, which name a group.
            if (!req.attribute("value") || kValueIsNoItem.contains(type) || type.ends_with("BySG")) {
                continue;
            }
            // One value may name several items with '|' between them, as in "mill_l1|mill_l2", and
            // each of them has to exist.
            for (const std::string& item : StringUtils::Split(Attribute(req, "value"), '|')) {
                EXPECT_TRUE(library.getItemById(item)) << type << " " << item;
            }
        }
        // A mission without a bonus passes: pugixml returns an empty node for a missing child, and
        // that has no rows.
        for (const pugi::xml_node row : node.child("bonus").children("row")) {
            EXPECT_TRUE(library.getItemById(Attribute(row, "item"))) << Attribute(row, "item");
        }
        for (const pugi::xml_node generator : node.children("generate")) {
            EXPECT_TRUE(library.getItemById(Attribute(generator, "item")));
            for (const std::string& object : StringUtils::Split(Attribute(generator, "filter"), ',')) {
                // An entry such as "sg:trees" names a group, so only entries without that prefix
                // are looked up in the catalogue.
                EXPECT_TRUE(object.starts_with("sg:") || library.getItemById(object)) << object;
            }
        }
        // The item and the pictures are optional and checked only where they are given. The npc
        // further down is checked without that question, for the mission and for each of its
        // messages.
        if (node.attribute("action_object")) {
            EXPECT_TRUE(library.getItemById(Attribute(node, "action_object")));
        }
        if (node.attribute("icon_url")) {
            EXPECT_TRUE(IsDrawn(Attribute(node, "icon_url"))) << Attribute(node, "icon_url");
        }
        EXPECT_TRUE(NPC::checkIsNPC(Attribute(node, "npc"))) << Attribute(node, "npc");
        // A known name is not enough, as the picture comes from a list of its own.
        EXPECT_TRUE(sprites.GetNpcSprite(Attribute(node, "npc")));
        for (const pugi::xml_node message : node.children("message")) {
            EXPECT_TRUE(NPC::checkIsNPC(Attribute(message, "npc"))) << Attribute(message, "npc");
            EXPECT_TRUE(sprites.GetNpcSprite(Attribute(message, "npc")));
            if (message.attribute("comix_url")) {
                EXPECT_TRUE(IsDrawn(Attribute(message, "comix_url"))) << Attribute(message, "comix_url");
            }
        }
    }
}

TEST_F(MissionsContent, EveryLanguageHasEveryTextWithoutTheSeparatorsOfVariants) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        // The table is the source of the texts, and the document read further down is what the
        // build made of it. The first shows a missing key by name; the second shows the texts
        // where the game will meet them.
        const contentgen::StringTable table =
            contentgen::ReadStringTable(std::string(BRUMVALE_DATA_FOLDER "/texts/") + language + ".txt");
        // A key with an empty text counts as missing.
        const auto has = [&](const std::string& key) {
            const auto text = table.find(key);
            return text != table.end() && !text->second.empty();
        };
        for (const auto& [id, node] : _nodes) {
            EXPECT_TRUE(has(id + ".title")) << id;
            for (const pugi::xml_node req : node.children("req")) {
                // The keys are made from the ids: requirement f1 of mission t4 needs "t4.f1" next
                // to "t4.title". Start requirements are not asked for a text.
                if (!Attribute(req, "id").starts_with('s')) {
                    EXPECT_TRUE(has(id + "." + Attribute(req, "id"))) << id << " " << Attribute(req, "id");
                }
            }
        }
        pugi::xml_document built;
        built.load_string(ReadBuilt(std::string("content/") + language + "/missions.xml").c_str());
        for (const pugi::xml_node mission : built.document_element().children("mission")) {
            // Each language is parsed again, since its own texts stand inside the XML and could
            // make the reader throw in that language alone.
            EXPECT_NO_THROW(std::make_shared<Mission>()->parseFromXML(mission, MissionRequirementFactory()))
                << Attribute(mission, "id");
            // Braces choose between variants of a task, and "#" between variants of a message.
            for (const pugi::xml_node req : mission.children("req")) {
                EXPECT_EQ(Attribute(req, "task").find_first_of("{}"), std::string::npos)
                    << Attribute(req, "task");
            }
            for (const pugi::xml_node message : mission.children("message")) {
                // This covers messages with a comic picture too: they need a text as well.
                EXPECT_FALSE(std::string(message.text().get()).empty()) << Attribute(mission, "id");
                EXPECT_FALSE(StringUtils::Contains(message.text().get(), "#")) << message.text().get();
            }
            // A mission without a description passes, as the text of a missing child is empty.
            EXPECT_FALSE(StringUtils::Contains(mission.child("description").text().get(), "#"));
        }
    }
}

TEST_F(MissionsContent, ChainsLeadToMissionsThatComeFirst) {
    for (const auto& [id, node] : _nodes) {
        // Following the predecessors must end, at missions that start on something else.
        std::set<std::string> seen;
        std::vector<std::string> open = Predecessors(node);
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            // Catches each circle that leads back to the mission the walk began at. Being an
            // ASSERT, it ends the whole test at the first one.
            ASSERT_NE(next, id) << id << " waits for itself";
            // Has to come before the at() below, which would throw for an unknown id without
            // saying which mission waits for it.
            ASSERT_TRUE(_nodes.contains(next)) << id << " waits for " << next;
            // Each mission is followed once, so the walk ends even in a circle that does not
            // contain its beginning. If a waits for b, and b and c wait for each other, the walk
            // from a stops when it meets b again; the circle is reported by the walk from b.
            if (seen.insert(next).second) {
                std::ranges::copy(Predecessors(_nodes.at(next)), std::back_inserter(open));
            }
        }
        if (IsStory(node)) {
            for (const std::string& before : Predecessors(node)) {
                // A mission may open at the same level as the one before it, but not earlier, or
                // the player would reach its level and find it still locked. The walk above has
                // already shown that each predecessor exists.
                EXPECT_LE(StartLevel(_nodes.at(before)), StartLevel(node)) << id << " after " << before;
            }
        }
    }
}

TEST_F(MissionsContent, TheStoryOffersTwoOrThreeMissionsAtEveryLevel) {
    std::map<int, int> opening;
    for (const auto& [id, node] : _nodes) {
        if (IsStory(node)) {
            // A story mission without a start level would be counted under 0, which the loop over
            // the levels does not visit.
            EXPECT_GE(StartLevel(node), 1) << id;
            ++opening[StartLevel(node)];
        }
    }
    for (int level = 1; level <= kStoryLevels; ++level) {
        // A level that opens nothing has no entry yet; the lookup adds one with 0, which fails the
        // lower bound.
        EXPECT_THAT(opening[level], testing::AllOf(testing::Ge(2), testing::Le(3))) << "level " << level;
    }
}

TEST_F(MissionsContent, EveryStoryMissionIsCarriedByABuilding) {
    // The missions list leaves a field mission out, so one of no kind would be shown nowhere.
    const MissionRequirementFactory factory;
    // Goes back along the first predecessor of each mission until it meets a tutorial mission or
    // one that waits for nothing. It relies on chains that end and on predecessors that exist,
    // both of which ChainsLeadToMissionsThatComeFirst checks.
    const auto followsTheTutorial = [&](pugi::xml_node node) {
        for (std::vector<std::string> before = Predecessors(node); !before.empty();) {
            const pugi::xml_node first = _nodes.at(before.front());
            if (first.attribute("tutorial")) {
                return true;
            }
            before = Predecessors(first);
        }
        return false;
    };
    for (const auto& [id, node] : _nodes) {
        if (IsStory(node) && followsTheTutorial(node)) {
            const auto mission = std::make_shared<Mission>();
            // The classification works on a mission that has been read, not on the node, so the
            // mission is parsed here with the game's own factory.
            mission->parseFromXML(node, factory);
            EXPECT_TRUE(ClassifyFieldMission(*mission)) << id;
        }
    }
}

TEST_F(MissionsContent, WhatTheStoryAsksForCanBeBoughtByItsLevel) {
    const Library& library = Library::instance();
    for (const auto& [id, node] : _nodes) {
        for (const pugi::xml_node req : node.children("req")) {
            const LibraryItemPtr item = library.getItemById(Attribute(req, "value"));
            // Values that are no item, such as the id of a mission, give no item and are passed
            // over, and so are items the shop does not sell. Start requirements ask for what the
            // player already has, so they do not count.
            if (IsStory(node) && item && item->shopData && !Attribute(req, "id").starts_with('s')) {
                EXPECT_LE(item->shopData->minLevel, StartLevel(node)) << id << " asks for " << item->id;
            }
        }
    }
}

TEST_F(MissionsContent, AMissionToBuyOrBuildRefundsPartOfThePrice) {
    const Library& library = Library::instance();
    for (const auto& [id, node] : _nodes) {
        int price = 0;
        for (const pugi::xml_node req : node.children("req")) {
            const std::string type = Attribute(req, "type");
            const LibraryItemPtr item = library.getItemById(Attribute(req, "value"));
            // The prefix "place" takes in all types for placing. "finishBuildingById" needs its
            // own comparison, because it does not end with "FinishedBuildingById" as
            // "haveFinishedBuildingById" does. The vehicle ending covers buying, having and
            // sending one.
            const bool buys = type.starts_with("place") || type.ends_with("FinishedBuildingById") ||
                              type == "finishBuildingById" || type.ends_with("VehicleById");
            // Only the first entry of a price is looked at, and only if it is in coins; things
            // sold for something else leave the price as it is.
            if (buys && item && item->shopData && !item->shopData->price.empty() &&
                item->shopData->price.front().item == GameConstants::RESOURCE_COINS) {
                // The dearest purchase sets the measure, not the sum: a mission that asks for
                // things at 300 and 500 coins is measured by 500.
                price = std::max<int>(price, static_cast<int>(item->shopData->price.front().cnt));
            }
        }
        int reward = 0;
        for (const pugi::xml_node row : node.child("bonus").children("row")) {
            if (Attribute(row, "item") == GameConstants::RESOURCE_COINS) {
                // Coins may be spread over several rows, so here they are added up.
                reward += row.attribute("cnt").as_int();
            }
        }
        // Cheap things are asked for in passing, with other work.
        constexpr int kWorthRefunding = 200;
        if (price >= kWorthRefunding) {
            // At a price of 500 the coins must lie between 100 and 375. The division drops
            // fractions, so 250 allows from 50 up to 187. The upper bound keeps the reward below
            // what the player paid.
            EXPECT_THAT(reward, testing::AllOf(testing::Ge(price / 5), testing::Le(price * 3 / 4))) << id;
        }
    }
}

TEST_F(MissionsContent, TheEventHasThreeChaptersInOneChainAndTheRandomOrdersRunOut) {
    std::vector<std::string> chapters;
    for (const auto& [id, node] : _nodes) {
        if (Attribute(node, "event_id") == "harvest_fair") {
            // The chapters are collected in the order of their ids, so the ids have to sort in the
            // order in which the story is told.
            chapters.push_back(id);
            EXPECT_GT(node.attribute("timeout").as_double(), 0) << id;
        }
        if (node.attribute("random")) {
            EXPECT_GT(node.attribute("timeout").as_double(), 0) << id << " would never give way to another";
        }
    }
    // Has to stop the test when the number is wrong, because the lines below use the indices 0 to
    // 2.
    ASSERT_EQ(chapters.size(), 3U);
    // ElementsAre asks for exactly this one predecessor, so a chapter may not wait for a further
    // mission besides the chapter before it.
    EXPECT_THAT(Predecessors(_nodes.at(chapters[1])), testing::ElementsAre(chapters[0]));
    EXPECT_THAT(Predecessors(_nodes.at(chapters[2])), testing::ElementsAre(chapters[1]));
    // The first chapter waits for no other mission, so the event can begin wherever the player
    // stands in the story.
    EXPECT_THAT(Predecessors(_nodes.at(chapters[0])), testing::IsEmpty());
}

} // namespace
} // namespace brumvale
