/*
 * Builds the tiles of the shop's row and keeps a card in step with its item. Build makes the parts
 * once; Initialize binds an item and may be called again, since the row reuses its cards. Each
 * binding runs Refresh, which asks the game what is held, locked, usable or for sale and switches
 * the chips and the footer to match. The frame and the tint follow from the selection and the
 * lock, so a change of either redraws them. The empty tile and the one that sells a slot share the
 * card's size but are bound to no item.
 */
#include "shop/window/shop_window_item.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/player/player_self.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/widgets/line_layout.h"
#include "foundation/time/time_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "shop/window/item_stage.h"
#include "shop/window/level_up_handler.h"
#include "shop/window/shop_icons_offsets.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using engine::Vec2;

constexpr float kFooterHeight = 50.0f;
// The place of the "New" tag is worked out from this height, the top padding and the gap, so a
// change here moves the tag along with the picture.
constexpr float kTitleHeight = 50.0f;
constexpr engine::Insets kCardPadding{11, 8, 11, 14};
constexpr float kCardGap = 4.0f;
/// A title of two lines fills its room, and a tag over the corner of the card would cover its first
/// letters: "New" sits on the corner of the picture instead, which shows sky there, a little below its top
/// edge so that the tilt keeps its raised end off the title.
constexpr Vec2 kNewTagPlace{-7.0f, -(kCardPadding.top + kTitleHeight + kCardGap) - 8.0f};
constexpr engine::Color kLockedTint = engine::Color::Hex(0xD2CCC0);

/// A small count in a corner of the stage.
kit::Element Chip(Vec2 corner, const auto&... parts) {
    // The offset points from the corner towards the middle: a corner at (0, 0) gives (0.5, 0.5) *
    // 2 * 4 = (4, 4), and one at (1, 0) gives (-4, 4).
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

// One size for every kind of tile, so that they can stand in the same row.
kit::Element Tile(engine::Node& node, std::string_view frame) {
    return kit::Element(node).With<engine::Column>(kCardGap).Frame(frame).Size(ShopWindowItem::kSize.x,
                                                                               ShopWindowItem::kSize.y);
}

// A missing mission and an empty name both mean that there is no such lock.
bool IsMissionLocked(const LibraryItemShopData& shop) {
    const std::string mission = shop.hiddenBeforeMissionComplete.value_or("");
    return !mission.empty() && !MissionManager::Current().isMissionCompleted(mission);
}

} // namespace

void ShopWindowItem::Build() {
    using namespace kit;
    using namespace engine::anim;
    // At size 20 and a line height of 1.1 a line takes about 22, so two lines need 44 of the
    // title's 50 and a third would not fit.
    skin::Font titleFont = skin::Plain(20, skin::kDarkInk);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = 1.1f;
    Tile(node(), skin::kCard)
        .Pad(kCardPadding)
        .OnClick({this, &ShopWindowItem::OnClick})
        .Into(_button)
        .Add(Text({}, titleFont).Height(kTitleHeight).Named("Title").Into(_titleText), BuildStage(),
             BuildFooter(),
             NewTag().Pin(anchor::kTopLeft, kNewTagPlace).Named("TextNew").Into(_textNew).Hidden());
    // The card swells to 1.035 and is back at 1 after 0.2, so the plain state has nothing to undo.
    // "Selected" must match the name that SetSelected passes to the animator.
    Animate(node(), {State("Chosen", Scale({{0, 1}, {0.08f, 1.035f}, {0.2f, 1}})).When("Selected", true),
                     State("Plain").When("Selected", false)});
}

kit::Element ShopWindowItem::BuildStage() {
    using namespace kit;
    const skin::Font chipFont = skin::Outlined(17);

    // Refresh decides on the first two chips; the third starts hidden and waits for
    // SetContainsBlockEnabled.
    return ItemStage::Create().Into(_stage).Add(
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
    // The price, the action and the condition all fill the same footer, one over another, which
    // works because Refresh enables at most one of them.
    return Element::Create("Footer")
        .Height(kFooterHeight)
        .Add(PriceRow({}, kPriceIconSize).Gap(8).Frame(skin::kWell).Fill({0, 3}).Into(_priceSprite),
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
    // An item without a price can be shown, but its card takes no press.
    Bind(libraryItem, libraryItem->shopData && libraryItem->shopData->hasPrice);
}

// What is stored can be pressed whether or not it has a price, as it may be there to be used. An
// id that the catalogue does not know binds nothing.
void ShopWindowItem::Initialize(const InventoryItem& inventoryItem) {
    if (const LibraryItemPtr item = Library::instance().getItemById(inventoryItem.libraryItemId)) {
        Bind(item, true);
    }
}

void ShopWindowItem::Bind(const LibraryItemPtr& item, bool clickable) {
    // The item and the booster flag must be set before Refresh, which reads both.
    _libraryItem = item;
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
    // Boosters and items of the misc tab show their count even at 0; other items show the chip
    // only once some are held.
    SetInventoryBlockEnabled(held > 0 || _isBooster || shop.tabMisc > 0);
    SetInventoryText(std::to_string(held));
    // A limit of 0 means no chip. With a limit of 5 and a quantity of 2 it reads "2/5".
    SetLimitBlockEnabled(Limit() > 0);
    SetLimitText(fmt::format("{}/{}", Quantity(), Limit()));

    // Reaching the level is enough: with a minimum of 7, level 6 is locked and level 7 is not.
    const bool levelLocked = game.playerSelf().level < shop.minLevel;
    const bool locked = levelLocked || IsMissionLocked(shop);
    // A lock goes before use, and use before price, so an item that could be both used and bought
    // offers its use. If none of the three holds, the footer stays empty.
    const bool usable = !locked && game.CanUseItem(_libraryItem);
    const bool onSale = !locked && !usable && game.CanBuyItem(_libraryItem);
    SetConditionBlockEnabled(locked);
    SetActionBlockEnabled(usable);
    SetPriceBlockEnabled(onSale);
    if (locked) {
        // When both locks hold, the level is the one named.
        SetConditionText(levelLocked ? FillText(VantrelTexts::TXT_SHOP_MIN_LEVEL, shop.minLevel)
                                     : VantrelTexts::TXT_SHOP_QUEST_REQUIRED);
    } else if (usable) {
        SetActionText(VantrelTexts::TXT_BTN_USE);
    } else if (onSale) {
        InitializePrice();
    }

    RefreshNewMark();
    _textNew->SetText(VantrelTexts::TXT_SHOP_NEW_MARK);
    // This tag depends on LevelUpHandler and goes once the card is pressed, while the mark of
    // RefreshNewMark depends on the item's time alone.
    _textNew->node().SetActive(LevelUpHandler::Instance().CheckItemNew(_libraryItem->id));
}

void ShopWindowItem::RefreshNewMark() {
    const auto& shop = _libraryItem->shopData;
    // The end is exclusive: with newTill at 1000, the item is new at 999 and no longer at 1000.
    const bool isNew = shop && TimeManager::Instance().UnixTimeRound() < shop->newTill;
    if (_newMark) {
        _newMark->node().SetActive(isNew);
    } else if (isNew) {
        // Made when a card first needs it, then kept and only switched on and off as the card is
        // bound to other items.
        kit::NewTag(VantrelTexts::TXT_SHOP_NEW_MARK)
            .Pin(engine::anchor::kTopLeft, kNewTagPlace)
            .Into(_newMark)
            .Under(node());
    }
}

void ShopWindowItem::InitializePrice() {
    _priceSprite->Initialize(_libraryItem->shopData ? _libraryItem->shopData->price : PriceList{});
}

void ShopWindowItem::InitializeIcon() {
    const ShopIconsOffsets::Offset* row = ShopIconsOffsets::Instance().GetOffsetForId(_libraryItem->id);
    // An item without an entry of its own is shown unshifted and at its plain scale.
    _stage->Show(_libraryItem, row ? row->offset : Vec2(0.0f), row ? row->scale : Vec2(1.0f));
}

void ShopWindowItem::SetSelected(bool selected) {
    // Kept besides the animator's flag, because ShowFrame reads it again whenever Refresh settles
    // the lock.
    _selected = selected;
    node().Get<engine::Animator>()->SetBool("Selected", selected);
    ShowFrame();
}

void ShopWindowItem::ShowFrame() {
    const bool locked = _conditionBlock->activeSelf();
    // Being chosen wins over being locked for the frame, but the tint still tells: a locked card
    // that is chosen has the chosen frame around a dimmed stage.
    kit::Element(node()).Frame(_selected ? "shop/card_chosen" : locked ? skin::kCardLocked : skin::kCard);
    engine::Widget::Of(_stage->node()).SetEmphasis({.tint = locked ? kLockedTint : skin::kWhite});
}

void ShopWindowItem::OnSelect() {
    // Hidden at once, without waiting for a Refresh. The handler is told as well, since the next
    // Refresh asks it whether the item is new.
    _textNew->node().SetActive(false);
    LevelUpHandler::Instance().OnShopItemSelected(_libraryItem->id);
}

// Takes in the item's children, unlike the held count in Refresh, which is for the item's own id
// in the inventory.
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
    _stage->SetPlate(std::move(sprite));
}

void ShopWindowItem::SetConditionBlockEnabled(bool enabled) {
    // The block has to be switched first: ShowFrame reads the lock from its active state.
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
    // Takes no click, as there is nothing here to select.
    Tile(node(), skin::kWell).Justify(Align::Center).Add(Caption().Into(_emptyText));
}

void ShopWindowItemEmpty::OnCreate() {
    // Build leaves the caption blank; the localized word is put in here.
    _emptyText->SetText(LocalTexts::Empty());
}

void ShopWindowItemBuySlot::Build() {
    using namespace kit;
    // Shared by the tile and its round button, so the plus and the ground around it answer alike.
    const engine::Callback click{this, &ShopWindowItemBuySlot::OnClick};
    Tile(node(), skin::kCardGold)
        .Justify(Align::Center)
        .AlignItems(Align::Center)
        .Gap(skin::kGap)
        .OnClick(click)
        .Add(Icon("hud/warehouse", 110), RoundButton(skin::kPlus, Tone::Primary, click, 68));
}

} // namespace brumvale
