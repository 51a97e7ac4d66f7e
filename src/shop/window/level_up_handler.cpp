/*
 * Counts the items that a level unlocks, by shop tab and in total, and keeps their ids so that
 * single items can be marked. OnLevelUp rebuilds all three and starts the timer;
 * ResetNewItemsForTab keeps the total equal to the sum of the tabs that remain, and Expire clears
 * everything.
 */
#include "shop/window/level_up_handler.h"

#include "content/catalogue/library.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

constexpr float kMarkSeconds = 600.0f;

} // namespace

void LevelUpHandler::OnLevelUp(int level) {
    Clear();
    for (const LibraryItemPtr& item : Library::instance().GetItemsAvailableAtLevel(level)) {
        _newItemsIds.insert(item->id);
        // One that no tab lists is not counted: the player could never clear it from the badge.
        if (const std::optional<std::string> tab = item->shopData->getDefaultTab()) {
            ++_totalCountOfNewItems;
            ++_cntsOfItemsByTabs[*tab];
        }
    }
    ShowTotal();
    // Otherwise the timer of an earlier level-up would wipe the new marks too soon: after
    // level-ups at 0 and 500 seconds they last until 1100, not 600.
    CancelDelayedCalls();
    CallAfter(kMarkSeconds, {this, &LevelUpHandler::Expire});
}

int LevelUpHandler::GetCountOfNewItemsForTab(std::string_view tab) const {
    const auto found = _cntsOfItemsByTabs.find(tab);
    return found == _cntsOfItemsByTabs.end() ? 0 : found->second;
}

void LevelUpHandler::ResetNewItemsForTab(std::string_view tab) {
    if (const auto found = _cntsOfItemsByTabs.find(tab); found != _cntsOfItemsByTabs.end()) {
        // Subtracted before the erase, which invalidates the iterator.
        _totalCountOfNewItems -= found->second;
        _cntsOfItemsByTabs.erase(found);
        ShowTotal();
    }
}

void LevelUpHandler::Clear() {
    _newItemsIds.clear();
    _totalCountOfNewItems = 0;
    _cntsOfItemsByTabs.clear();
}

void LevelUpHandler::Expire() {
    Clear();
    UserInterface::Instance().GetHomeHud().UpdateShopBadge("");
}

void LevelUpHandler::ShowTotal() const {
    UserInterface::Instance().GetHomeHud().UpdateShopBadge(std::to_string(_totalCountOfNewItems));
}

} // namespace brumvale
