#pragma once

#include "missions/requirements/item_requirement.h"

namespace brumvale {

/// Asks for goods made in the player's buildings.
class MissionRequirementProduce : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::Produce;
    static constexpr StaticId TYPE_PRODUCE_BY_ID = "produceById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for objects of the warehouse used.
class MissionRequirementUseObject : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::UseObject;
    static constexpr StaticId TYPE_USE_OBJECT_BY_ID = "useObjectById";
    static constexpr StaticId TYPE_USE_OBJECT_BY_SG = "useObjectBySG";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for collections on friends' fields.
class MissionRequirementNeighborCollectItem : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::NeighborCollectItem;
    static constexpr StaticId TYPE_NEIGHBOR_COLLECT_ITEM_BY_ID = "neighborCollectItemById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for a collection sold.
class MissionRequirementSellCollection : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SellCollection;
    static constexpr StaticId TYPE_SELL_COLLECTION_BY_ID = "sellCollectionById";

    std::optional<RequirementKind> kind() const override { return Kind; }
};

/// Asks for gifts sent to friends.
class MissionRequirementSendGift : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::SendGift;
    static constexpr StaticId SEND_GIFT_BY_ID = "sendGiftById";

    std::optional<RequirementKind> kind() const override { return Kind; }
    /// Its id is set and is that of the gift.
    bool isApplicable(const LibraryItem& libraryItem) const;
};

} // namespace brumvale
