/*
 * Compares a building with its next level and starts the upgrade if the player's level allows it.
 * SetGameFieldObject looks up the next item, fills both cards, picks the adviser's text and locks
 * or opens the button. A tap on the open button closes the window and passes the building on to
 * the game controller; a refused tap explains the missing level. The building is held weakly, so
 * it may be gone by the time of the tap.
 */
#include "windows/upgrade/upgrade_window.h"

#include "content/catalogue/building_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/shop_data.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

// Compared with the item's fieldBackFrame in SetBack; any other value shows neither disc.
constexpr int kGrassFrame = 1;
constexpr int kWaterFrame = 2;

// Gives the text of the first positive modifier, so the order of the list is the order of
// precedence: an item that adds both commerce and police gets the office text. No value, as
// against an empty text, tells the caller to go on to the kind of building.
std::optional<std::string> DescribeModifiers(const LibraryItemModifierData& adds) {
    const std::pair<int, std::string> choices[] = {
        {adds.ambulance, Texts::TXT_UPGRADE_EMERGENCY_TEXT},
        {adds.commerce, Texts::TXT_UPGRADE_OFFICE_BUILDING_TEXT},
        {adds.electricity, Texts::TXT_UPGRADE_ELECTRICAL_BUILDINGS_TEXT},
        {adds.fire, Texts::TXT_UPGRADE_FIRE_STATION_TEXT},
        {adds.government, Texts::TXT_UPGRADE_CITY_HALL_TEXT},
        {adds.police, Texts::TXT_UPGRADE_POLICE_STATION_TEXT},
        {adds.warehouseCapacity, Texts::TXT_UPGRADE_WAREHOUSE_TEXT},
        {adds.garageCapacity, Texts::TXT_UPGRADE_GARAGE_TEXT},
        {adds.terminalCapacity, Texts::TXT_UPGRADE_TERMINAL_TEXT}};
    for (const auto& [value, text] : choices) {
        if (value > 0) {
            return text;
        }
    }
    return std::nullopt;
}

// Matches first-level ids only, which works since GetDescription passes the first item of the
// chain. An empty result makes the window hide the adviser's speech.
std::string DescribeKind(const LibraryItem& base) {
    if (base.id == "fuel_station_l1") {
        return Texts::TXT_UPGRADE_FUEL_STATION_TEXT;
    }
    if (base.id == "greenhouse_l1") {
        return Texts::TXT_UPGRADE_GREENHOUSE_TEXT;
    }
    if (base.id == "wheat_mill_l1") {
        return Texts::TXT_UPGRADE_MILL_TEXT;
    }
    const int type = base.buildingData ? base.buildingData->buildingType : 0;
    if (type == BuildingType::PRODUCTION || type == BuildingType::PACKAGING_PLANT) {
        return Texts::TXT_UPGRADE_PRODUCE_BUILDINGS_TEXT;
    }
    return {};
}

kit::Element LevelCard(std::string name, const char* frame) {
    const kit::Element card = kit::Element::Create(std::move(name));
    card.node().Add<UpgradeWindowItem>().Build(frame);
    return card;
}

} // namespace

void UserInterface::ShowUpgradeWindow(const GameFieldObjectPtr& gameFieldObject) {
    auto& window = SingleWindow<UpgradeWindow>();
    // Filled before it is opened, so a null building throws before any window comes up.
    window.Initialize(gameFieldObject);
    Windows().OpenIfNotInStack(window, false);
}

void UpgradeWindowItem::Build(const char* frame) {
    using namespace kit;
    constexpr float kDiscSize = 200.0f;
    const Element picture =
        Layers(Icon(skin::kDisc, kDiscSize).Named("Grass").Into(_grassBack),
               Icon(skin::kDisc, kDiscSize).Named("Water").Tint(skin::kWaterTint).Into(_waterBack),
               ShopPicture(210, 190).Into(_itemImage));
    MountRow(node(),
             Card(Heading().Into(_title), picture, Caption().Into(_desctiption)).Frame(frame).Width(290));
}

void UpgradeWindowItem::SetBack(int frame) {
    _grassBack->SetActive(frame == kGrassFrame);
    _waterBack->SetActive(frame == kWaterFrame);
}

void UpgradeWindowItem::SetSprite(const LibraryItemPtr& item) {
    _itemImage->Load(item);
}

void UpgradeWindowItem::SetText(std::string text) {
    _title->SetText(std::move(text));
}

void UpgradeWindowItem::SetDescription(std::string text) {
    // An empty text hides the caption altogether, so that it takes up no line in the card.
    _desctiption->node().SetActive(!text.empty());
    _desctiption->SetText(std::move(text));
}

void UpgradeWindow::Build() {
    using namespace kit;
    const Element adviser = Portrait(NPC::FOREMAN, 128);
    {
        using namespace engine::anim;
        // A short pulse: the portrait grows by a tenth until 0.15 seconds and is back to its size
        // at 0.35.
        _npcAnimator =
            Animate(adviser.node(), {State("NPCShow", Scale({{0, 1}, {0.15f, 1.1f}, {0.35f, 1}}))});
    }
    const Element levels = Row(LevelCard("Source", skin::kCard).Into(_itemSource),
                               Icon(skin::kArrowRight, 56).Tint(skin::kRowArrow),
                               LevelCard("Target", skin::kCardGold).Into(_itemTarget));
    const Element requirement =
        Row(Text().Into(_reqLevelCaption), Layers(Icon("hud/level", 60), Number().Into(_reqLevel))).Gap(8);
    const Element upgrade = PriceListButton({}, Tone::Primary, {this, &UpgradeWindow::OnUpgradeClick});
    Mount(
        Dialog({}, Column(levels, Speech(adviser, Paragraph().Into(_description)).Into(_speech),
                          Row(requirement, Spacer(), upgrade.Named("UpgradeButton").Into(_buttonUpgrade)))));
    // Taps on the button while it is locked arrive here instead of at OnUpgradeClick.
    _buttonUpgrade->onRefused().Add({this, &UpgradeWindow::OnLockedUpgradeClick});
}

void UpgradeWindow::Initialize(const GameFieldObjectPtr& gameFieldObject) {
    SetTitle(Texts::TXT_UPGRADE_TITLE);
    _reqLevelCaption->SetText(Texts::TXT_UPGRADE_REQUIRED_LEVEL);
    _buttonUpgrade->SetTitle(Texts::TXT_UPGRADE_BTN);
    SetGameFieldObject(gameFieldObject);
}

void UpgradeWindow::SetGameFieldObject(const GameFieldObjectPtr& building) {
    // Checked before the stored building and its next item are replaced.
    if (!building) {
        throw std::invalid_argument("There is no building to upgrade");
    }
    _gameFieldObject = building;
    const LibraryItemPtr& current = building->libraryItem();
    // Null if there is no further level; the target card is then hidden, the price list empty and
    // the button locked.
    _nextLibraryItem = Library::instance().getItemById(current->child_id);
    FillItem(*_itemSource, current);
    FillItem(*_itemTarget, _nextLibraryItem);
    // The text describes the current item, not the next one.
    _description->SetText(GetDescription(*current));
    _speech->SetActive(!_description->text().empty());

    const LibraryItemShopData* offer = _nextLibraryItem ? _nextLibraryItem->shopData.get() : nullptr;
    // Without shop data the level needed counts as 0 and the upgrade has no price.
    const int minLevel = offer ? offer->minLevel : 0;
    // Reaching the level exactly is enough: with a minimum of 12, a player at 11 sees the caption
    // in the warning colour and a locked button, and at 12 both change.
    const bool reached = GameController::Current().playerSelf().level >= minLevel;
    _reqLevel->SetText(std::to_string(minLevel));
    _reqLevelCaption->SetColor(reached ? skin::kInk : skin::kBadInk);
    _buttonUpgrade->SetPrice(offer ? offer->price : PriceList());
    _buttonUpgrade->SetInteractable(_nextLibraryItem && reached);
}

void UpgradeWindow::FillItem(UpgradeWindowItem& card, const LibraryItemPtr& libraryItem) {
    card.node().SetActive(libraryItem != nullptr);
    if (libraryItem) {
        card.SetText(libraryItem->title);
        card.SetBack(libraryItem->fieldBackFrame());
        card.SetSprite(libraryItem);
        // The cards are reused, so the description is emptied each time; the explanation belongs
        // to the adviser's speech.
        card.SetDescription({});
    }
}

std::string UpgradeWindow::GetDescription(const LibraryItem& libraryItem) {
    // Texts are looked up on the first item of the upgrade chain, so its later levels share them.
    // The local pointer also keeps that item alive while base refers to it.
    const LibraryItemPtr first = Library::instance().getMostParentObject(libraryItem.id);
    const LibraryItem& base = first ? *first : libraryItem;
    // The item's own text wins over one derived from its modifiers, and that over one derived from
    // its kind.
    if (base.upgradeText) {
        return *base.upgradeText;
    }
    const auto byModifier = base.modifierData ? DescribeModifiers(*base.modifierData) : std::nullopt;
    return byModifier ? *byModifier : DescribeKind(base);
}

void UpgradeWindow::OnUpgradeClick() {
    // While the tutorial arrow blocks the tap, the window stays open and nothing is bought.
    if (tutorial::TutorialManager::Instance().BlockedByTutorialArrow()) {
        return;
    }
    // Closing lets a queued opening of this very window through.
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    const LibraryItemPtr next = _nextLibraryItem;
    AudioManager::PlayClick();
    // From here on only the locals count, as another opening may already have given the fields a
    // new building.
    Close();
    // A building that has gone, or that has no building data, leaves the window closed and starts
    // no upgrade.
    if (building && building->buildingData()) {
        GameController::Current().onUpgradeBuilding(building, next);
    }
}

void UpgradeWindow::OnLockedUpgradeClick() {
    const LibraryItemShopData* offer = _nextLibraryItem ? _nextLibraryItem->shopData.get() : nullptr;
    AudioManager::PlayWrongAction();
    // The level is read again at the tap. The adviser speaks only if it is too low; a button
    // locked for lack of a next item gives just the sound.
    if (offer && GameController::Current().playerSelf().level < offer->minLevel) {
        NpcSays(NPC::SECRETARY, FillText(Texts::TXT_NO_LEVEL, offer->minLevel));
    }
}

void UpgradeWindow::afterWindowShown() {
    _npcAnimator->SetTrigger("NPCShow");
}

} // namespace brumvale
