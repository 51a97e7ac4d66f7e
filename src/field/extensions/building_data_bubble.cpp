/*
 * Decides which bubble floats over a building and hands it to the field object. updateStateIcon
 * asks ChooseBubble, which tries the cases by precedence and ends in StateBubble; that one splits
 * by building state into idle, finish and output bubbles. Two kinds of nothing run through these
 * methods: an empty Bubble clears what is shown, while no Bubble at all leaves it alone. The
 * choice also reads the gameplay, economy and traffic links, so the same building state can give
 * different bubbles.
 */
#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/rules/collections_utils.h"
#include "field/extensions/bonus_data.h"
#include "field/extensions/building_data.h"
#include "field/extensions/friend_field_action_type.h"
#include "field/field_links.h"
#include "field/object/game_field_object.h"
#include "fieldview/popups/state_pop_up.h"

namespace brumvale {

/// What to show over a building; by default, nothing. Where a choice is optional, none means "leave it as it
/// is".
struct GameFieldObjectBuildingData::Bubble {
    int icon = StatePopUp::ICON_NONE;
    int background = StatePopUp::BG_NONE;
    bool filler = false;
    std::string product;
    std::string playerUid;
    bool stroke = false;

    static Bubble Hint(int icon) { return {icon, StatePopUp::BG_YELLOW}; }
    static Bubble NoRoad() { return {StatePopUp::ICON_ROAD, StatePopUp::BG_RED}; }
    static Bubble Offer(std::string product = {}, int icon = StatePopUp::ICON_COLLECT) {
        return {icon, StatePopUp::BG_BLUE, true, std::move(product)};
    }
};

void GameFieldObjectBuildingData::updateStateIcon() {
    // ChooseBubble dereferences the object, so it must not run once `kill` has cut the link.
    if (const std::optional<Bubble> bubble = _gameFieldObject ? ChooseBubble() : std::nullopt) {
        _gameFieldObject->setStatePopUp(bubble->icon, bubble->background, bubble->filler, bubble->product,
                                        false, bubble->playerUid, bubble->stroke);
    }
}

void GameFieldObjectBuildingData::SetSpecialTransportState(SpecialTransportState state) {
    _specialTransportState = state;
    updateStateIcon();
}

auto GameFieldObjectBuildingData::ChooseBubble() const -> std::optional<Bubble> {
    const GameFieldObject& building = *_gameFieldObject;
    // A generated bonus comes before everything else, even on a friend's field and in build mode.
    if (building.SafeBonusGenerated()) {
        return Bubble::Offer("item_money");
    }
    if (building.isFriendOwner) {
        return FriendFieldBubble();
    }
    const auto& gameplay = FieldLinks::Get().gameplay;
    // Build mode shows a missing road or nothing: `Bubble{}` clears the icon here, it does not
    // keep it.
    if (gameplay && gameplay->gameMode() == GameConstants::MODE_BUILD) {
        return roadRequiredButNotExists() ? Bubble::NoRoad() : Bubble{};
    }
    if (const GameFieldObjectFriendData* visit = building.visitedFriendData()) {
        Bubble gift = Bubble::Offer();
        gift.playerUid = visit->friendUid();
        // In any other visit state the bubble stays as it was; road and building state are not
        // looked at.
        return visit->state() == BuildingState::FRIEND_READY_FOR_COLLECT ? std::optional(gift) : std::nullopt;
    }
    if (building.additionalBonus()) {
        const bool ready =
            building.additionalBonusState() == AdditionalBonusVO::STATE_BONUS_READY_FOR_COLLECT;
        return ready ? std::optional(Bubble::Offer()) : std::nullopt;
    }
    return roadRequiredButNotExists() ? Bubble::NoRoad() : StateBubble();
}

auto GameFieldObjectBuildingData::FriendFieldBubble() const -> Bubble {
    if (_state != BuildingState::FRIENDFIELD_READY_FOR_COLLECT) {
        return {};
    }
    const std::string action = FriendFieldActionType::GetForLibraryItem(*_item);
    if (action == FriendFieldActionType::TAKE_OIL) {
        return Bubble::Offer("item_oil_canister", StatePopUp::ICON_FUEL);
    }
    if (action == FriendFieldActionType::TAKE_EXPERIENCE) {
        return Bubble::Offer("item_experience");
    }
    // Coins and any action not named above end here; without an icon in the definition the product
    // is empty.
    return Bubble::Offer(Definition().friendFieldIcon.value_or(""));
}

auto GameFieldObjectBuildingData::StateBubble() const -> std::optional<Bubble> {
    switch (_state) {
    case BuildingState::NEW:
        return Bubble::Hint(StatePopUp::ICON_UPGRADE);
    case BuildingState::OPENED:
        return IdleBubble();
    case BuildingState::READY_FOR_OPENING:
    case BuildingState::READY_FOR_OPENING_AFTER_UPGRADE:
        return FinishBubble();
    case BuildingState::PRODUCTION_COMPLETE:
        return OutputBubble();
    // The bubble names one item, so a price of several shows its first; an empty price has no
    // front to read.
    case BuildingState::REFILL_REQUIRED: {
        const PriceList& price = Definition().RefillPrice;
        return Bubble{StatePopUp::ICON_REFILL, StatePopUp::BG_RED, false,
                      price.empty() ? "" : price.front().item};
    }
    default:
        return Bubble{};
    }
}

auto GameFieldObjectBuildingData::IdleBubble() const -> Bubble {
    const auto hintIf = [](bool due, int icon) { return due ? Bubble::Hint(icon) : Bubble{}; };
    const auto& economy = FieldLinks::Get().economy;
    const auto& traffic = FieldLinks::Get().traffic;
    switch (buildingType()) {
    case BuildingType::FORTUNE_WHEEL:
        // Without an economy the wheel counts as unused and gets its hint, whereas bank and garage
        // show none without their link.
        return hintIf(!economy || !economy->IsFortuneWheelUsedToday(), StatePopUp::ICON_EXCLAMATION_MARK);
    case BuildingType::BANK:
        return hintIf(economy && economy->isAnyDiscountsActive(), StatePopUp::ICON_PERCENTS);
    case BuildingType::GARAGE:
        return hintIf(traffic && traffic->GetVehiclesOnDutyCountInGarage(gameFieldObject()) > 0,
                      StatePopUp::ICON_CAR);
    default:
        return hintIf(IsFactory() && haveEnabledRecipes(), StatePopUp::ICON_IDLE);
    }
}

// The transport state outranks the finish check: waiting clears the bubble and being on duty shows
// the car, whether or not a finish is required. Otherwise, if none is required, the old bubble
// stays.
auto GameFieldObjectBuildingData::FinishBubble() const -> std::optional<Bubble> {
    if (_specialTransportState == SpecialTransportState::Waiting) {
        return Bubble{};
    }
    if (_specialTransportState == SpecialTransportState::OnDuty) {
        return Bubble::Hint(StatePopUp::ICON_CAR);
    }
    return isFinishRequired() ? std::optional(Bubble::Hint(StatePopUp::ICON_OPEN)) : std::nullopt;
}

auto GameFieldObjectBuildingData::OutputBubble() const -> Bubble {
    // Without a factory recipe that names a product there is only the bonus to offer. The pointers
    // are tested before the item behind them is read.
    if (!IsFactory() || !_recipe || !_recipe->product || _recipe->product->item.empty()) {
        const bool several = CollectionsUtils::IsMultipleBonus(Definition().bonus);
        return Bubble::Offer({}, several ? StatePopUp::ICON_LOAD : StatePopUp::ICON_COLLECT);
    }
    const PriceVO& product = *_recipe->product;
    const LibraryItemPtr item = _item->Catalogue().getItemById(product.item);
    const auto& economy = FieldLinks::Get().economy;
    Bubble bubble = Bubble::Offer(product.item);
    // Lack of room recolours the offer and adds the stroke, but the product is still shown.
    // Without an economy, or for an item the catalogue does not find, it stays blue.
    if (economy && item && economy->LacksRoomFor(item, static_cast<int>(product.cnt))) {
        bubble.background = StatePopUp::BG_BROWN;
        bubble.stroke = true;
    }
    return bubble;
}

} // namespace brumvale
