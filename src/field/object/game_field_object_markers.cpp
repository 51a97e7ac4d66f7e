/*
 * Hangs temporary things on an object: state bubbles, a rent's coin, the mission marker, arrows,
 * an outline and a vehicle. Bubble, coin and marker depend on each other: setStatePopUp replaces
 * the first two and then decides whether the marker may show, while SetMissionPopup makes the same
 * choice from the marker's side. An ordinary bubble hides the marker, a refill bubble yields to
 * it, and the coin is shown together with it. Coin, arrows and marker are borrowed, so they must
 * go back to their owners before the object's node is destroyed.
 */
#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "engine/animation/animator.h"
#include "field/field_links.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "fieldview/construction/construction_controller.h"
#include "fieldview/construction/construction_site_sprite.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/on_screen_motion.h"
#include "fieldview/objects/visual_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/display/bitmap.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/display/outline_2d.h"
#include "foundation/loading/assets_manager_new.h"

namespace brumvale {
namespace {

/// The bubble hangs right of the middle of the object's box, and above it.
constexpr double kWidthsToBubble = 1.4;
constexpr double kBubbleLift = 30;
/// From the middle of a rent's coin to the tip of the mission marker's tail, at the markers' own size: the
/// coin's radius and a little room, so that the tail stands clear of the coin.
constexpr float kAboveTheCoin = 30.0f;

void Trigger(const engine::Node& node, const char* trigger) {
    if (auto* animator = node.Get<engine::Animator>()) {
        animator->SetTrigger(trigger);
    }
}

} // namespace

void GameFieldObject::setStatePopUp(int icon, int bg, bool filler, std::string_view product, bool animation,
                                    std::string_view playerUid, bool stroke) {
    // A friend's help keeps its bubble, which shows who helped.
    const bool smallCoin = icon == StatePopUp::ICON_COLLECT && product.empty() && playerUid.empty() &&
                           VantrelGlobals::FIELD_COINBONUS_MINIMIZED;
    // Filler, animation and stroke are not compared, so a call that differs only in those keeps
    // the present bubble. The small coin leaves _statePopUp null, so asking for it again always
    // goes on.
    if (_statePopUp && _statePopUp->icon() == icon && _statePopUp->Background() == bg &&
        _statePopUp->product() == product && _statePopUp->playerUid() == playerUid) {
        return;
    }
    if (const auto old = std::move(_statePopUp)) {
        old->kill();
    }
    // Handed out anew, so that it pops up again.
    ReturnEffect(_coinCollectPopup);
    if (smallCoin) {
        ShowCoinPopup();
    }
    // Comes after the coin has been returned or placed, because the marker's height depends on it.
    PlaceMissionMarker();
    if (icon != StatePopUp::ICON_NONE && !smallCoin) {
        _statePopUp = std::make_shared<StatePopUp>(icon, bg, filler, product, playerUid, stroke);
        updateStatePopupPosition();
        addChild(_statePopUp);
        if (animation) {
            _statePopUp->animationUnfolding();
        }
        if (_missionPopUp) {
            _missionPopUp->SetActive(false);
        }
    }
    // Brings back a hidden marker once no bubble is left, which includes the small coin. For a
    // refill the lines above have just hidden it, so it is switched on again and the new bubble's
    // node is hidden instead. A marker that is already active is not triggered again.
    if (_missionPopUp && !_missionPopUp->activeSelf() && (!_statePopUp || icon == StatePopUp::ICON_REFILL)) {
        _missionPopUp->SetActive(true);
        Trigger(*_missionPopUp, "Show");
        if (_statePopUp) {
            _statePopUp->node().SetActive(false);
        }
    }
}

void GameFieldObject::ShowCoinPopup() {
    _coinCollectPopup = EffectFactory::Instance().CoinCollectPopup();
    engine::Node& coin = _coinCollectPopup->node();
    // The coin is pooled, so its input bridges are pointed at this object each time it is
    // borrowed.
    for (InputEventBridge* bridge : coin.GetAllBelow<InputEventBridge>()) {
        bridge->setDispObj(this);
    }
    coin.SetParent(&node());
    // Counted from the object, which has not been moved to its cell yet when it is being loaded.
    coin.SetLocalPosition(LocalCenter() + engine::Vec3(0, _boundingRect.height / 2, 0));
}

engine::Vec3 GameFieldObject::LocalCenter() const {
    return IsoMath::ToWorld(IsoMath::ObjectCenterLocalIso(*this));
}

void GameFieldObject::statePopUpRestore() {
    if (_statePopUp) {
        _statePopUp->restore();
    }
}

void GameFieldObject::updateStatePopupPosition() {
    if (_statePopUp) {
        const Point anchor = getObjectStateIconPoint();
        _statePopUp->setX(anchor.x);
        _statePopUp->setY(anchor.y);
    }
}

Point GameFieldObject::getObjectStateIconPoint() const {
    // For a box with left -70, top -100, width 140 and height 120, this gives x = -70 + 100 = 30
    // and y = -100 + 60 - 30 = -70.
    return {_boundingRect.left() + _boundingRect.width / kWidthsToBubble,
            _boundingRect.top() + _boundingRect.height / 2 - kBubbleLift};
}

void GameFieldObject::PlaceMissionMarker() {
    if (!_missionPopUp) {
        return;
    }
    // As high as the state bubbles, which it takes turns with, but over the middle, as it stands for the
    // building as a whole; and above the coin of a rent, which it is shown with. Both grow as the camera
    // zooms out, so the marker then stands on the coin's middle, lifted at its own size.
    float height = static_cast<float>(-getObjectStateIconPoint().y);
    float lift = 0.0f;
    if (_coinCollectPopup) {
        const float coin = _coinCollectPopup->node().localPosition().y;
        // With bubbles at height 70, a coin at 50 needs 80, so the marker goes to 50 with a lift
        // of 30. A coin at 30 needs only 60, so the marker stays at 70 without a lift.
        if (coin + kAboveTheCoin > height) {
            height = coin;
            lift = kAboveTheCoin;
        }
    }
    _missionPopUp->SetLocalPosition(
        {static_cast<float>(_boundingRect.left() + _boundingRect.width / 2), height, 0.0f});
    if (auto* hovering = _missionPopUp->Get<HoveringMarker>()) {
        // Set even when it is 0, so that the lift for an earlier coin does not remain.
        hovering->SetLift(lift);
    }
}

void GameFieldObject::SetMissionPopup(const std::shared_ptr<Mission>& mission,
                                      std::string_view actionObjectId) {
    const LibraryItemPtr item = Library::instance().getItemById(actionObjectId);
    if (!item) {
        // An unknown item still gets a marker, only without a picture of its own.
        SetMissionPopup(mission, nullptr, true);
        return;
    }
    // Loading must not keep the mission alive. If it is gone when the picture arrives, lock()
    // gives null and the call removes the marker instead.
    const auto show = [this, weakMission = std::weak_ptr(mission)](const engine::SpritePtr& icon) {
        SetMissionPopup(weakMission.lock(), icon, true);
    };
    AssetsManagerNew::Instance().LoadSprite("content/" + item->url, {this, show});
}

void GameFieldObject::SetMissionPopup(const std::shared_ptr<Mission>& mission, engine::SpritePtr iconSprite,
                                      bool visible) {
    const auto missions = FieldLinks::Get().missions;
    if (!mission || !missions) {
        RemoveMissionPopup();
        statePopUpRestore();
        return;
    }
    // Mission and icon are used only when a marker is taken; later calls reuse the one that is
    // held and deal with its visibility.
    if (!_missionPopUp) {
        _missionPopUp = missions->TakeMarker(mission, std::move(iconSprite));
        _missionPopUp->SetParent(&node());
        PlaceMissionMarker();
    }
    // The marker is kept but hidden, so setStatePopUp can show it when the bubble goes.
    if (_statePopUp && _statePopUp->icon() != StatePopUp::ICON_REFILL) {
        _missionPopUp->SetActive(false);
        return;
    }
    _missionPopUp->SetActive(visible);
    if (_statePopUp) {
        // Only a refill bubble gets this far, and it is removed. With `visible` true the marker is
        // already active, so setStatePopUp does not trigger it as well.
        setStatePopUp(StatePopUp::ICON_NONE);
    }
    if (node().activeSelf()) {
        Trigger(*_missionPopUp, "Show");
    }
}

void GameFieldObject::RemoveMissionPopup() {
    // Empties the handle before the marker is returned, so nothing here can use it afterwards.
    const auto marker = std::exchange(_missionPopUp, nullptr);
    if (const auto missions = marker ? FieldLinks::Get().missions : nullptr) {
        missions->ReturnMarker(*marker);
    }
}

bool GameFieldObject::HasMissionPopup() const {
    return _missionPopUp && _missionPopUp->activeSelf();
}

void GameFieldObject::ShowMissionPopupWarning() {
    if (const auto missions = _missionPopUp ? FieldLinks::Get().missions : nullptr) {
        Trigger(*_missionPopUp, "Warning");
        missions->RefreshMarker(*_missionPopUp);
    }
}

void GameFieldObject::ShowInHandArrows(bool on) {
    // Asking for the present state does nothing, so a second call with true borrows no second set
    // of arrows.
    if (on == static_cast<bool>(_inHandArrows)) {
        return;
    }
    if (!on) {
        ReturnEffect(_inHandArrows);
        return;
    }
    _inHandArrows = EffectFactory::Instance().InHandArrows();
    engine::Node& arrows = _inHandArrows->node();
    arrows.SetParent(&node());
    arrows.SetLocalPosition(LocalCenter());
    Trigger(arrows, "Show");
}

void GameFieldObject::setOutline(std::string_view key) {
    _outlineKey = key;
    // _bitmap must exist here, whereas the animated picture and the construction site are
    // optional.
    _bitmap->node().GetOrAdd<Outline2D>().ChangeMainColor(_outlineKey);
    if (_visualObject) {
        _visualObject->SetOutline(_outlineKey);
    }
    if (_constructionController) {
        _constructionController->Sprite()->setFilter(_outlineKey);
    }
}

void GameFieldObject::killOutline() {
    _outlineKey.clear();
    // Uses Get, not GetOrAdd, so that no tint is added merely to be removed.
    if (auto* tint = _bitmap->node().Get<Outline2D>()) {
        tint->Kill();
    }
    if (_visualObject) {
        _visualObject->SetOutline({});
    }
    if (_constructionController) {
        _constructionController->Sprite()->setFilter(CLEAR_FILTERS);
    }
}

void GameFieldObject::AddAttachedVehicleSprite(const FieldVehicleSpritePtr& sprite) {
    const engine::Vec3 center = LocalCenter();
    sprite->setX(center.x);
    // World y grows upwards and display y downwards, hence the sign.
    sprite->setY(-center.y);
    if (sprite->parent() != this) {
        addChild(sprite);
    }
    // Called on every attachment, even if the sprite was already a child, and after its position
    // is set.
    sprite->OnAddedToRoad();
}

void GameFieldObject::ReturnEffect(engine::Handle<EffectFactoryItem>& effect) {
    // The handle is cleared in any case, but the effect goes back only while a factory exists.
    if (const auto held = std::exchange(effect, nullptr); held && EffectFactory::Existing()) {
        EffectFactory::Existing()->ReturnToCache(*held);
    }
}

void GameFieldObject::ReturnPooledChildren() {
    // The marker goes back to the missions and the bubble is killed before the loop, which deals
    // with factory effects alone.
    RemoveMissionPopup();
    if (const auto bubble = std::move(_statePopUp)) {
        bubble->kill();
    }
    // Dropping the handles loses nothing: these effects are direct children of the node, so the
    // loop finds them, along with a grow effect, for which no handle is kept.
    _coinCollectPopup = _inHandArrows = _productionEffect = nullptr;
    // Walks a copy, since returning an effect can take it out of the list of children.
    for (const engine::Node* child : node().children().Copy()) {
        engine::Handle<EffectFactoryItem> effect = child->Get<EffectFactoryItem>();
        ReturnEffect(effect);
    }
}

} // namespace brumvale
