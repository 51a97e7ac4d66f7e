#pragma once

#include "content/rules/requirement_types.h"
#include "field/fwd.h"
#include "missions/requirements/item_requirement.h"
#include "ui/fwd.h"

namespace brumvale {

/// Asks for goods made in the player's buildings. Its help points at the recipe in an open production window,
/// else at a building that makes the item, else at the warehouse or the shop.
class MissionRequirementProduce : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::Produce;
    static constexpr StaticId TYPE_PRODUCE_BY_ID = requirement_types::kProduceById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    /// Points at a building that could start on the item now, with its ingredients held.
    bool showHelpReminder() override;
};

/// Asks for objects of the warehouse used. Its help leads to the warehouse when the player holds one, else
/// to the shop.
class MissionRequirementUseObject : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::UseObject;
    static constexpr StaticId TYPE_USE_OBJECT_BY_ID = requirement_types::kUseObjectById;
    static constexpr StaticId TYPE_USE_OBJECT_BY_SG = requirement_types::kUseObjectBySG;

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Not for a booster that is running already.
    bool canShowHelp() const override;
    void showHelp() override;

private:
    void ShowHelpForItem();
    void ShowHelpForAnyBooster();
};

/// Asks for collections on friends' fields, counted once for each, whatever it yields. Its help leads to the
/// friends, to a building there that has the item ready, and home again.
class MissionRequirementNeighborCollectItem : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::NeighborCollectItem;
    static constexpr StaticId TYPE_NEIGHBOR_COLLECT_ITEM_BY_ID = requirement_types::kNeighborCollectItemById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    /// On a friend's farm: the return-home button.
    bool hasHelpWhenFulfilled() const override;

private:
    /// Whether what a visitor takes from the friend's building is the item.
    bool Suits(const GameFieldObject& building) const;
};

/// Asks for a collection sold. Its help opens the warehouse on the collections.
class MissionRequirementSellCollection : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SellCollection;
    static constexpr StaticId TYPE_SELL_COLLECTION_BY_ID = requirement_types::kSellCollectionById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;
};

/// Asks for gifts sent to friends. Its help opens the friends and, once they are shown, points at one who
/// can be given a gift.
class MissionRequirementSendGift : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SendGift;
    static constexpr StaticId SEND_GIFT_BY_ID = requirement_types::kSendGiftById;

    std::optional<RequirementKind> kind() const override { return Kind; }
    bool canShowHelp() const override { return true; }
    void showHelp() override;
    /// Its id is set and is that of the gift.
    bool isApplicable(const LibraryItem& libraryItem) const;
    /// Waits for the friends window, and points in it once.
    void WindowsManagerOnWindowShowFinish(IWindow* window);
};

} // namespace brumvale
