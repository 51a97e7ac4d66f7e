#pragma once

#include "foundation/core/singleton.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace brumvale {

/// Marks what the last level-up has unlocked as new in the shop, until the player has looked at it or ten
/// minutes have passed.
class LevelUpHandler : public Singleton<LevelUpHandler> {
public:
    /// Replaces the marks of the level before.
    void OnLevelUp(int level);

    int GetCountOfNewItemsForTab(std::string_view tab) const;
    /// Takes the tab's count off the shop button; its items stay marked.
    void ResetNewItemsForTab(std::string_view tab);
    bool CheckItemNew(std::string_view itemId) const { return _newItemsIds.contains(itemId); }
    /// Unmarks the item and changes no count.
    void OnShopItemSelected(std::string_view itemId) { _newItemsIds.erase(std::string(itemId)); }

private:
    void Clear();
    void Expire();
    void ShowTotal() const;

    std::set<std::string, std::less<>> _newItemsIds;
    int _totalCountOfNewItems = 0;
    std::map<std::string, int, std::less<>> _cntsOfItemsByTabs;
};

} // namespace brumvale
