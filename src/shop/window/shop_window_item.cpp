#include "shop/window/shop_window_item.h"

#include "content/catalogue/field_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/player/player_self.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/widgets/line_layout.h"
#include "field/geometry/iso_math.h"
#include "foundation/time/time_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "shop/window/shop_icons_offsets.h"
#include "ui/kit/kit.h"
#include "windows/level_up/level_up_handler.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr Vec2 kStageSize{156.0f, 168.0f};
/// The part of the stage that a picture may fill.
constexpr Vec2 kPictureRoom{142.0f, 140.0f};
constexpr float kMostFieldEnlargement = 2.0f;
constexpr float kMostIconEnlargement = 1.25f;
constexpr float kFooterHeight = 50.0f;
constexpr int kWaterBackFrame = 2;
constexpr engine::Color kLockedTint = engine::Color::Hex(0xD2CCC0);

// Places in the scene, which is in field pixels around the middle of the ground.
constexpr float kGroundHeight = 72.0f;
constexpr float kGroundY = -kGroundHeight / 2;
constexpr float kFloorLift = 6.0f;
constexpr float kVehicleY = kGroundY + 100.0f - 0.3f * kGroundHeight;
constexpr Vec2 kBuildingPlate{-10.0f, -55.0f};
constexpr float kPlateDropPerCell = 20.0f;
constexpr Vec2 kVehiclePlate{15.0f, -60.0f};
constexpr Vec2 kGoodsPlate{-15.0f, -60.0f};

kit::Element Standing(std::string_view picture) {
    const kit::Element element = kit::Picture(picture);
    element.widget().SetPivot(engine::anchor::kBottom);
    return element;
}

/// A small count in a corner of the stage.
kit::Element Chip(Vec2 corner, const auto&... parts) {
    constexpr float kInset = 4.0f;
    return kit::Row(parts...)
        .Frame(skin::kDarkPlate)
        .Pad({10, 0})
        .Gap(3)
        .Height(32)
        .Pin(corner, (Vec2(0.5f) - corner) * 2.0f * kInset);
}

kit::Element Plate(skin::Tone tone, const auto&... parts) {
    return kit::Row(parts...)
        .template With<engine::Image>(skin::Find(skin::Shape::Button, tone))
        .Pad({7, 2, 7, 8})
        .Gap(4)
        .Fill();
}

kit::Element Tile(engine::Node& node, std::string_view frame) {
    return kit::Element(node).With<engine::Column>(4.0f).Frame(frame).Size(ShopWindowItem::kSize.x,
                                                                           ShopWindowItem::kSize.y);
}

bool IsMissionLocked(const LibraryItemShopData& shop) {
    const std::string mission = shop.hiddenBeforeMissionComplete.value_or("");
    return !mission.empty() && !MissionManager::Current().isMissionCompleted(mission);
}

} // namespace

void ShopWindowItem::Build() {
    using namespace kit;
    using namespace engine::anim;
    skin::Font titleFont = skin::Plain(20, skin::kDarkInk);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = 1.1f;
    Tile(node(), skin::kCard)
        .Pad({11, 8, 11, 14})
        .OnClick({this, &ShopWindowItem::OnClick})
        .Into(_button)
        .Add(Text({}, titleFont).Height(50).Into(_titleText), BuildStage(), BuildFooter(),
             NewTag().Named("TextNew").Into(_textNew).Hidden());
    Animate(node(), {State("Chosen", Scale({{0, 1}, {0.08f, 1.035f}, {0.2f, 1}})).When("Selected", true),
                     State("Plain").When("Selected", false)});
}

kit::Element ShopWindowItem::BuildStage() {
    using namespace kit;
    const Element picture =
        Element::Create("Image").With<engine::Image>().With<ShopAssetIcon>().Into(_assetIcon);
    _assetIcon->Shown.Add({this, &ShopWindowItem::FitScene});
    const Element ground = Standing("shop/ground").Named("Ground").Into(_ground);
    ground.widget().SetOffset({0.0f, kGroundY});
    const Element scene = Element::Create("Scene").Into(_scene).Add(
        Standing("shop/glow").Named("Plate").Into(_objectBackground), ground, picture);
    const skin::Font chipFont = skin::Outlined(17);

    const Element stage = Element::Create("Stage").Size(kStageSize.x, kStageSize.y).PassPointer();
    stage.widget().SetClips(true);
    return stage.Add(
        Element::Create("Land").Frame("shop/land").Fill().Into(_objectBackgroundBig),
        Element::Create("Water").Frame("shop/water").Fill().Into(_objectBackgroundBigWater), scene,
        Chip(anchor::kBottomLeft, Icon("icons/warehouse_space", 22), Text({}, chipFont).Into(_inventoryText))
            .Named("Held")
            .Into(_inventoryBlock),
        Chip(anchor::kBottomRight, Text({}, chipFont).Into(_limitText)).Named("Limit").Into(_limitBlock),
        Chip(anchor::kTopRight, Icon("", 22).Into(_containsIcon), Text({}, chipFont).Into(_containsText))
            .Named("Contains")
            .Into(_containsBlock)
            .Hidden());
}

kit::Element ShopWindowItem::BuildFooter() {
    using namespace kit;
    skin::Font conditionFont = skin::FontOn(Tone::Disabled, 17);
    conditionFont.style.wrap = true;
    conditionFont.style.lineHeight = 1.0f;
    return Element::Create("Footer")
        .Height(kFooterHeight)
        .Add(PriceRow({}, 36).Gap(8).Frame(skin::kWell).Fill({0, 3}).Into(_priceSprite),
             Plate(Tone::Info, Text({}, skin::FontOn(Tone::Info, 21)).Into(_actionText))
                 .Named("Action")
                 .Into(_actionBlock),
             Plate(Tone::Disabled, Icon(skin::kLock, 24), Text({}, conditionFont).Into(_conditionText))
                 .Named("Condition")
                 .Into(_conditionBlock));
}

void ShopWindowItem::Initialize(const LibraryItemPtr& libraryItem) {
    if (!libraryItem) {
        throw std::invalid_argument("A shop card needs an item");
    }
    Bind(libraryItem, libraryItem->shopData && libraryItem->shopData->hasPrice);
}

void ShopWindowItem::Initialize(const InventoryItem& inventoryItem) {
    if (const LibraryItemPtr item = Library::instance().getItemById(inventoryItem.libraryItemId)) {
        Bind(item, true);
    }
}

void ShopWindowItem::Bind(const LibraryItemPtr& item, bool clickable) {
    _libraryItem = item;
    _iconInitialized = false;
    _isBooster = BoostManager::checkItemIsBooster(item->id);
    _button->SetInteractable(clickable);
    node().SetName(item->id);
    SetTitle(item->title);
    Refresh();
    InitializeIcon();
}

void ShopWindowItem::Refresh() {
    if (!_libraryItem) {
        return;
    }
    // What is stored in the warehouse need not be on sale at all.
    static const LibraryItemShopData kNotOnSale;
    const LibraryItemShopData& shop = _libraryItem->shopData ? *_libraryItem->shopData : kNotOnSale;
    const GameController& game = GameController::Current();

    const int held = game.getResourceValueInInventory(_libraryItem->id);
    SetInventoryBlockEnabled(held > 0 || _isBooster || shop.tabMisc > 0);
    SetInventoryText(std::to_string(held));
    SetLimitBlockEnabled(Limit() > 0);
    SetLimitText(fmt::format("{}/{}", Quantity(), Limit()));

    const bool levelLocked = game.playerSelf().level < shop.minLevel;
    const bool locked = levelLocked || IsMissionLocked(shop);
    const bool usable = !locked && game.CanUseItem(_libraryItem);
    const bool onSale = !locked && !usable && game.CanBuyItem(_libraryItem);
    SetConditionBlockEnabled(locked);
    SetActionBlockEnabled(usable);
    SetPriceBlockEnabled(onSale);
    if (locked) {
        SetConditionText(levelLocked ? FillText(VantrelTexts::TXT_SHOP_MIN_LEVEL, shop.minLevel)
                                     : VantrelTexts::TXT_SHOP_QUEST_REQUIRED);
    } else if (usable) {
        SetActionText(VantrelTexts::TXT_BTN_USE);
    } else if (onSale) {
        InitializePrice();
    }

    RefreshNewMark();
    _textNew->SetText(VantrelTexts::TXT_SHOP_NEW_MARK);
    _textNew->node().SetActive(LevelUpHandler::Instance().CheckItemNew(_libraryItem->id));
}

void ShopWindowItem::RefreshNewMark() {
    const auto& shop = _libraryItem->shopData;
    const bool isNew = shop && TimeManager::Instance().UnixTimeRound() < shop->newTill;
    if (_newMark) {
        _newMark->node().SetActive(isNew);
    } else if (isNew) {
        kit::NewTag(VantrelTexts::TXT_SHOP_NEW_MARK).Into(_newMark).Under(node());
    }
}

void ShopWindowItem::InitializePrice() {
    _priceSprite->Initialize(_libraryItem->shopData ? _libraryItem->shopData->price : PriceList{});
}

void ShopWindowItem::InitializeIcon() {
    if (!std::exchange(_iconInitialized, true)) {
        _standingPoint = ArrangeScenery();
    }
    const ShopIconsOffsets::Offset* row = ShopIconsOffsets::Instance().GetOffsetForId(_libraryItem->id);
    _correction = row ? row->offset : Vec2(0.0f);
    _assetIcon->SetOffset(_standingPoint + _correction);
    _assetIcon->SetScale(row ? row->scale : Vec2(1.0f));
    // Or the picture of the item before would stay until this one has arrived.
    _scene->SetActive(false);
    _assetIcon->Load(_libraryItem);
}

Vec2 ShopWindowItem::ArrangeScenery() {
    const LibraryItemFieldData* field = _libraryItem->fieldData.get();
    const bool vehicle = !field && _libraryItem->carData;
    const bool onWater = (field || vehicle) && _libraryItem->fieldBackFrame() == kWaterBackFrame;
    const bool small = field && (field->sizeX <= 2 || field->sizeY <= 2);
    _objectBackgroundBigWater->SetActive(onWater);
    _objectBackgroundBig->SetActive(!onWater);
    _ground->SetActive(!onWater && small);
    _objectBackground->node().SetActive(!onWater && !small);

    engine::Widget& plate = _objectBackground->widget();
    if (!field) {
        plate.SetOffset(vehicle ? kVehiclePlate : kGoodsPlate);
        return {0.0f, vehicle ? kVehicleY : kGroundY};
    }
    const bool medium = field->sizeX == 3 || field->sizeY == 3;
    plate.SetOffset(medium ? kBuildingPlate
                           : Vec2(kBuildingPlate.x, -kPlateDropPerCell * static_cast<float>(field->sizeY)));
    const float floorHeight = IsoMath::GetFloorBounds(Vec2(field->sizeX, field->sizeY)).height();
    return {0.0f, kGroundY + kFloorLift + (kGroundHeight - floorHeight) / 2};
}

void ShopWindowItem::FitScene() {
    auto& image = *_assetIcon->node().Get<engine::Image>();
    const engine::Sprite& sprite = *image.sprite();
    const engine::Rect drawn = sprite.trimmedBounds();
    if (drawn.empty()) {
        return;
    }
    const float most = _libraryItem->showFieldBackInShop() ? kMostFieldEnlargement : kMostIconEnlargement;
    const float scale = std::min({kPictureRoom.x / drawn.width(), kPictureRoom.y / drawn.height(), most});
    const Vec2 middle = drawn.center() + (sprite.pivot() - image.widget().pivot()) * sprite.size() +
                        image.widget().offset() - _correction;
    // What is low stands on the lawn, rather than floating in the middle of the sky.
    const float drop = (kPictureRoom.y - drawn.height() * scale) / 4;
    _scene->SetActive(true);
    _scene->SetLocalScale(scale);
    engine::Widget::Of(*_scene).SetOffset(-middle * scale - Vec2(0.0f, drop));
}

void ShopWindowItem::SetSelected(bool selected) {
    _selected = selected;
    node().Get<engine::Animator>()->SetBool("Selected", selected);
    ShowFrame();
}

void ShopWindowItem::ShowFrame() {
    const bool locked = _conditionBlock->activeSelf();
    kit::Element(node()).Frame(_selected ? "shop/card_chosen" : locked ? skin::kCardLocked : skin::kCard);
    engine::Widget::Of(*_scene->parent()).SetEmphasis({.tint = locked ? kLockedTint : skin::kWhite});
}

void ShopWindowItem::OnSelect() {
    _textNew->node().SetActive(false);
    LevelUpHandler::Instance().OnShopItemSelected(_libraryItem->id);
}

int ShopWindowItem::Quantity() const {
    return GameController::Current().getResourceValueTotalWithChilds(_libraryItem->id, false);
}

int ShopWindowItem::Limit() const {
    return _libraryItem->limit();
}

void ShopWindowItem::SetTitle(std::string title) {
    _titleText->SetText(std::move(title));
}

void ShopWindowItem::SetObjectBackground(engine::SpritePtr sprite) {
    _objectBackground->SetEnabled(sprite != nullptr);
    _objectBackground->SetSprite(std::move(sprite));
}

void ShopWindowItem::SetConditionBlockEnabled(bool enabled) {
    _conditionBlock->SetActive(enabled);
    ShowFrame();
}

void ShopWindowItem::SetConditionText(std::string text) {
    _conditionText->SetText(std::move(text));
}

void ShopWindowItem::SetLimitBlockEnabled(bool enabled) {
    _limitBlock->SetActive(enabled);
}

void ShopWindowItem::SetLimitText(std::string text) {
    _limitText->SetText(std::move(text));
}

void ShopWindowItem::SetInventoryBlockEnabled(bool enabled) {
    _inventoryBlock->SetActive(enabled);
}

void ShopWindowItem::SetInventoryText(std::string text) {
    _inventoryText->SetText(std::move(text));
}

void ShopWindowItem::SetContainsBlockEnabled(bool enabled) {
    _containsBlock->SetActive(enabled);
}

void ShopWindowItem::SetContainsIcon(engine::SpritePtr sprite) {
    _containsIcon->SetSprite(std::move(sprite));
}

void ShopWindowItem::SetContainsText(std::string text) {
    _containsText->SetText(std::move(text));
}

void ShopWindowItem::SetPriceBlockEnabled(bool enabled) {
    _priceSprite->node().SetActive(enabled);
}

void ShopWindowItem::SetActionBlockEnabled(bool enabled) {
    _actionBlock->SetActive(enabled);
}

void ShopWindowItem::SetActionText(std::string text) {
    _actionText->SetText(std::move(text));
}

void ShopWindowItemEmpty::Build() {
    using namespace kit;
    Tile(node(), skin::kWell).Justify(Align::Center).Add(Caption().Into(_emptyText));
}

void ShopWindowItemEmpty::OnCreate() {
    _emptyText->SetText(LocalTexts::Empty());
}

void ShopWindowItemBuySlot::Build() {
    using namespace kit;
    const engine::Callback click{this, &ShopWindowItemBuySlot::OnClick};
    Tile(node(), skin::kCardGold)
        .Justify(Align::Center)
        .AlignItems(Align::Center)
        .Gap(skin::kGap)
        .OnClick(click)
        .Add(Icon("hud/warehouse", 110), RoundButton(skin::kPlus, Tone::Primary, click, 68));
}

} // namespace brumvale
