/*
 * Draws one recipe as a strip of ingredients, product, time and a button, and hands the clicks to
 * the game controller. The layout is built once and can then be filled again and again, so filling
 * has to set both the locked and the unlocked look. Whether the building is a packing plant is
 * worked out during filling and decides which slot stands for which ingredient, both for the
 * pictures and for the owned amounts. The building is held weakly, and refreshes and clicks do
 * nothing once it is gone.
 */
#include "windows/production/production_window_item.h"

#include "content/catalogue/library.h"
#include "content/catalogue/recipes.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/display/symbols.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "shop/window/shop_window_info_icon.h"
#include "ui/kit/kit.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

constexpr float kSlotSide = 88.0f;
constexpr float kGoodSide = 64.0f;
constexpr float kActionWidth = 184.0f;

kit::Element GoodsSlot(std::string name) {
    const kit::Element slot = kit::Element::Create(std::move(name)).With<ShopWindowInfoIcon>();
    slot.Get<ShopWindowInfoIcon>().Build();
    kit::Element(slot.Get<AssetIcon>().node()).Size(kGoodSide);
    // The count, with the line under it that a slot never uses, sits in the corner.
    kit::Element(*slot.Get<engine::Label>().node().parent())
        .MaxSize(kSlotSide)
        .Pin(engine::anchor::kBottomRight, {-6, 1});
    return slot.Frame(skin::kSlot).Size(kSlotSide);
}

// Passes the owned amount first and the needed one second, so 3 in stock for a recipe that takes 5
// becomes SetCount(3, 5). Without an ingredient the icon is left as it is.
void ShowOwned(ShopWindowInfoIcon& icon, const std::optional<PriceVO>& ingredient) {
    if (ingredient) {
        icon.SetCount(GameController::Current().getResourceValue(ingredient->item),
                      static_cast<int>(ingredient->cnt));
    }
}

} // namespace

void ProductionWindowItem::Build() {
    using namespace kit;
    const Element ingredients = Row(GoodsSlot("Source1").Into(_source1), Heading("+").Into(_plus),
                                    GoodsSlot("Source2").Into(_source2));
    // A long name takes two lines rather than a smaller size than its neighbours'.
    skin::Font titleFont = skin::Plain(22, skin::kDarkInk);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = 1.1f;
    const Element product =
        Column(Text({}, titleFont).TextAlign(Align::Start).Named("Title").Into(_productTitle),
               Stat("icons/time").Justify(Align::Start).Into(_timer));
    const Element produce = Button({}, Tone::Primary, {this, &ProductionWindowItem::handlerProduceClick});
    const Element upgrade = Button({}, Tone::Info, {this, &ProductionWindowItem::handlerUpgradeClick});
    const Element locked = Column(Text({}, skin::Plain(17)).Into(_upgradeText),
                                  upgrade.Named("UnlockButton").Into(_upgradeButton));
    // The ingredients get a fixed 2 * 88 + 26 = 202, which holds two slots, the plus sign and the
    // gaps. A row with a single ingredient keeps that width, so the arrows and results line up
    // down the list. The two last elements share one width because only one of them is active at a
    // time.
    MountRow(node(), Strip(ingredients.Gap(4).Justify(Align::End).Width(2 * kSlotSide + 26),
                           Icon(skin::kArrowRight, 28).Tint(skin::kRowArrow),
                           GoodsSlot("Result").Into(_result), product.Gap(skin::kSmallGap).Grow(),
                           produce.Named("ProduceButton").Width(kActionWidth).Into(_produceButton),
                           locked.Gap(2).Width(kActionWidth).Into(_upgradeGroup))
                         .Gap(8)
                         .Into(_backgroundImage));
}

// The building, its building data and the recipe must not be null, as they are used unchecked.
void ProductionWindowItem::SetData(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe,
                                   bool itemEnabled) {
    _gameFieldObject = gameFieldObject;
    _recipe = recipe;
    // Must be set before ShowIngredients and Refresh, which both choose their slots by it.
    _packs = gameFieldObject->buildingData()->buildingType() == BuildingType::PACKAGING_PLANT;

    // A recipe without a product falls back to a default PriceVO, and an item that the catalogue
    // lacks leaves the title empty.
    const PriceVO product = recipe->product.value_or(PriceVO());
    const LibraryItemPtr made = Library::instance().getItemById(product.item);
    _result->SetResourceId(product.item);
    _result->SetText(std::to_string(product.cnt));
    _productTitle->SetText(made ? made->title : "");
    ShowIngredients();
    // The recipe's duration is scaled first: with a multiplier of 2, a duration of 60 is shown as
    // 120 seconds.
    _timer->SetText(
        Utils::secondsLeftToHuman(VantrelGlobals::BOOST_MULTIPLIER_PRODUCTION_DURATION * recipe->duration));

    kit::Element(*_backgroundImage).Frame(itemEnabled ? skin::kCard : skin::kCardLocked);
    for (const auto& icon : {_result, _source1, _source2}) {
        icon->SetIconEnabled(itemEnabled);
    }
    _produceButton->node().SetActive(itemEnabled);
    _upgradeGroup->SetActive(!itemEnabled);
    _produceButton->SetTitle(VantrelTexts::TXT_PRODUCTION_BTN_PRODUCE);
    _upgradeButton->SetTitle(VantrelTexts::TXT_UPGRADE_BTN);
    _upgradeText->SetText(VantrelTexts::TXT_PRODUCTION_UPGRADE_REQUIRED);
    // Comes last, because it reads the building, the recipe and the packing flag stored above.
    Refresh();
}

// For a packing plant the first slot has a fixed picture and no count, and the recipe's first
// ingredient moves to the second slot. Refresh has to follow the same arrangement, or amounts
// would appear under the wrong picture.
void ProductionWindowItem::ShowIngredients() {
    if (_packs) {
        _source1->LoadSprite(Res::getGuiSprite("icon_menu7"), false);
        _source1->SetText({});
    } else if (_recipe->ingredient1) {
        _source1->SetResourceId(_recipe->ingredient1->item);
    }
    const std::optional<PriceVO>& second = _packs ? _recipe->ingredient1 : _recipe->ingredient2;
    _source2->node().SetActive(second.has_value());
    // The plus sign goes with the second slot, so a single ingredient stands alone.
    _plus->SetActive(second.has_value());
    if (second) {
        _source2->SetResourceId(second->item);
    }
}

void ProductionWindowItem::Refresh() {
    // Also true for a row that has not been filled yet, which keeps the null recipe below from
    // being used.
    if (_gameFieldObject.expired()) {
        return;
    }
    if (_packs) {
        ShowOwned(*_source2, _recipe->ingredient1);
    } else {
        ShowOwned(*_source1, _recipe->ingredient1);
        ShowOwned(*_source2, _recipe->ingredient2);
    }
}

bool ProductionWindowItem::HasProduct(std::string_view itemId) const {
    return _recipe && _recipe->hasProduct(itemId) != 0;
}

void ProductionWindowItem::ShowHelpArrow(MissionRequirement* requirement, bool obligatory,
                                         engine::ScrollView& scrollRect) {
    // The point beside the button is converted into the coordinates of the scrolled content, the
    // space in which the arrow is placed. The recipe is passed on weakly, so the arrow does not
    // keep it alive.
    const engine::Vec2 beside =
        TutorialArrow::GetPosition(engine::Widget::Of(_produceButton->node()), RotationEnum::Right);
    HelpArrow().ShowOnScrollRect(
        requirement, scrollRect, engine::Widget::Of(scrollRect.content()).ToLocal(beside),
        TargetTypeEnum::BLDNG_PROD_WIN_SLOT_BTN, obligatory, RotationEnum::Right, std::weak_ptr(_recipe));
}

void ProductionWindowItem::handlerProduceClick() {
    if (const GameFieldObjectPtr building = _gameFieldObject.lock()) {
        GameController::Current().onProduceClicked(building, _recipe);
    }
}

void ProductionWindowItem::handlerUpgradeClick() {
    if (const GameFieldObjectPtr building = _gameFieldObject.lock()) {
        GameController::Current().onUpgradeBuildingClicked(building);
    }
}

} // namespace brumvale
