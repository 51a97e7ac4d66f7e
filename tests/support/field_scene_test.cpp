/*
 * Stands the real field scene up on an offscreen engine and fills it with objects from saved
 * lines. The constructor loads the game's own catalogue, builds the scene, and shares one empty
 * field between the host, the viewport and the test. Objects come in through Load, road pieces are
 * joined afterwards by LinkRoads, and Play then ticks the loader, the daylight and the rain.
 * Content, host and loader are reached through static calls, so the destructor clears them for the
 * next test.
 */
#include "support/field_scene_test.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/reset.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "field/extensions/connectable.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "foundation/core/game.h"
#include "foundation/display/display_tree.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

constexpr std::uint32_t kStartOfADay = 1'700'000'400;
constexpr int kCrossingY = 8;

std::string ReadContent(const char* path) {
    return engine::ReadFile(engine::Scene::Get<engine::Resources>().root().parent_path() / "content" / path)
        .value();
}

/// Joins the pieces as the transport would; the main road's lanes meet only at the crossing.
void LinkRoads(const GameField& field) {
    // Each join is written from both ends, so looking only towards greater x and greater y covers
    // all four sides of a piece.
    for (const GameFieldObjectPtr& piece : field.getAllObjects()) {
        const auto roadAt = [&](Cell step) {
            const GameFieldObjectPtr other = field.Mask().GetObjectAt(piece->cell() + step);
            return piece->isRoad() && other && other->isRoad() ? other->roadData().get() : nullptr;
        };
        // Left of x = 0, pieces join along x only in the crossing's row: (-4, 8) joins (-2, 8),
        // while (-4, 6) and (-2, 6) stay apart though they touch.
        if (auto* other = roadAt({2, 0}); other && (piece->isoX() >= 0 || piece->isoY() == kCrossingY)) {
            piece->roadData()->se = other;
            other->nw = piece->roadData().get();
        }
        if (auto* other = roadAt({0, 2})) {
            piece->roadData()->sw = other;
            other->ne = piece->roadData().get();
        }
    }
    // A second pass, so that each piece is updated when the links of all its neighbours are in
    // place.
    for (const GameFieldObjectPtr& piece : field.getAllObjects()) {
        if (piece->isRoad()) {
            piece->roadData()->updateRoadsAround(false);
        }
    }
}

} // namespace

void FakeSceneHost::StartRainfall() {
    // A call while it already rains keeps the running shower; FinishRainfall has to drop it before
    // a new one can start.
    if (!rainfall) {
        rainfall = std::make_unique<RainfallController>();
        rainfall->StartRain();
    }
}

FieldSceneTest::FieldSceneTest() {
    ResetContent();
    Library::instance().Load(ReadContent("en/library.xml"));
    TimeManager::Instance().Initialize(kStartOfADay);

    FieldScene::Build();
    FieldScene::SetHost(host);
    ground = Game::Facade::GetGameGround();
    camera = Game::Facade::GetCameraController();
    materials = Game::Facade::GetMaterialsManager();
    dayTime = Game::Facade::GetDayTimeController();

    DisplayTree::InitializeFlashStage();
    host->view = DisplayTree::stage()->addChild(std::make_shared<GameViewPort>());
    host->field = field = std::make_shared<GameField>();
    host->view->setField(field);
    DisplayTree::setGameInstance(host->view.get());
    Step();
}

FieldSceneTest::~FieldSceneTest() {
    FieldScene::SetHost(nullptr);
    AssetsManager::setInstance(nullptr);
    ResetContent();
}

GameFieldObjectPtr FieldSceneTest::Load(std::string_view line) {
    const std::vector<std::string> parameters = StringUtils::Split(line, '|');
    const auto object =
        std::make_shared<GameFieldObject>(Library::instance().getItemById(parameters.front()));
    // The id is one more than the field's count, so the first object on an empty field gets 1. A
    // refused line fails the test but does not stop it.
    EXPECT_TRUE(field->parseAndAddObject(object, field->getObjectsCount() + 1, parameters)) << line;
    GameFieldObjectConnectable::onObjectAdded(object, *field);
    return object;
}

void FieldSceneTest::LinkRoads() {
    // The qualified name is needed, since the plain one would find this method again.
    brumvale::LinkRoads(*field);
}

void FieldSceneTest::ShowStartingFarm() {
    const Json farm = Json::parse(ReadContent("starting_farm.json"));
    for (const Json& line : farm.at("objects")) {
        Load(line.get<std::string>());
    }
    for (int y = -16; y <= 28; y += 2) {
        Load(fmt::format("road_2x2|{}|{}", GameConstants::MAIN_ROAD_1_CELL_X, y));
        Load(fmt::format("road_2x2|{}|{}", GameConstants::MAIN_ROAD_2_CELL_X, y));
    }
    // Has to lie there before LinkRoads, which finds neighbours through the field's mask.
    Load(fmt::format("road_2x2|-2|{}", kCrossingY));
    LinkRoads();
    ground->InitializeForestTrails(*field);
    field->sort();
    LookAt(7, 9);
    Play(0.5f);
}

void FieldSceneTest::LookAt(float x, float y, float size) {
    camera->StopMovement();
    // Rounds down, not towards zero, so cell -1 belongs to sector -1 and not to sector 0.
    const Cell sector = IsoMath::Floor(engine::Vec2(x, y) / float{IsoMath::SectorSize});
    camera->UpdateBounds(sector.x, sector.y);
    camera->LookAt(IsoMath::ToWorld(x, y));
    engine::Camera::Main().SetSize(size);
    Step();
}

void FieldSceneTest::Play(float seconds) {
    for (long frame = 0; frame < std::lround(seconds / engine::kFrameSeconds); ++frame) {
        Step();
        AssetsManager::instance().update();
        dayTime->Update();
        // Asked anew each frame, because a shower may start or end while the scene plays.
        if (host->rainfall) {
            host->rainfall->Update();
        }
    }
}

} // namespace brumvale
