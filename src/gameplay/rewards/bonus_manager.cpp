/*
 * Launches reward icons and value texts on the bonuses layer and follows them until they land. An
 * icon is taken from the cache, given a target, placed and listed in _bonuses; OnFrame then drives
 * it until its completion callback returns it to the cache. Rewards announce their amount to the
 * GameController at launch and settle it share by share on landing, while plain resource flights
 * skip the controller. Value texts take a separate path: they are stacked in batches, moved clear
 * of the HUD and spread apart in each late frame. Initialize must run before the first icon is
 * taken.
 */
#include "gameplay/rewards/bonus_manager.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/widgets/widget.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "foundation/sound/audio_manager.h"
#include "friends/hud/friend_hud.h"
#include "gameplay/collections/collection_tray.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/rising_lines.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/common_hud.h"
#include "ui/hud/home_hud.h"
#include "ui/window/window_contracts.h"
#include "ui/window/windows_manager.h"

#include <algorithm>

namespace brumvale {
namespace {

Point WorldToGui(engine::Vec3 world) {
    const engine::Vec3 screen = IsoMath::WorldToScreen(world);
    return {screen.x, screen.y};
}

void PutOnBonusesLayer(engine::Node& node, engine::Vec2 point) {
    // The node joins the layer before it is positioned, so that the screen position is applied
    // under its final parent.
    node.SetParent(&UserInterface::Instance().BonusesLayer());
    engine::Widget::Of(node).SetScreenPosition(point);
}

/// The parts of the HUD that the lines keep clear of, unless a window lies over them.
std::vector<rising_lines::HudPart> HudParts() {
    const auto* hud = dynamic_cast<const HomeHud*>(&UserInterface::Instance().GetHomeHud());
    std::vector<rising_lines::HudPart> parts;
    // With no parts to avoid, texts launched over a window stay where the caller put them.
    if (!hud || WindowsManager::Instance().IsAnyWindowOpened()) {
        return parts;
    }
    const auto add = [&parts](const std::vector<engine::Rect>& rects, engine::Vec2 way) {
        for (const engine::Rect& rect : rects) {
            parts.push_back({rect, way});
        }
    };
    // The second value is the way out for a line that meets the part: up from the bottom buttons,
    // down from the counters and to the right from the side buttons.
    add(hud->BottomButtonsOnScreen(), {0.0f, 1.0f});
    add(hud->CountersOnScreen(), {0.0f, -1.0f});
    add(hud->SideButtonsOnScreen(), {1.0f, 0.0f});
    return parts;
}

HomeHud& TheHomeHud() {
    // The cast to a reference throws std::bad_cast if the home HUD is of another type, whereas
    // HudParts accepts that case and returns no parts.
    return dynamic_cast<HomeHud&>(UserInterface::Instance().GetHomeHud());
}

/// Null unless it is a provider with a place for that kind.
engine::Node* TargetOn(auto* element, BonusTargetType type) {
    // A null element passes through the cast as null, so the caller need not check whether there
    // is a window on top.
    auto* provider = dynamic_cast<IBonusTargetProvider*>(element);
    return provider ? provider->GetTargetTransform(type) : nullptr;
}

void WarnOfMissingTarget(BonusTargetType type, std::string_view hud) {
    // Indexed by the value of the enumerator, so the names must keep the order of BonusTargetType.
    // A value past the last name makes at() throw.
    constexpr std::array kNames{"Money",      "Coins",           "Experience", "Oil",  "Collection",
                                "Reputation", "GameFieldObject", "Any",        "Safe", "Auto"};
    engine::LogWarning("Bonus target not found {} at {}! Using default one.",
                       kNames.at(static_cast<size_t>(type)), hud);
}

} // namespace

void BonusManager::Initialize() {
    // A second call keeps the existing cache, and with it the icons that are in flight.
    if (!_cache) {
        engine::Node& container = CreateCacheContainer(node());
        _cache.emplace(
            [&container]() -> BonusObject& { return TemplatesList::Instantiate<BonusObject>(container); },
            &container);
    }
}

void BonusManager::Kill() {
    if (const auto manager = Existing()) {
        manager->KillFlyingBonuses();
    }
}

void BonusManager::KillFlyingBonuses() {
    const auto boundForTray = [](const engine::Handle<BonusObject>& bonus) {
        return bonus && bonus->TargetType == BonusTargetType::Collection;
    };
    // The list must be examined before it is cleared below, since it alone tells whether an icon
    // was bound for the tray.
    if (std::ranges::any_of(_bonuses, boundForTray)) {
        // It would go on steering icons that are back in the pool.
        UserInterface::Instance().GetCommonHud().GetCollectionTray().Initialize();
    }
    if (_cache) {
        _cache->ReturnToCacheAll();
    }
    _bonuses.clear();
}

void BonusManager::OnFrame() {
    if (WindowsManager::Instance().IsAnyWindowOpened()) {
        // What the field gave would rise across the window, over its heading and its texts.
        for (FlyingBonusText* text : UserInterface::Instance().BonusesLayer().GetAllBelow<FlyingBonusText>(
                 engine::Search::ActiveOnly)) {
            // Texts launched over a window are not marked as over the field and so survive this.
            // Clearing the mark makes each text give way only once.
            if (text->overField()) {
                text->SetOverField(false);
                text->GiveWay();
            }
        }
    }
    std::erase(_bonuses, nullptr);
    // Walks a copy, because an icon that lands during OnUpdate is erased from _bonuses by its
    // completion callback, which would invalidate the iteration.
    for (const engine::Handle<BonusObject>& bonus : std::vector(_bonuses)) {
        bonus->OnUpdate();
    }
}

void BonusManager::GenerateBonuses(const PriceList& bonuses, Point point, int maxNumOfParts,
                                   bool flyingText) {
    bool coinSoundPlayed = false;
    bool bonusSoundPlayed = false;
    int idx = 0;
    for (const auto& [item, count] : bonuses) {
        const bool coins = item == GameConstants::RESOURCE_COINS;
        // The exchange marks the sound as played and returns the earlier state, so a reward with
        // many entries plays the coin sound and the other sound at most once each.
        if (!std::exchange(coins ? coinSoundPlayed : bonusSoundPlayed, true)) {
            coins ? AudioManager::PlayCoinOut() : AudioManager::PlayBonusOut();
        }
        if (flyingText) {
            AddFlyingValueText(item, static_cast<int>(count), point, idx++);
        }
        uint32_t remaining = count;
        // Splits the count into nearly equal shares that add up to it exactly, because each
        // division uses what is left: 10 in 4 parts gives 2, 2, 3 and 3. There are never more
        // icons than units, so a count of 3 flies as three icons of 1, and a count of 0 launches
        // none.
        for (uint32_t parts = std::min<uint32_t>(count, std::max(maxNumOfParts, 1)); parts > 0; --parts) {
            const uint32_t share = remaining / parts;
            remaining -= share;
            AddFlyingBonus(CreateBonusObject(item, static_cast<int>(share), flyingText), point);
        }
        // Announces the whole count once; the shares passed to finishModify by CompleteBonusFly
        // add up to this amount when all icons of the entry land.
        GameController::Current().modifyResourceValueDelayed(item, static_cast<int>(count));
    }
}

PriceList BonusManager::GenerateBonusFromGUI(std::string_view itemId, std::uint32_t count, Point point,
                                             bool flyingText) {
    PriceList reward{{itemId, count}};
    GenerateBonuses(reward, point, 1, flyingText);
    return reward;
}

PriceList BonusManager::GenerateBonusFromGUI(const PriceList& reward) {
    // This overload has no source on screen, so the icons start where the origin of the world
    // appears.
    GenerateBonuses(reward, WorldToGui(engine::Vec3(0.0f)));
    return reward;
}

void BonusManager::AddSpecialVehicleBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt,
                                          VehicleVO* vehicle) {
    // A missing vehicle is an error even when there is no object, but an object that is null or
    // has no target just means that nothing is shown. Without a sprite on display the flight
    // starts at the default Point.
    if (!vehicle) {
        throw std::invalid_argument("Vehicle is null");
    }
    if (object && object->target) {
        const VehicleSpritePtr& sprite = vehicle->vehicleSprite();
        const Point start = sprite && sprite->target ? FieldToGui(*sprite) : Point();
        FlyToBuilding(*object, itemId, cnt, start);
        AddFlyingValueText(itemId, cnt, start, 0);
    }
}

void BonusManager::AddRefillBuildingBonus(const GameFieldObjectPtr& object, std::string_view itemId,
                                          int cnt) {
    // The object must not be null here. The icon starts at the inventory button and the text
    // beside it shows a negative amount, since the units leave the stock: a refill of 5 reads as
    // -5.
    const engine::Vec2 button = RectTransformToScreenSpace(*TheHomeHud().InventoryButton).center();
    FlyToBuilding(*object, itemId, cnt, {button.x, button.y});
    AddFlyingValueText(itemId, -cnt, {button.x, button.y}, 0);
}

void BonusManager::FlyToBuilding(const GameFieldObject& building, std::string_view itemId, int cnt,
                                 Point start) {
    BonusObject& icon = TakeIcon(itemId, cnt, true, BonusTargetType::GameFieldObject);
    icon.TargetObject = building.target;
    AddFlyingResource(icon, start);
}

void BonusManager::AddSafeBonus(const GameFieldObjectPtr& object, std::string_view itemId, int cnt) {
    // The safe is looked up on the home HUD, so this needs a HomeHud to be in place.
    BonusObject& icon = TakeIcon(itemId, cnt, false, BonusTargetType::Safe);
    icon.TargetObject = TheHomeHud().GetTargetTransform(BonusTargetType::Safe);
    AddFlyingResource(icon, FieldToGui(*object));
}

void BonusManager::AddFlyingValueText(const LibraryItemPtr& item, int value, Point position, int idx) {
    // Index 0 begins a new stack. A later index keeps the accumulated height even in another
    // frame, so it still goes below the earlier lines although its batch is new.
    if (idx == 0) {
        _cumulativeOffset = 0.0f;
    }
    // An operation places all its lines at once. One that goes on with a later index, as fuel at a vehicle
    // does, is lifted on its own.
    if (idx == 0 || engine::Time().frame != _batchFrame) {
        _batch.clear();
        _batchMove = engine::Vec2(0.0f);
        _batchFrame = engine::Time().frame;
    }
    FlyingBonusText& text = EffectFactory::Instance().FlyingBonusTextEffect();
    // Each line starts below the heights of those before it plus one gap per index. With heights
    // of 30 and a gap of 5, indices 0, 1 and 2 drop by 0, 35 and 70. Adding _batchMove keeps a new
    // line in step with a batch that has already been moved.
    const float drop = GameConstants::FlyingValueGap * static_cast<float>(idx) + _cumulativeOffset;
    PutOnBonusesLayer(text.node(), engine::Vec2(position.x, position.y - drop) + _batchMove);
    text.StartFly(item, value, idx);
    const bool overWindow = WindowsManager::Instance().IsAnyWindowOpened();
    // The mark lets OnFrame dismiss the text once a window opens over the field.
    text.SetOverField(!overWindow);
    text.SetOnPlate(overWindow);
    // A line that starts near a side of the screen would rise cut off there.
    text.KeepOnScreen(engine::Screen::Get().size().x);
    // The text has to join the batch before the HUD check, which moves only lines in the batch,
    // itself included.
    _batch.emplace_back(text);
    MoveBatchClearOfHud(text);
    _cumulativeOffset += text.PreferredHeight();
    // A text that is still listed is not added again, as it would then be spread against itself.
    if (std::ranges::find(_risingLines, &text) == _risingLines.end()) {
        _risingLines.emplace_back(text);
    }
}

void BonusManager::MoveBatchClearOfHud(FlyingBonusText& text) {
    const engine::Vec2 move = rising_lines::MoveClearOfHud(text.PathOnScreen(), HudParts());
    if (move == engine::Vec2(0.0f)) {
        return;
    }
    // The lines of a batch are placed together, one under another, and move together.
    for (const engine::Handle<FlyingBonusText>& line : _batch) {
        if (line) {
            engine::Widget& widget = engine::Widget::Of(line->node());
            widget.SetScreenPosition(widget.ScreenPosition() + move);
        }
    }
    // Moves add up for the lines still to come: after shifts of 40 and 10 upwards, the next line
    // of the batch starts 50 higher.
    _batchMove += move;
}

void BonusManager::OnLateFrame() {
    SpreadRisingLines();
}

void BonusManager::SpreadRisingLines() {
    // A line that gives way fades at once, and is left out.
    std::erase_if(_risingLines, [](const engine::Handle<FlyingBonusText>& line) {
        return !line || !line->running() || line->givingWay();
    });
    if (_risingLines.empty()) {
        return;
    }
    std::vector<rising_lines::Line> lines;
    for (const engine::Handle<FlyingBonusText>& line : _risingLines) {
        // The line's present aside target is passed along, so the new layout can take account of
        // where it is already heading.
        lines.push_back({line->LineOnScreen(), line->StartOnScreen(), line->asideTarget()});
    }
    const std::vector<engine::Vec2> asides =
        rising_lines::SpreadLines(lines, HudParts(), engine::Screen::Get().bounds());
    // Results are matched to lines by index, so _risingLines must not change between building the
    // list and this loop.
    for (size_t index = 0; index < asides.size(); ++index) {
        _risingLines[index]->StandAside(asides[index]);
    }
}

void BonusManager::AddFlyingValueText(std::string_view libraryItemId, int value, Point position, int idx) {
    AddFlyingValueText(Library::instance().getItemById(libraryItemId), value, position, idx);
}

void BonusManager::addFlyingValueTextFromSprite(std::string_view libraryItemId, int value,
                                                const DisplayObject& target) {
    AddFlyingValueText(libraryItemId, value, FieldToGui(target), 0);
}

Point BonusManager::FieldToGui(const DisplayObject& sprite) {
    // Uses the sprite's own global point on the plane z = 0, whereas the overload for field
    // objects starts from the centre of the object.
    const Point world = sprite.globalPoint();
    return WorldToGui({world.x, world.y, 0.0f});
}

Point BonusManager::FieldToGui(const GameFieldObject& object) {
    return WorldToGui(IsoMath::ObjectCenterWorld(object));
}

engine::Rect BonusManager::RectTransformToScreenSpace(engine::Node& element) {
    return engine::Widget::Of(element).ScreenRect();
}

BonusObject& BonusManager::TakeIcon(std::string_view itemId, int cnt, bool flyingText, BonusTargetType type) {
    // Every icon comes through here, which is why the completion callbacks can use the cache
    // without checking it.
    if (!_cache) {
        throw std::logic_error("Cache is null");
    }
    BonusObject& icon = _cache->GetFromCache();
    icon.Initialize(itemId, cnt, flyingText, type);
    return icon;
}

BonusObject& BonusManager::CreateBonusObject(std::string_view itemId, int cnt, bool flyingText) {
    BonusObject& icon = TakeIcon(itemId, cnt, flyingText, BonusTargetType::Auto);
    SetBonusTargetPoint(icon);
    return icon;
}

void BonusManager::SetBonusTargetPoint(BonusObject& bonus) {
    UserInterface& ui = UserInterface::Instance();
    const BonusTargetType type = bonus.TargetType;
    // Collection icons are handed to the tray, which steers them itself, so no TargetObject is
    // chosen here.
    if (type == BonusTargetType::Collection) {
        ui.GetCommonHud().GetCollectionTray().AddElement(bonus);
        return;
    }
    // A window on top comes first, so a reward given inside it lands there if it has a place for
    // that kind. Otherwise the HUD on display decides: the friend's during a visit, else the home
    // HUD with the inventory button as the fallback.
    bonus.TargetObject = TargetOn(WindowsManager::Instance().WindowOnTop(), type);
    if (bonus.TargetObject) {
        return;
    }
    if (GameController::Current().isVisitingFriend()) {
        bonus.TargetObject = TargetOn(&ui.GetFriendHud(), type);
        if (!bonus.TargetObject) {
            WarnOfMissingTarget(type, "FriendHud");
        }
        return;
    }
    bonus.TargetObject = TheHomeHud().GetTargetTransform(type);
    if (!bonus.TargetObject) {
        WarnOfMissingTarget(type, "HomeHud");
        bonus.TargetObject = TheHomeHud().InventoryButton;
    }
}

void BonusManager::AddFlyingBonus(BonusObject& bonus, Point point) {
    AddFlyingResource(bonus, point);
    // Must follow AddFlyingResource, which installs the plain completion; this replaces it with
    // the one that also settles the amount with the controller.
    bonus.OnFlyComplete = {this, &BonusManager::CompleteBonusFly};
}

void BonusManager::AddFlyingResource(BonusObject& bonus, Point point) {
    PutOnBonusesLayer(bonus.node(), {point.x, point.y});
    bonus.OnFlyComplete = {this, &BonusManager::CompleteResourceFly};
    _bonuses.emplace_back(bonus);
}

void BonusManager::CompleteBonusFly(BonusObject& bonus) {
    GameController& controller = GameController::Current();
    controller.finishModify(bonus.ItemId, bonus.Value);
    controller.onBonusFlyComplete(bonus.ItemId, bonus.Value);
    // The effect takes its place from the icon, so it has to be put down before
    // CompleteResourceFly returns the icon to the cache for reuse.
    PutOnBonusesLayer(EffectFactory::Instance().BonusAddedCanvasEffect().node(),
                      bonus.node().worldPosition());
    CompleteResourceFly(bonus);
}

void BonusManager::CompleteResourceFly(BonusObject& bonus) {
    // The icon leaves the list before it goes back to the cache, so that OnFrame does not drive a
    // pooled icon and hasBonuses turns false after the last landing.
    std::erase(_bonuses, &bonus);
    _cache->ReturnToCache(bonus);
}

} // namespace brumvale
