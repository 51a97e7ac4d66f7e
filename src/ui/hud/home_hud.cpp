#include "ui/hud/home_hud.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/render/sprite_view.h"
#include "engine/widgets/button.h"
#include "field/extensions/building_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_factory.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "shop/safe/safe_hud_element.h"
#include "shop/window/shop_window.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/counters/experience_counter.h"
#include "ui/hud/counters/oil_counter.h"
#include "ui/hud/counters/rolling_number.h"
#include "ui/hud/counters/trip_timer.h"
#include "ui/hud/panels/home_hud_quick_plant.h"
#include "ui/hud/panels/info_panel.h"
#include "ui/hud/panels/sliding_panel.h"
#include "ui/widgets/marks.h"

namespace brumvale {
namespace {

void Slide(const engine::Component& panel, bool shown) {
    panel.node().Get<SlidingPanel>()->SetShown(shown);
}

engine::Node* IconOf(const engine::Component& counter) {
    return counter.node().Find("Icon");
}

/// The highest world point drawn of an object in hand but its move arrows: the top of its picture, or of the
/// bubble over it, at the top of the object's bounce. None before it is drawn.
std::optional<float> HighestDrawn(GameFieldObject& object) {
    const engine::Node& node = object.node();
    const engine::Node* arrows = node.FindByName("InHandArrows");
    // The object in hand bounces, rising and stretching. Measured as it is drawn, the bar would bounce with
    // it, up and down under the pointer; it stands still where the object's top comes at its highest.
    const float lift = GameFieldObject::BouncingHeight;
    const float height = std::max(static_cast<float>(object.boundingRect().height), 1.0f);
    const engine::Affine bounced =
        engine::Affine::From(engine::Vec3(static_cast<float>(object.x()),
                                          static_cast<float>(object.y()) + lift, node.localPosition().z),
                             node.localRotation(), engine::Vec3(1.0f, (height + lift) / height, 1.0f));
    const engine::Affine bouncedInWorld = node.parent() ? node.parent()->ToWorld() * bounced : bounced;
    const engine::Affine toHighest = bouncedInWorld * node.ToWorld().Inverse();
    std::optional<float> topmost;
    for (const engine::SpriteView* sprite :
         node.GetAllBelow<engine::SpriteView>(engine::Search::ActiveOnly)) {
        if (!arrows || !sprite->node().IsInside(*arrows)) {
            const float top = toHighest.Apply(sprite->WorldBounds()).max.y;
            topmost = topmost ? std::max(*topmost, top) : top;
        }
    }
    return topmost;
}

/// The lowest point on the screen of an object in hand, counting the move arrows beside its two front sides:
/// at their widest they reach this many cells beyond the side and are this wide.
engine::Vec2 LowestPointInHand(const GameFieldObject& object) {
    constexpr float kArrowReach = 1.6f;
    constexpr float kArrowWidth = 1.0f;
    const engine::Vec2 corner(object.isoX(), object.isoY());
    const engine::Vec2 size(object.isoSizeX(), object.isoSizeY());
    const engine::Vec2 middle = corner + size / 2.0f;
    const engine::Vec2 front = corner + size;
    std::optional<engine::Vec2> lowest;
    // Each arrow's tip, at the corner nearer the viewer.
    for (const engine::Vec2 cell : {front, engine::Vec2(front.x + kArrowReach, middle.y + kArrowWidth / 2.0f),
                                    engine::Vec2(middle.x + kArrowWidth / 2.0f, front.y + kArrowReach)}) {
        // Screen points go up.
        const engine::Vec2 point(IsoMath::ToScreen(IsoMath::ToWorld(cell.x, cell.y)));
        if (!lowest || point.y < lowest->y) {
            lowest = point;
        }
    }
    return *lowest;
}

} // namespace

void HomeHud::Show() {
    node().SetActive(true);
    StartMakingShopAhead();
}

void HomeHud::Hide() {
    _experience->Clear();
    node().SetActive(false);
}

void HomeHud::OnGameInitialized() {
    const GameController& game = GameController::Current();
    _coins->JumpTo(game.getResourceValue(VantrelGlobals::RESOURCE_COINS));
    _real->JumpTo(game.getResourceValue(VantrelGlobals::RESOURCE_MONEY));
    _experience->Reset(game.playerSelf().level, game.getResourceValue(VantrelGlobals::RESOURCE_EXPERIENCE));
    _oil->Reset(game.getResourceValue(VantrelGlobals::RESOURCE_OIL), game.GetOilRefiller().MaxValue());
    UpdateMissionsBadge({});
    UpdateShopBadge({});
    _gameInitialized = true;
    StartMakingShopAhead();
}

void HomeHud::StartMakingShopAhead() {
    if (_gameInitialized && !_shopMadeAhead && !_makingShopAhead.running() && node().activeInHierarchy()) {
        _makingShopAhead = StartTask(MakeShopAhead());
    }
}

engine::Task HomeHud::MakeShopAhead() {
    // The window takes a frame, and then each part of it that it makes ahead.
    co_await engine::NextFrame();
    const engine::Handle<ShopWindow> shop(&UserInterface::Instance().GetShopWindow());
    do {
        co_await engine::NextFrame();
    } while (shop && shop->MakeAhead());
    // The arrows around the object in hand, which the Buy tap shows as the shop closes, are made ahead too.
    co_await engine::NextFrame();
    EffectFactory& effects = EffectFactory::Instance();
    effects.ReturnToCache(effects.InHandArrows());
    _shopMadeAhead = true;
}

void HomeHud::SetHudEnabled(bool enabled) {
    _hudEnabled = enabled;
    for (const engine::Handle<engine::Button>& button : _buttons) {
        button->SetInteractable(enabled);
    }
    HideGameEventButton();
}

void HomeHud::SetCoins(std::int64_t value) {
    _coins->RollTo(value);
}

void HomeHud::SetReal(std::int64_t value) {
    _real->RollTo(value);
}

void HomeHud::SetLevel(int level) {
    _experience->SetLevel(level);
}

void HomeHud::UpdateExperience(int value, bool updateMinAndMax) {
    _experience->UpdateExperience(value, updateMinAndMax);
}

void HomeHud::UpdateOil(int value, int max, std::uint32_t secondsLeft) {
    _oil->Update(value, max, secondsLeft);
}

void HomeHud::SetFreeOilFinishTime(std::uint32_t finishTime) {
    _oil->SetFreeOilFinishTime(finishTime);
}

void HomeHud::UpdateMissionsBadge(const std::string& text) {
    _missionsBadge->SetValue(text);
}

void HomeHud::UpdateShopBadge(const std::string& text) {
    _shopBadge->SetValue(text);
}

void HomeHud::SetSafeEnabled(bool enabled) {
    _safeButton->SetActive(enabled);
}

void HomeHud::UpdateSafeValue(int amount) {
    _safeHudElement->SetSafeValue(amount);
}

void HomeHud::SetMode(ModeEnum mode) {
    _mode = mode;
    ApplyMode();
}

void HomeHud::ApplyMode() {
    _infoPanel->node().SetActive(false);
    _useMode->SetShown(_mode == ModeEnum::Use);
    _sideButtons->SetShown(_mode == ModeEnum::Use);
    Slide(*_buildModeSelect, _mode == ModeEnum::BuildSelect);
    Slide(*_buildModeRoad, _mode == ModeEnum::BuildRoad);
    _buildMode->node().SetActive(_mode == ModeEnum::Build);
    RefreshSmallHelpArrow();
    if (_mode == ModeEnum::Build) {
        _buildMode->ShowAnimation();
    }
    if (_mode == ModeEnum::QuickPlant) {
        _quickPlantPanel->Initialize();
    } else {
        _quickPlantPanel->Close();
    }
}

void HomeHud::OnObjectInHandPositionUpdated(const GameFieldObjectPtr& object) {
    if (object) {
        // It stands on the top of what is drawn of the object, so that it neither hides the object nor floats
        // away from it.
        engine::Vec3 standing = IsoMath::ObjectCenterWorld(*object);
        standing.y =
            HighestDrawn(*object).value_or(standing.y + static_cast<float>(object->boundingRect().height));
        // Told before it is put down: a building that needs a road and has none here could not work here.
        const auto building = object->buildingData();
        _buildMode->SetWarning(building && building->roadRequiredButNotExists()
                                   ? VantrelTexts::TXT_NO_NEAREST_ROAD
                                   : std::string());
        _buildMode->StandAt(IsoMath::ToScreen(standing), LowestPointInHand(*object));
    }
}

void HomeHud::OnCameraTranslate() {
    if (const GameController* game = GameController::instance()) {
        OnObjectInHandPositionUpdated(game->objectInHand());
    }
}

// The camera also moves without saying so, as when it drifts back inside the farm's bounds after the object
// was carried to the edge of the screen: the bar keeps with the object all the same.
void HomeHud::OnLateFrame() {
    if (_mode == ModeEnum::Build) {
        OnCameraTranslate();
    }
}

namespace {

std::vector<engine::Rect> ButtonsOnScreen(const engine::Node& panel) {
    std::vector<engine::Rect> buttons;
    if (panel.activeInHierarchy()) {
        for (engine::Button* button : panel.GetAllBelow<engine::Button>(engine::Search::ActiveOnly)) {
            buttons.push_back(engine::Widget::Of(button->node()).ScreenRect());
        }
    }
    return buttons;
}

} // namespace

std::vector<engine::Rect> HomeHud::BottomButtonsOnScreen() const {
    return ButtonsOnScreen(_useMode->node());
}

std::vector<engine::Rect> HomeHud::SideButtonsOnScreen() const {
    return ButtonsOnScreen(_sideButtons->node());
}

std::vector<engine::Rect> HomeHud::CountersOnScreen() const {
    std::vector<engine::Rect> counters;
    for (engine::Node* counter : {&_experience->node(), &_oil->node(), &_coins->node(), &_real->node()}) {
        if (counter->activeInHierarchy()) {
            counters.push_back(engine::Widget::Of(*counter).ScreenRect());
        }
    }
    return counters;
}

void HomeHud::ShowTripTimer(const VehicleVOPtr& vehicle) {
    const bool running = vehicle && vehicle->timeLeft() > 0;
    _tripTimer->node().SetActive(running);
    _tripTimer->OnNewTrip(running ? vehicle : nullptr);
}

void HomeHud::ShowInfoPanel(const std::optional<std::string>& text, const std::string& actionText,
                            engine::Callback callback) {
    if (!text) {
        _infoPanel->Hide();
        return;
    }
    _infoPanel->Show();
    _infoPanel->SetText(*text);
    _infoPanel->HandlerClick = std::move(callback);
    _infoPanel->SetActionText(actionText);
}

engine::Node* HomeHud::GetTargetTransform(BonusTargetType type) {
    switch (type) {
    case BonusTargetType::Money:
        return IconOf(*_real);
    case BonusTargetType::Coins:
        return IconOf(*_coins);
    case BonusTargetType::Experience:
        return IconOf(*_experience);
    case BonusTargetType::Oil:
        return IconOf(*_oil);
    case BonusTargetType::Safe:
        return &_safeHudElement->GetBonusTarget();
    default:
        return InventoryButton.get();
    }
}

} // namespace brumvale
