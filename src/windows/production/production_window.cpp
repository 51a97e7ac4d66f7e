/*
 * Lists in a dialog what a production building can make, and after that what its upgrades would
 * add. Setting the building drives everything: the old rows are dropped, then the catalogue levels
 * are walked to append unlocked rows first and locked ones after them. The dialog must be built
 * before that, and it is opened only once it is filled. The building is held weakly, so an upgrade
 * click looks it up again and does nothing if it is gone.
 */
#include "windows/production/production_window.h"

#include "content/catalogue/building_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/texts/vantrel_texts.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

#include <algorithm>

namespace brumvale {
namespace {

// A null level, or one without building data, gives an empty list, so AddSlots can pass in a
// catalogue lookup unchecked.
std::vector<RecipeVOPtr> EnabledRecipes(const LibraryItemPtr& level) {
    return level && level->buildingData ? ProductionWindow::FilterRecipes(level->buildingData->recipes)
                                        : std::vector<RecipeVOPtr>{};
}

} // namespace

void UserInterface::ShowProductionWindow(const GameFieldObjectPtr& gameFieldObject) {
    auto& window = SingleWindow<ProductionWindow>();
    window.SetGameFieldObject(gameFieldObject);
    Windows().OpenChild(window);
}

void ProductionWindow::Build() {
    using namespace kit;
    const Element building =
        Well(Layers(Disc(ShopPicture(200, 210).Into(_picture), 212)).Grow(),
             IconButton(skin::kArrowUp, {}, Tone::Info, {this, &ProductionWindow::UpgradeClickHandler})
                 .Named("UpgradeButton")
                 .Into(_upgradeButton));
    Mount(Dialog({}, Row(building.Width(244), ScrollColumn(770, kAuto).MaxSize(kAuto, 510).Into(_scrollRect))
                         .AlignItems(Align::Stretch)));
    _cache.Attach(node(), _scrollRect->content());
}

void ProductionWindow::SetGameFieldObject(const GameFieldObjectPtr& building) {
    // The old rows go before the early return below, so a building without recipes does not show
    // those of the one before.
    _cache.Clear();
    _scrollRect->SetPosition(0);
    _gameFieldObject = building;
    _upgradeButton->SetTitle(VantrelTexts::TXT_UPGRADE_BTN);
    _upgradeButton->SetInteractable(CanUpgrade());
    if (!building || !building->buildingData() || !building->buildingData()->IsFactory()) {
        return;
    }
    const LibraryItemPtr& level = building->libraryItem();
    SetTitle(level->title);
    if (!level->buildingData) {
        throw std::runtime_error("Some of buildings in chain has no buildingData");
    }
    _picture->Load(level);
    AddSlots(level);
}

void ProductionWindow::AddSlots(const LibraryItemPtr& level) {
    // Each level's list begins with that of the level before; what this one adds is shown first.
    std::vector<RecipeVOPtr> own = EnabledRecipes(level);
    const std::size_t inherited = EnabledRecipes(Library::instance().getItemById(level->parent_id)).size();
    // With 3 recipes at the parent level and 5 here, a b c d e is rotated by 3 to d e a b c. The
    // min keeps the middle iterator in range if the parent lists more than this level; rotating by
    // the full size changes nothing.
    std::rotate(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(std::min(inherited, own.size())),
                own.end());
    for (const RecipeVOPtr& recipe : own) {
        AddSlot(recipe, true);
    }
    // Serves as an index into the later lists, which repeat the earlier recipes in front. From 5
    // shown, a level with 7 adds entries 5 and 6, and one with 9 then adds 7 and 8.
    std::size_t shown = own.size();
    for (const LibraryItemPtr& later : level->ThisAndLaterLevels()) {
        const std::vector<RecipeVOPtr> recipes = EnabledRecipes(later);
        // The cap holds back locked rows only: 14 unlocked leave room for 2, while 18 unlocked are
        // all shown and none is added.
        for (; shown < std::min(MaxSlots, recipes.size()); ++shown) {
            AddSlot(recipes[shown], false);
        }
    }
}

void ProductionWindow::AddSlot(const RecipeVOPtr& recipe, bool unlocked) {
    _cache.Append("Recipe" + std::to_string(recipe->idx)).SetData(GetGameFieldObject(), recipe, unlocked);
}

bool ProductionWindow::CanUpgrade() const {
    const GameFieldObjectPtr building = GetGameFieldObject();
    return building && building->buildingData() &&
           building->buildingData()->state() == BuildingState::OPENED && building->libraryItem()->child_id;
}

// The order is kept, because AddSlots matches the lists of different levels by index.
std::vector<RecipeVOPtr> ProductionWindow::FilterRecipes(const std::vector<RecipeVOPtr>& recipes) {
    std::vector<RecipeVOPtr> enabled = recipes;
    std::erase_if(enabled, [](const RecipeVOPtr& recipe) { return !recipe || recipe->disabled(); });
    return enabled;
}

void ProductionWindow::Refresh() {
    for (ProductionWindowItem* slot : _cache.Rows()) {
        slot->Refresh();
    }
}

void ProductionWindow::UpgradeClickHandler() {
    // Checked again at the click, since the button was enabled when the building was set and the
    // building's state may have changed meanwhile.
    if (CanUpgrade()) {
        GameController::Current().onUpgradeBuildingClicked(GetGameFieldObject());
    }
}

void ProductionWindow::ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) {
    PointAtBuildingButton(requirement, _upgradeButton->node(), TargetTypeEnum::BuildingUpgradeButton,
                          obligatory, GetGameFieldObject());
}

void ProductionWindow::ShowHelpArrowOnSlotWithItemId(std::string_view itemId, MissionRequirement* requirement,
                                                     bool obligatory) {
    for (ProductionWindowItem* slot : _cache.Rows()) {
        if (slot->HasProduct(itemId)) {
            slot->ShowHelpArrow(requirement, obligatory, *_scrollRect);
            return;
        }
    }
}

void ProductionWindow::afterWindowShown() {
    HelpArrow().UpdateSuspended();
}

void ProductionWindow::beforeWindowHidden() {
    HelpArrow().Kill();
}

void ProductionWindow::afterWindowHidden() {
    HelpArrow().UpdateSuspended();
}

} // namespace brumvale
