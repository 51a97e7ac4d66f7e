/*
 * Starts the fireworks and the rain that the controller shows over the field. The fireworks
 * methods choose a site and all end in the CreateFireworks overload that takes coordinates, which
 * moves the camera and places the show. Rain is on exactly while _rainfall holds a controller.
 */
#include "content/globals/game_constants.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/fireworks_show_trigger.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/viewport/game_view_port.h"
#include "fieldview/weather/rainfall_controller.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"

namespace brumvale {
namespace {

/// From the launch site to the cell that the camera centres on, so that the bursts above it are in view.
constexpr Cell kFireworksViewShift{-10, -5};
constexpr int kInFrontOfEverything = 32767;

void CreateFireworksOver(GameController& game, const GameFieldObject& object) {
    const engine::Vec3 centre = IsoMath::ObjectCenterIso(object);
    game.CreateFireworks(centre.x, centre.y, centre.z, object.sortingOrder());
}

} // namespace

void GameController::CreateFireworks(float isoX, float isoY, float isoZ, int sortingOrder) {
    // The fractions are cut off before the shift: a launch at (30.6, 20.2) centres the camera on
    // cell (20, 15).
    _viewPort->smoothTransitionCenterViewPortOn(static_cast<int>(isoX) + kFireworksViewShift.x,
                                                static_cast<int>(isoY) + kFireworksViewShift.y);
    FireworksShowTrigger& show =
        EffectFactory::Instance().FireworksShow(Game::Facade::GetGameGround()->node());
    show.SetSortingOrder(sortingOrder);
    show.node().SetWorldPosition(IsoMath::ToWorld(isoX, isoY, isoZ));
}

void GameController::CreateFireworksOverIsland() {
    // Without the castle on the field there is no show and the camera stays where it is.
    if (const GameFieldObjectPtr castle = _field->GetObjectByLibraryItem("old_castle", false)) {
        CreateFireworksOver(*this, *castle);
    }
}

void GameController::CreateFireworksOverCircus() {
    GameFieldObjectPtr site = _field->GetObjectByLibraryItem("circus_tent", false);
    if (!site) {
        // The government building stands in for a missing tent; with neither, the show starts at
        // the origin, drawn with the highest order.
        site = _field->GetObjectByLibraryItem(GameConstants::BUILDING_GOVERNMENT_L1, true);
    }
    if (site) {
        CreateFireworksOver(*this, *site);
    } else {
        CreateFireworks(0, 0, 0, kInFrontOfEverything);
    }
}

void GameController::StartRainfall() {
    // A second start while it rains is ignored, so the running controller is not replaced before
    // it was told to finish.
    if (!_rainfall) {
        _rainfall = std::make_shared<RainfallController>();
        _rainfall->StartRain();
    }
}

void GameController::FinishRainfall() {
    // Clears the field first, so a repeated finish does nothing and a later start creates a new
    // controller.
    if (const auto rain = std::exchange(_rainfall, nullptr)) {
        rain->FinishRain();
    }
}

} // namespace brumvale
