#include "app/game_scene.h"

#include "fieldview/field_scene.h"
#include "fieldview/objects/animated_pictures.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/time_manager.h"
#include "gameplay/input/input_event_manager.h"
#include "gameplay/roads/road_builder.h"
#include "server/protocol/vantrel_network.h"
#include "services/ads/local_ad_service.h"
#include "shop/ads/ad_card_panel.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"
#include "windows/account/demo_account_panel.h"

namespace brumvale {
namespace {

/// The managers that the facade lends out and that have no other owner.
struct Managers : engine::System {
    RoadBuilder roadBuilder;
};

} // namespace

void BuildGameScene() {
    // Components get their frame calls in the order they were made: the clock is read by all the others.
    TimeManager::PreInstantiate();
    VantrelNetwork::PreInstantiate();
    AudioManager::PreInstantiate();

    Game::Slots& slots = Game::Facade::slots();
    slots.roadBuilder = engine::Scene::Get<Managers>().roadBuilder;
    slots.analytics = engine::Scene::Get<BrumvaleAnalytics>();

    engine::Scene::Get<services::DemoDialog>().presenter = &DemoAccountPanel::Present;
    engine::Scene::Get<services::AdCard>().presenter = &AdCardPanel::Present;

    AnimatedPictures::Offer();
    FieldScene::Build();
    UserInterface::PreInstantiate();
    InputEventManager::PreInstantiate();
    // It hears of each window that closes, also at the quit, when no singleton is made any more.
    MarketingManager::PreInstantiate();
}

} // namespace brumvale
