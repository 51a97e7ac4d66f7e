/*
 * Fills a window with the player's figures and offers to upgrade the building it was opened for.
 * Initialize empties the row pool, appends one row for each figure and sets the upgrade button;
 * the figures are read at that moment and are not refreshed while the window stays open. The
 * building is held weakly, so the upgrade methods look it up again on each call and treat a
 * vanished one as not upgradable. The tutorial reaches the same button through
 * ShowHelpOnUpgradeButton.
 */
#include "windows/statistics/statistics_window.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/display/symbols.h"
#include "foundation/icons/sprites_list.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// Consumption comes first: 30 consumed of 50 produced reads "30 / 50".
std::string UsedOfMade(const TypeConsumerProducer& balance) {
    return fmt::format("{} / {}", balance.consume, balance.produce);
}

} // namespace

void UserInterface::ShowStatisticsWindow(const GameFieldObjectPtr& gameFieldObject) {
    auto& window = SingleWindow<StatisticsWindow>();
    window.Initialize(gameFieldObject);
    Windows().OpenChild(window);
}

// Creates the three parts that SetTexts and Icon rely on, so neither may be used on a row before
// this has run.
void StatisticsWindowRowElement::Build() {
    using namespace kit;
    MountRow(node(), Strip(ItemIcon({}, 50).Into(_icon),
                           Paragraph({}, kAuto, skin::Plain(21)).TextAlign(Align::Start).Grow().Into(_title),
                           Heading().Named("Value").Into(_value))
                         .Size(470, 80));
}

// The strings are taken by value and moved on, so a temporary from AddRows travels to the label
// without a copy on this side.
void StatisticsWindowRowElement::SetTexts(std::string title, std::string value) {
    _title->SetText(std::move(title));
    _value->SetText(std::move(value));
}

void StatisticsWindow::Build() {
    using namespace kit;
    const Element rows = Grid(2).Named("Figures");
    const Element upgrade =
        IconButton(skin::kArrowUp, {}, Tone::Info, {this, &StatisticsWindow::UpgradeClickHandler});
    Mount(Dialog({}, Column(rows, Row(upgrade.Named("UpgradeButton").Into(_upgradeButton)))));
    // The pool must know its parent node before Initialize clears it and appends to it.
    _cache.Attach(node(), rows.node());
}

void StatisticsWindow::Initialize(const GameFieldObjectPtr& building) {
    _gameFieldObject = building;
    // Without this, filling the window a second time would put a new set of rows below the old
    // one.
    _cache.Clear();
    AddRows();
    // A null building is allowed: the title stays empty, the figures still appear, and the button
    // is disabled below.
    SetTitle(building ? building->libraryItem()->title : "");
    _upgradeButton->SetTitle(VantrelTexts::TXT_UPGRADE_BTN);
    _upgradeButton->SetInteractable(IsGameFieldObjectCanUpgrade());
}

// Rows appear in the order of these calls, since each one appends to the pool. Icons come from
// three sources: a catalogue item, a sprite from the shared list, or a GUI sprite found by name.
void StatisticsWindow::AddRows() {
    using Texts = VantrelTexts;
    using std::to_string;
    const GameController& game = GameController::Current();
    PlayerSelf& player = game.playerSelf();
    const Library& library = Library::instance();
    const SpritesList& sprites = SpritesList::Instance();
    const LibraryItemPtr coin = library.getItemById(GameConstants::RESOURCE_COINS);
    const LibraryItemPtr experience = library.getItemById(GameConstants::RESOURCE_EXPERIENCE);

    AddRow(coin, Texts::TXT_STATISTICS_EARNINGS_MAX, to_string(player.earningsMax));
    AddRow(coin, Texts::TXT_STATISTICS_EARNINGS_PREV, to_string(player.earningsPrev));
    AddRow(Res::getGuiSprite("shop_icon6"), Texts::TXT_STATISTICS_BEAUTIFUL_BONUS,
           to_string(game.CalcBeautyPercents()) + "%");
    AddRow(coin, Texts::TXT_STATISTICS_BEAUTIFUL_BONUS_TODAY, to_string(game.CalcBeautyBonus()));
    AddRow(sprites.Government, Texts::TXT_TOOLTIP_GOVERMENT, UsedOfMade(player.government));
    AddRow(sprites.EnergyMedium, Texts::TXT_TOOLTIP_ELECTRICITY, UsedOfMade(player.electricity));
    AddRow(sprites.Commerce, Texts::TXT_TOOLTIP_COMMERCE, UsedOfMade(player.commerce));
    AddRow(library.getItemById(GameConstants::RESOURCE_PEOPLE), Texts::TXT_TOOLTIP_POPULATION,
           UsedOfMade(player.population));
    AddRow(library.getItemById(GameConstants::RESOURCE_REPUTATION), Texts::TXT_TOOLTIP_REPUTATION_LEVEL,
           to_string(player.reputation));
    // The name of this figure comes from the catalogue item itself, so a lookup that finds nothing
    // gives an empty title instead of a null dereference.
    AddRow(experience, experience ? experience->title : "", to_string(player.experience()));
}

// This overload and the next differ only in the source of the icon; both leave the row and its
// texts to the two-argument one.
void StatisticsWindow::AddRow(const LibraryItemPtr& item, std::string title, std::string value) {
    AddRow(std::move(title), std::move(value)).Load(item);
}

void StatisticsWindow::AddRow(const engine::SpritePtr& sprite, std::string title, std::string value) {
    AddRow(std::move(title), std::move(value)).Load(sprite);
}

// Returns the icon of the new row, so that the caller can load it from whatever source it has.
AssetIcon& StatisticsWindow::AddRow(std::string title, std::string value) {
    StatisticsWindowRowElement& row = _cache.Append("Figure");
    row.SetTexts(std::move(title), std::move(value));
    return row.Icon();
}

bool StatisticsWindow::IsGameFieldObjectCanUpgrade() const {
    const GameFieldObjectPtr building = GetGameFieldObject();
    // Tells only whether the item names a child_id to turn into. Price and current state play no
    // part here; the state is looked at in IsGameFieldObjectBusy.
    return building && building->libraryItem()->child_id;
}

bool StatisticsWindow::IsGameFieldObjectBusy() const {
    // Counts as busy whatever has no upgrade or no building data. The first test also proves that
    // the building exists, which the dereferences after it need.
    if (!IsGameFieldObjectCanUpgrade() || !GetGameFieldObject()->buildingData()) {
        return true;
    }
    const int state = GetGameFieldObject()->buildingData()->state();
    return state == BuildingState::UPGRADING || state == BuildingState::UPGRADING_SPEEDUP ||
           state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE;
}

void StatisticsWindow::UpgradeClickHandler() {
    // Tested again at the click, because the building may have gone since Initialize enabled the
    // button.
    if (IsGameFieldObjectCanUpgrade()) {
        GameController::Current().onUpgradeBuildingClicked(GetGameFieldObject());
    }
}

void StatisticsWindow::ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) {
    PointAtBuildingButton(requirement, _upgradeButton->node(), TargetTypeEnum::BuildingUpgradeButton,
                          obligatory, GetGameFieldObject());
}

// Done here and not in Initialize, which runs before the window is opened.
void StatisticsWindow::afterWindowShown() {
    HelpArrow().UpdateSuspended();
}

void StatisticsWindow::beforeWindowHidden() {
    tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
}

} // namespace brumvale
