/*
 * Runs the tool that stands over a crop and fertilises or harvests the crops it is dragged across.
 * Build wires the icon's callbacks and has to come first; Initialize and InitializeHarvest set up
 * one showing and end in Open. The tool then follows _firstHit every late frame until a drag
 * begins. Hits from drag and click meet in OnHitPlantObject, which chooses the work by mode and
 * crop state. Crop and resource are held weakly, so each use locks and checks them.
 */
#include "ui/hud/tools/interactive_container.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "field/extensions/grow_data.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/object/warehouse.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/hud_kit.h"
#include "ui/hud/i_home_hud.h"
#include "ui/hud/tools/interactive_resource.h"

namespace brumvale {
namespace {

constexpr float kWidth = 112.0f;
constexpr float kIconSize = 76.0f;
/// Heights above the middle of the crop.
constexpr float kBubbleFoot = 14.0f;
// The middle of the icon, at 14 + 71 = 85; Build takes off half of kIconSize and pins it at 47.
constexpr float kIconHeight = kBubbleFoot + 71.0f;
constexpr float kHintHeight = kBubbleFoot + 128.0f;
// The hint is pinned at 14 + 128 = 142, and the 40 above that make the tool 182 high.
constexpr float kFullHeight = kHintHeight + 40.0f;
/// The largest pack of VantrelGlobals::BuyFertilizersTable.
constexpr int kOfferedFertilizerRow = 2;

Inventory& PlayerInventory() {
    return GameController::Current().playerSelf().inventory;
}

/// The hint is wider than the tool, which stays over its crop even at the edge of the screen. It keeps clear
/// of the buttons down the left side too, which it would cover near the top of the screen.
void ShiftIntoSight(engine::Widget& hint, engine::Widget& tool) {
    engine::Widget& parent = engine::Widget::Of(*tool.node().parent());
    const engine::Rect screen = parent.rect();
    // Only its vertical extent is used, so the sideways shift given in an earlier frame does not
    // feed back into this one.
    const engine::Rect hintOnScreen = hint.ScreenRect();
    float left = screen.min.x + kit::kHudMargin;
    const auto* hud = dynamic_cast<const HomeHud*>(&UserInterface::Instance().GetHomeHud());
    for (const engine::Rect& button : hud ? hud->SideButtonsOnScreen() : std::vector<engine::Rect>{}) {
        // A button counts only if its height range overlaps that of the hint. Its edge is in
        // screen coordinates and has to go through ToLocal before it is compared with the
        // parent's.
        if (button.min.y < hintOnScreen.max.y && button.max.y > hintOnScreen.min.y) {
            left = std::max(left, parent.ToLocal(button.max).x + kit::kHudMargin);
        }
    }
    const float middle = tool.node().localPosition().x;
    const float halfWidth = hint.rect().width() / 2;
    // The left limit is applied last and wins when the hint does not fit between both. With left
    // at 50, a half width of 100 and the tool at 120, the hint's middle goes to 150 and the shift
    // is 30.
    const float inSight =
        std::max(std::min(middle, screen.max.x - kit::kHudMargin - halfWidth), left + halfWidth);
    hint.SetShift({inSight - middle, 0.0f});
}

void OfferWarehouseUpgrade() {
    if (const GameFieldObjectPtr warehouse = FindWarehouse()) {
        UserInterface::Instance().ShowUpgradeWindow(warehouse);
    }
}

} // namespace

void InteractiveContainer::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element bubble = Picture("hud/bubble").Named("Bubble").Pin(anchor::kBottom, {0, kBubbleFoot});
    const Element hint =
        Hint(Text({}, skin::kSmallNumber).Into(_hint)).Pin(anchor::kBottom, {0, kHintHeight});
    const Element icon = InteractiveResource::Create(kIconSize)
                             .Pin(anchor::kBottom, {0, kIconHeight - kIconSize / 2})
                             .Into(_resourceIcon);
    // It is picked up anywhere on the bubble, and the count goes along with it.
    icon.widget().SetHitMargin(16);
    Element(*icon.node().Find("Image"))
        .Add(Pill(Text({}, skin::kSmallNumber))
                 .Named("Count")
                 .Pad({11, 2})
                 .Pin(anchor::kBottomRight, {20, -14})
                 .Into(_counter));
    const Element demo = DragDemo({0, -kIconHeight + 10}).Pin(anchor::kBottom, {-6, kIconHeight - 10});
    // The icon and the demo are siblings of "Stand", not children: "Stand" lets the pointer
    // through and is faded out by the "Hide" state, while the icon must still take the drag and
    // stay visible.
    Element(node())
        .Size(kWidth, kFullHeight)
        .Add(Element::Create("Stand").Fill().Add(bubble, hint).PassPointer(), icon, demo);
    engine::Widget::Of(node()).SetPivot(anchor::kBottom);

    // "Show" has to undo what the other states leave behind: the faded stand, the inactive demo
    // and the tilt of the image. "Hide" leads into "Work" by itself, which swings the image until
    // the tool is put away or shown again.
    _animator = Animate(
        node(), {State("Show", Scale({{0, 0.4f}, {0.22f, 1, Ease::OutBack}}), Fade(1.0f, "Stand"),
                       Active(true, "DragDemo"), Rotate(0.0f, "Resource/Image")),
                 State("Hide", Fade({{0, 1}, {0.12f, 0}}, "Stand"), Active(false, "DragDemo")).Then("Work"),
                 State("Work", Rotate(Wave(9, 0.5f), "Resource/Image")).Loop()});
    _resourceIcon->OnBeginDragHandler = {this, &InteractiveContainer::OnBeginDragHandler};
    _resourceIcon->OnEndDragHandler = {this, &InteractiveContainer::OnEndDragHandler};
    _resourceIcon->OnClickHandler = {this, &InteractiveContainer::OnIconClick};
    _resourceIcon->OnHitObject = {this, &InteractiveContainer::OnHitPlantObject};
}

void InteractiveContainer::Initialize(const LibraryItemPtr& resource, const GameFieldObjectPtr& firstHit) {
    _resource = resource;
    // Also clears the icon's list of touched objects, so each showing can work on the same crops
    // anew.
    _resourceIcon->Initialize(resource);
    Open(Mode::Fertilize, firstHit, VantrelTexts::Get("TXT_HUD_HINT_FERTILIZE"));
}

void InteractiveContainer::InitializeHarvest(const GameFieldObjectPtr& firstHit,
                                             engine::Delegate<const GameFieldObjectPtr&> callback) {
    _actionCallback = std::move(callback);
    _resourceIcon->Initialize("GUI/shovel");
    Open(Mode::Harvest, firstHit, VantrelTexts::Get("TXT_HUD_HINT_HARVEST"));
}

void InteractiveContainer::Open(Mode mode, const GameFieldObjectPtr& firstHit, const std::string& hint) {
    _mode = mode;
    _firstHit = firstHit;
    _hint->SetText(hint);
    node().SetActive(true);
    _animator->SetTrigger("Show");
    // Done here too, without waiting for the next late frame. The hint has its text by now, and
    // its width decides how far it is shifted.
    UpdatePosition();
    UpdateCount();
}

void InteractiveContainer::UpdatePosition() {
    if (const GameFieldObjectPtr crop = _firstHit.lock()) {
        kit::StandInSight(engine::Widget::Of(node()), IsoMath::ToScreen(IsoMath::ObjectCenterWorld(*crop)));
        ShiftIntoSight(engine::Widget::Of(*_hint->node().parent()), engine::Widget::Of(node()));
    }
}

void InteractiveContainer::UpdateCount() {
    // The mode is asked first, because _resource keeps its old value while the tool is used for
    // harvesting.
    const LibraryItemPtr resource = _mode == Mode::Fertilize ? _resource.lock() : nullptr;
    _counter->node().parent()->SetActive(resource != nullptr);
    if (resource) {
        _counter->SetText(std::to_string(PlayerInventory().getItemQty(resource->id)));
    }
}

void InteractiveContainer::OnBeginDragHandler() {
    // The icon is under the pointer now: a tool that went on following the crop would carry it off.
    _firstHit.reset();
    _animator->SetTrigger("Hide");
}

void InteractiveContainer::OnEndDragHandler() {
    node().SetActive(false);
}

void InteractiveContainer::OnIconClick() {
    // The tool is put away before the hit is handled, as that may open a popup or a panel.
    // _firstHit is still set here, since only the start of a drag clears it.
    node().SetActive(false);
    if (const GameFieldObjectPtr crop = _firstHit.lock()) {
        OnHitPlantObject(crop);
    }
}

void InteractiveContainer::OnHitPlantObject(const GameFieldObjectPtr& object) {
    const GameFieldObjectGrowDataPtr grow = object->growData();
    // Objects that do not grow, and crops whose harvest is already under way, are passed over.
    if (!grow || grow->state() == GameFieldObjectGrowData::kStateHarvesting) {
        return;
    }
    // A ripe crop under fertiliser or an unripe one under the shovel is left alone. In a drag the
    // icon has already listed it as touched, so it is not tried again in this showing.
    if (_mode == Mode::Fertilize && !grow->isReady()) {
        Fertilize(object);
    } else if (_mode == Mode::Harvest && grow->isReady()) {
        Harvest(object);
    }
}

void InteractiveContainer::Fertilize(const GameFieldObjectPtr& crop) {
    const LibraryItemPtr resource = _resource.lock();
    // With two left, the first two growing crops use one each; the third puts the tool away and
    // offers more. That can happen in the middle of a drag, which is why
    // InteractiveResource::OnDrag asks running() before each point.
    if (resource && PlayerInventory().getItemQty(resource->id) > 0) {
        PlayerInventory().modifyItem(resource->id, -1, true);
        GameController::Current().onGrowSpeedUp(crop);
        UpdateCount();
    } else {
        node().SetActive(false);
        UserInterface::Instance().ShowQuickBuyBoosterPopup(std::string(VantrelGlobals::RESOURCE_GROW_BOOSTER),
                                                           kOfferedFertilizerRow, {}, crop->target.get());
    }
}

void InteractiveContainer::Harvest(const GameFieldObjectPtr& crop) {
    // When the yield does not fit, the tool stays active, so a later crop with a yield that fits
    // can still be harvested in the same drag.
    if (GameController::Current().CheckCanFitBonusesInInventory(*crop, false)) {
        _actionCallback(crop);
    } else {
        UserInterface::Instance().GetHomeHud().ShowInfoPanel(VantrelTexts::TXT_OUT_OF_WAREHOUSE_SPACE,
                                                             VantrelTexts::TXT_UPGRADE_WAREHOUSE_BTN,
                                                             &OfferWarehouseUpgrade);
    }
}

} // namespace brumvale
