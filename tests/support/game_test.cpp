/*
 * Runs the whole game scene on the real content and a starting farm, without the launch. The
 * constructor does the launch's work in order: content, scene, clock, network, player, farm,
 * missions, and last the signal that the game is initialized. Tests then act on the game and read
 * what it would send through Sent, which empties the network's queue each time. Much of the state
 * sits in singletons, so the destructor takes them down for the next test.
 */
#include "support/game_test.h"

#include "app/game_scene.h"
#include "content/player/player_list.h"
#include "content/reset.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/platform/resources.h"
#include "engine/widgets/label.h"
#include "field/grow_manager.h"
#include "foundation/actions/action_manager.h"
#include "foundation/display/display_tree.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "gameplay/oil/oil_refiller.h"
#include "missions/manager/mission_manager.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/vantrel.h"
#include "transport/transport_manager.h"
#include "ui/startup/gdpr_warning_startup_window.h"

#include <limits>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

std::string ReadContent(const std::string& path) {
    const auto folder = engine::Scene::Get<engine::Resources>().root().parent_path() / "content";
    // value() throws when the file cannot be read, so a wrong path or language ends the test here.
    return engine::ReadFile(folder / path).value();
}

// The language names the folder of the texts and the library: "en" reads en/texts.xml and
// en/library.xml. The settings are the same for each language.
void LoadContent(const std::string& language) {
    ResetContent();
    LocalTexts::Language = language;
    VantrelTexts::ParseTexts(ReadContent(language + "/texts.xml"), false);
    VantrelTexts::OnTranslationLoaded();
    Library::instance().Load(ReadContent(language + "/library.xml"));
    Globals::Balance.ApplySettings(Json::parse(ReadContent("settings.json")));
}

GameFieldObjectPtr AddSaved(std::string_view line, std::uint32_t id) {
    GameController& game = GameController::Current();
    const std::vector<std::string> fields = StringUtils::Split(line, '|');
    const auto object = std::make_shared<GameFieldObject>(Library::instance().getItemById(fields.front()));
    // The game hears only of objects that the field accepted. A refused one is still returned, so
    // the caller gets no sign of the refusal.
    if (game.field().parseAndAddObject(object, id, fields)) {
        game.onFieldObjectAdded(object);
    }
    return object;
}

void LayMainRoad() {
    for (int y = TransportManager::MAIN_ROAD_DIR_2_Y; y <= TransportManager::MAIN_ROAD_DIR_1_Y; y += 2) {
        for (const int x : {Globals::MAIN_ROAD_2_CELL_X, Globals::MAIN_ROAD_1_CELL_X}) {
            AddSaved(fmt::format("road_2x2|{}|{}", x, y), 0);
        }
    }
    // The one piece between the lanes, at the crossing.
    AddSaved("road_2x2|-2|8", 0);
}

void LoadFarm(GameController& game, const Json& farm) {
    const Json& profile = farm.at("profile");
    game.playerSelf().level = JsonUtils::GetInt(profile, "level");
    game.playerSelf().reputation = JsonUtils::GetUInt(profile, "reputation");
    for (const auto& [itemId, count] : JsonUtils::ToDictionary(farm.at("inventory"))) {
        game.setResourceValueOnLoad(itemId, ParseUInt(count));
    }
    // Must follow the inventory loop, as the refiller starts from the oil that the loop has just
    // put in store.
    game.GetOilRefiller().initialize(game.getResourceValue(Globals::RESOURCE_OIL),
                                     JsonUtils::GetInt(profile, "oil_max"), 0, Globals::OilRefillTime,
                                     Globals::OilRefillCount);
    LayMainRoad();
    for (const auto& [id, line] : JsonUtils::ToDictionary(farm.at("objects"))) {
        AddSaved(line, ParseUInt(id));
    }
    game.field().sort();
    // Needs both the road and the buildings in place, so it ends the loading.
    TransportManager::Current().checkBuildingsForConnectToMainRoad();
}

} // namespace

GameTest::GameTest(const std::string& language) {
    LoadContent(language);
    BuildGameScene();
    TimeManager::Instance().Initialize(kStartTime);
    VantrelNetwork::instance().Initialize("fb");
    // With the longest delay that an int can hold, packets wait in the queue, where Sent can read
    // them.
    VantrelNetwork::instance().setCustomDelay(std::numeric_limits<int>::max());
    Step();

    DisplayTree::InitializeFlashStage();
    const auto root = Vantrel::CreateWithoutLaunch();
    TransportManager::Current().afterLibraryLoaded();
    // As the launch's sign-in does, so that the transport finds the player's garages.
    const auto account = std::make_shared<UserInfo>();
    account->uid = "1";
    player().setSocialUserInfo(account);
    PlayerList::getInstance().addPlayer(game().sharedPlayerSelf());

    LoadFarm(game(), Json::parse(ReadContent("starting_farm.json")));
    // Marks the warning as accepted before the game is told that it is initialized, so that its
    // window does not stand in a test's way.
    LocalStorage::SetString(GDPRWarningStartupWindow::kAcceptedKey, "1");
    // As the launch's content and progress steps do, with no missions.
    MissionManager::Current().setMissionListLoaded();
    MissionManager::Current().loadMissionsProgress({});
    root->handlerGameInitialized();
    // Moves no time, but runs a frame and gives the plants and buildings their first turns.
    Skip(0);
    // Throws away the packets of the start, so that a test's first Sent shows only its own.
    Sent();
}

GameTest::~GameTest() {
    TransportManager::KillInstance();
    GameController::setInstance(nullptr);
    ResetContent();
}

LibraryItemPtr GameTest::Item(std::string_view id) {
    LibraryItemPtr item = Library::instance().getItemById(id);
    if (!item) {
        // Names the missing item, where a null would fail later and say less.
        throw std::runtime_error(fmt::format("the catalogue has no {}", id));
    }
    return item;
}

void GameTest::Hold(std::string_view itemId, int count) {
    // Changes the store by the difference: with 3 held, Hold(id, 10) adds 7, and with 10 held,
    // Hold(id, 3) takes 7. Sent then drops every waiting packet, so read earlier ones before
    // calling this.
    game().modifyResourceValue(itemId, count - Held(itemId));
    Sent();
}

GameFieldObjectPtr GameTest::Find(std::string_view itemId) {
    // at() throws when the farm has no such object; with several, the first in the field's order
    // is returned.
    return FindAll(itemId).at(0);
}

GameFieldObjects GameTest::FindAll(std::string_view itemId) {
    // A copy, so erasing from it leaves the field as it is.
    GameFieldObjects objects = game().field().children();
    std::erase_if(objects, [&](const GameFieldObjectPtr& each) { return each->libraryItem()->id != itemId; });
    return objects;
}

GameFieldObjectPtr GameTest::Add(std::string_view line) {
    // One above the highest id, so that it cannot clash with the ids of the saved farm.
    const GameFieldObjectPtr object = AddSaved(line, GameFieldObject::MAX_OBJECT_ID() + 1);
    game().field().sort();
    return object;
}

// Writes each waiting packet as its method followed by its fields, then empties the queue; a
// second call returns only what was queued since. A packet "buy" with item=wheat reads "buy
// item=wheat".
std::vector<std::string> GameTest::Sent() {
    std::vector<std::string> lines;
    for (const Packet& packet : VantrelNetwork::instance().queue()) {
        std::string line = packet.Method();
        for (const auto& [key, value] : packet.ToDictionary()) {
            if (key == Packet::FIELD_OPERATION_TIME) {
                // Only the key is kept, as the value depends on the clock and would make the line
                // hard to compare.
                line += ' ' + key;
            } else if (key != Packet::FIELD_METHOD && key != Packet::FIELD_UID && key != Packet::FIELD_SEQ) {
                line += fmt::format(" {}={}", key, value);
            }
        }
        lines.push_back(line);
    }
    VantrelNetwork::instance().ClearQueue();
    return lines;
}

void GameTest::Skip(double seconds) {
    scene.SkipRealTime(seconds);
    Step();
    // A frame gives only one plant and one building their turn.
    for (int turns = game().field().getObjectsCount(); turns > 0; --turns) {
        GrowManager::instance().update();
    }
}

void GameTest::FinishUses() {
    constexpr int kPatienceFrames = 3000;
    const ActionQueue& uses = ActionManager::instance().getQueueByName(Globals::USE_ACTION_QUEUE);
    // Ends as soon as the queue is empty, at once if nothing was in use; the limit keeps a stuck
    // action from hanging the test.
    for (int frame = 0; frame < kPatienceFrames && uses.actionsInQueue() > 0; ++frame) {
        Step();
    }
    EXPECT_EQ(uses.actionsInQueue(), 0) << "the use queue is stuck";
}

// Hidden labels do not count, and a part of a label's text is enough: "5" is also found in "15".
bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(scene.root().GetAllBelow<engine::Label>(), [&](const engine::Label* label) {
        return label->node().activeInHierarchy() && StringUtils::Contains(label->PlainText(), text);
    });
}

} // namespace brumvale
