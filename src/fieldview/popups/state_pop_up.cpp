/*
 * Builds a bubble from display parts under a Body and a Face group and drives its animations by
 * triggers. The constructor stacks background, middle picture and stroke, then takes a highlight
 * effect and adds the animator that Trigger later looks up. Positions are given from the bubble's
 * origin, and AddPart shifts them to the tail tip, where Body stands. The highlight is finished
 * once, through kill or the destructor.
 */
#include "fieldview/popups/state_pop_up.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/icons/asset_icon_library_item.h"
#include "content/player/player.h"
#include "content/player/player_list.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/on_screen_motion.h"
#include "foundation/core/game.h"
#include "foundation/display/symbols.h"
#include "foundation/icons/avatar_loader.h"
#include "foundation/icons/sprites_list.h"

namespace brumvale {
namespace {

using engine::Vec2;

// Display coordinates, from the bubble's origin.
constexpr Vec2 kMiddle{StatePopUp::OFFSET_X, StatePopUp::OFFSET_Y};
/// The bubble grows and turns about the tip of its tail.
constexpr Vec2 kTailTip{StatePopUp::OFFSET_X, StatePopUp::OFFSET_Y + 35};
constexpr Vec2 kAvatarPosition{-22.5f, -29.5f};
constexpr Vec2 kProductPosition{-21, -28};

constexpr double kIconScale = 0.8;
constexpr double kAvatarScale = 0.65;
constexpr double kAvatarSide = 50;
constexpr double kProductSide = 38;

DisplayObjectPtr Showing(const engine::SpritePtr& sprite) {
    const auto picture = std::make_shared<DisplayObject>();
    picture->setSprite(sprite);
    return picture;
}

// The names given to the groups make up kFacePath, so they have to change together with it.
FSpritePtr AddGroup(FSprite& parent, std::string name) {
    const auto group = std::make_shared<FSprite>();
    group->setName(std::move(name));
    return parent.addChild(group);
}

} // namespace

// Only one picture goes in the middle: a friend's face wins over a product, and a product over the
// icon. The icon number is kept for icon() even when its picture is not shown. The unnamed flag
// has no effect.
StatePopUp::StatePopUp(int icon, int bg, bool, std::string_view product, std::string_view playerUid,
                       bool stroke)
    : _icon(icon), _background(bg), _product(product), _playerUid(playerUid) {
    const FSpritePtr body = AddGroup(*this, "Body");
    body->setX(kTailTip.x);
    body->setY(kTailTip.y);
    _face = AddGroup(*body, "Face");

    if (bg != BG_NONE) {
        AddPart(getBackgroundSprite(bg), kMiddle);
    }
    if (!_playerUid.empty()) {
        AddAvatar();
    } else if (!_product.empty()) {
        AddProduct();
    } else if (icon != ICON_NONE) {
        AddPart(getIconSprite(icon), kMiddle, icon == ICON_WAREHOUSE ? 1 : kIconScale);
    }
    if (stroke) {
        AddPart(std::make_shared<GUI_Info_Stroke>(), kMiddle);
    }

    EffectFactory& effects = EffectFactory::Instance();
    _hilightEffect = effects.StatePopupHilight();
    _hilightEffect->node().SetParent(&_face->node());
    // Gives (0, 35), since y runs down in display coordinates and up in the node's.
    _hilightEffect->node().SetLocalPosition((kMiddle - kTailTip) * Vec2(1, -1));
    node().Add<engine::Animator>(effects.StatePopup);
    node().Add<HoveringMarker>(body->node());
}

StatePopUp::~StatePopUp() {
    ReturnHighlight();
}

DisplayObjectPtr StatePopUp::getBackgroundSprite(int bg) {
    switch (bg) {
    case BG_YELLOW:
        return std::make_shared<GUI_Info_Icon_Yellow>();
    case BG_RED:
        return std::make_shared<GUI_Info_Icon_Red>();
    case BG_BLUE:
        return std::make_shared<GUI_Info_Icon_Blue>();
    case BG_BROWN:
        return std::make_shared<GUI_Info_Icon_Brown>();
    default:
        engine::LogError("Unknown state background");
        return nullptr;
    }
}

// ICON_REFILL has no case here, so a bubble with that icon needs a product or a friend to show
// anything in its middle.
DisplayObjectPtr StatePopUp::getIconSprite(int icon) {
    switch (icon) {
    case ICON_COLLECT:
        return std::make_shared<GUI_Info_Icon_Collect>();
    case ICON_DIG:
        return std::make_shared<GUI_Info_Icon_Dig>();
    case ICON_ENERGY:
        return std::make_shared<GUI_Info_Icon_Energy>();
    case ICON_FUEL:
        return std::make_shared<GUI_Info_Icon_Fuel>();
    case ICON_IDLE:
        return std::make_shared<GUI_Info_Icon_Idle>();
    case ICON_LOAD:
        return std::make_shared<GUI_Info_Icon_Load>();
    case ICON_OPEN:
        return std::make_shared<GUI_Info_Icon_Open>();
    case ICON_PEOPLES:
        return std::make_shared<GUI_Info_Icon_Peoples>();
    case ICON_ROAD:
        return std::make_shared<GUI_Info_Icon_Road>();
    case ICON_UPGRADE:
        return std::make_shared<GUI_Info_Icon_Upgrade>();
    case ICON_EXCLAMATION_MARK:
        return std::make_shared<GUI_Info_Icon_Exclamation>();
    case ICON_PERCENTS:
        return std::make_shared<GUI_Info_Icon_Percent>();
    case ICON_CAR:
        return std::make_shared<GUI_Info_Icon_Car>();
    case ICON_WAREHOUSE:
        return std::make_shared<GUI_Icon_Warehouse_Small>();
    case ICON_COMPLETE:
        return Showing(SpritesList::Instance().Check);
    case ICON_DAILYBONUS:
        return Showing(SpritesList::Instance().Gift);
    default:
        engine::LogError("Unknown state icon");
        return nullptr;
    }
}

// Skips null, which the sprite functions return for an unknown number; the bubble then lacks that
// part.
void StatePopUp::AddPart(const DisplayObjectPtr& part, Vec2 position, double scale) {
    if (part) {
        _face->addChild(part);
        part->setX(position.x - kTailTip.x);
        part->setY(position.y - kTailTip.y);
        part->setScaleX(scale);
        part->setScaleY(scale);
    }
}

// Picks one of three ways: a PlayerVirtual gets the neighbour's portrait, a friend who is unknown
// or has no picture address gets the townsperson's face, and the rest get a loaded picture. A null
// player stays null through the cast and so ends in the second way.
void StatePopUp::AddAvatar() {
    const PlayerPtr player =
        PlayerList::instance() ? PlayerList::instance()->getPlayerById(_playerUid) : nullptr;
    if (dynamic_cast<const PlayerVirtual*>(player.get())) {
        AddNeighbourPortrait();
        return;
    }
    const std::string url = player ? player->avatarURL().value_or("") : "";
    if (url.empty()) {
        AddFaceWithoutPicture();
        return;
    }
    const auto avatar = std::make_shared<AvatarLoader>(url, nullptr, true, kAvatarSide, kAvatarSide);
    AddPart(avatar, kAvatarPosition, kAvatarScale);
    // Hung under the avatar's own node, so that it moves and scales with the picture. OnLoad is
    // set before load starts, so no picture can arrive ahead of it.
    auto& mask = avatar->node().AddChild("Mask").Add<engine::SpriteMask>(SpritesList::Instance().RedCircle);
    avatar->OnLoad = {&mask, [&mask](Bitmap& picture) {
                          if (picture.render()) {
                              picture.render()->SetMask(&mask);
                          }
                      }};
    avatar->load();
}

void StatePopUp::AddNeighbourPortrait() {
    // The neighbour lives in the game, and so does her portrait.
    const engine::SpritePtr portrait = SpritesList::Instance().GetNpcSprite("neighbor");
    // The width is a divisor below, so it must be above zero. A friend's picture is 50 * 0.65 =
    // 32.5 wide; a portrait 130 wide is scaled by 0.25 to match it.
    if (portrait && portrait->width() > 0) {
        AddPart(Showing(portrait), kMiddle, kAvatarSide * kAvatarScale / portrait->width());
    }
}

void StatePopUp::AddFaceWithoutPicture() {
    // A friend without a picture of their own is still told from any other bubble, by a townsperson's face.
    if (const LibraryItemPtr people = Library::instance().getItemById(GameConstants::RESOURCE_PEOPLE);
        people && !people->url.empty()) {
        AddPart(std::make_shared<AssetIconLibraryItem>(people, false, kProductSide, kProductSide),
                kProductPosition);
    }
}

// An unknown id or an item without a url adds nothing, and the icon does not step in, as the
// constructor has already chosen the product.
void StatePopUp::AddProduct() {
    if (const LibraryItemPtr item = Library::instance().getItemById(_product); item && !item->url.empty()) {
        AddPart(std::make_shared<AssetIconLibraryItem>(item, false, kProductSide, kProductSide),
                kProductPosition);
    }
}

// Switches the animator on before the trigger, so it may be left disabled in between.
void StatePopUp::Trigger(const char* trigger) {
    if (auto* animator = node().Get<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->SetTrigger(trigger);
    }
}

void StatePopUp::setVisible(bool visible) {
    FSprite::setVisible(visible);
    Trigger("Show");
}

// Any other material is dropped without notice, as is every one while there is no materials
// manager.
void StatePopUp::SetMaterial(const engine::MaterialPtr& material) {
    const auto materials = Game::Facade::GetMaterialsManager();
    if (materials && material == materials->FieldPopupMaterial()) {
        FSprite::SetMaterial(material);
    }
}

// The state is settled in this same call, without waiting for the animation to end. The parameter
// has no effect.
void StatePopUp::animationUnfolding(bool) {
    Trigger("Flip");
    onComplete();
}

void StatePopUp::onComplete() {
    _fliped = !_fliped;
    _progress = 1;
}

// A flipped bubble is flipped once more, which turns _fliped back to false; an unflipped one only
// has its progress filled.
void StatePopUp::restore() {
    if (_progress < 1) {
        _progress = 1;
    }
    if (_fliped) {
        animationFlip();
    }
}

void StatePopUp::kill() {
    // Comes first because the effect's node hangs under the face that is about to go.
    ReturnHighlight();
    if (const FSpritePtr face = std::move(_face)) {
        face->removeFromParent();
    }
    // Last, since the parent may hold the last reference to this bubble.
    removeFromParent();
}

void StatePopUp::ReturnHighlight() {
    // Cleared before Finish is called, so the destructor finds nothing left to finish after a
    // kill.
    if (const auto highlight = std::exchange(_hilightEffect, nullptr)) {
        highlight->Finish();
    }
}

} // namespace brumvale
