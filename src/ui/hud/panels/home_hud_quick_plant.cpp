#include "ui/hud/panels/home_hud_quick_plant.h"

#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "field/geometry/iso_math.h"
#include "gameplay/controller/game_controller.h"
#include "ui/hud/hud_kit.h"
#include "ui/hud/panels/sliding_panel.h"
#include "ui/hud/tools/drag_path.h"
#include "ui/hud/tools/interactive_resource.h"
#include "ui/hud/tools/quick_planting.h"
#include "ui/widgets/shop_mini_item.h"

namespace brumvale {
namespace {

constexpr std::string_view kCropsTab = "farm";
constexpr float kCursorSize = 76.0f;
constexpr float kCropsGap = 8.0f;
/// Eight crops and half of a ninth, so that a longer list plainly goes on rather than ending in a sliver.
constexpr float kLongestList = 8 * (ShopMiniItem::kWidth + kCropsGap) + ShopMiniItem::kWidth / 2;

Cell CellUnder(engine::Vec2 screenPoint) {
    return IsoMath::Floor(engine::Vec2(IsoMath::ToIso(IsoMath::ScreenToWorld(screenPoint))));
}

int PlantsSorter(const LibraryItemPtr& item) {
    return item->shopData->minLevel;
}

} // namespace

void HomeHudQuickPlant::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element list = ScrollRow(kAuto).MaxSize(kLongestList).Gap(kCropsGap).Into(_scrollRect);
    // Placed on a crop's icon once the tray is laid out.
    const Element demo = DragDemo({40, 120}).Pin(anchor::kLeft).Into(_demo);
    const Element tray = Row(list, demo).Named("Tray").Frame(skin::kPopup).Pad({20, 14, 20, 16}).Into(_tray);
    const Element hint = Hint(Translated(Text({}, skin::Outlined(21)), "TXT_HUD_HINT_SOW"));
    // The hint goes under the tray, out of the way of the hand that shows the drag up onto the field.
    const Element panel = Column(tray, hint).Named("Panel").Gap(skin::kSmallGap).AlignItems(Align::Center);
    const Element cursor =
        InteractiveResource::Create(kCursorSize).Named("FingerCursor").PassPointer().Hidden();
    Animate(cursor.node(), {State("Touch", Scale({{0, 0.9f}, {0.15f, 1.2f, Ease::OutBack}}))});

    Element(node())
        .Fill()
        .Add(panel.Pin(anchor::kBottom, {0, kHudMargin}), cursor.Into(_fingerCursorObject))
        .With<SlidingPanel>(engine::Vec2(0, -230), "Panel")
        .Into(_slider);
    _cache.emplace(&CreateCacheContainer(node()));
}

void HomeHudQuickPlant::Initialize() {
    PutDown();
    _seed = false;
    _slider->SetShown(true);
    _cache->ReturnToCacheAll();
    LibraryItemList crops = QuickPlanting::GetItemsFromLibrary(kCropsTab);
    std::ranges::stable_sort(crops, {}, PlantsSorter);
    for (const LibraryItemPtr& crop : crops) {
        ShopMiniItem& item = _cache->GetFromCache();
        item.node().SetName(crop->id);
        item.node().SetParent(&_scrollRect->content());
        item.Initialize(crop);
        item.OnObjectSelectedHandler = {this, &HomeHudQuickPlant::OnObjectSelected};
        item.OnObjectDeselectedHandler = {this, &HomeHudQuickPlant::OnObjectDeselected};
        item.OnBeginDragExternalHandler = {this, &HomeHudQuickPlant::OnBeginDrag};
        item.OnDragExternalHandler = {this, &HomeHudQuickPlant::OnDrag};
        item.OnEndDragExternalHandler = {this, &HomeHudQuickPlant::OnEndDrag};
    }
    _scrollRect->SetPosition(0.0f);
    _demo->SetActive(!crops.empty());
}

void HomeHudQuickPlant::Close() {
    PutDown();
    _slider->SetShown(false);
}

void HomeHudQuickPlant::OnLateFrame() {
    if (_demo->activeInHierarchy()) {
        PointDemoAtACrop();
    }
}

void HomeHudQuickPlant::PointDemoAtACrop() {
    // The hand seems to pick up the first crop whose icon is whole in view, as the list may have been
    // scrolled and may still be gliding.
    const engine::Rect view = engine::Widget::Of(_scrollRect->node()).ScreenRect();
    for (const ShopMiniItem* item :
         _scrollRect->content().GetAllBelow<ShopMiniItem>(engine::Search::ActiveOnly)) {
        const engine::Rect icon = item->IconScreenRect();
        if (icon.Intersection(view) == icon) {
            engine::Widget::Of(*_demo).SetScreenPosition(icon.center());
            return;
        }
    }
}

void HomeHudQuickPlant::OnObjectSelected(ShopMiniItem& item, const engine::PointerEvent& event) {
    PutDown();
    _selectedItem = item;
    item.SetVisible(false);
    _demo->SetActive(false);
    _fingerCursorObject->node().SetActive(true);
    _fingerCursorObject->Initialize(item.GetLibraryItem());
    _fingerCursorObject->node().Get<engine::Animator>()->SetTrigger("Touch");
    MoveCursor(event);
}

void HomeHudQuickPlant::OnObjectDeselected(ShopMiniItem& item, const engine::PointerEvent&) {
    // The end of a drag follows its release, and must still find the crop in hand.
    if (_selectedItem == &item && !_objectSelected) {
        PutDown();
        _demo->SetActive(true);
    }
}

void HomeHudQuickPlant::OnBeginDrag(const engine::PointerEvent& event) {
    _scrollRect->OnBeginDrag(event);
}

void HomeHudQuickPlant::OnDrag(const engine::PointerEvent& event) {
    if (!_selectedItem) {
        return;
    }
    if (!_objectSelected && HasLeftTray(event.position)) {
        _objectSelected = true;
        _slider->Retract();
    }
    MoveCursor(event);
    if (_objectSelected) {
        SowAlong(event);
    } else if (_scrollRect->Range() > 0) {
        _scrollRect->OnDrag(event);
    }
}

void HomeHudQuickPlant::OnEndDrag(const engine::PointerEvent& event) {
    // Near the border of two beds the finger may have missed the one that was tapped.
    if (_selectedItem && _objectSelected && !_seed) {
        QuickPlanting::SowDroppedAt(_selectedItem->GetLibraryItem(), CellUnder(event.position));
    }
    EndGesture(event);
}

void HomeHudQuickPlant::EndGesture(const engine::PointerEvent& event) {
    _scrollRect->OnEndDrag(event);
    const bool leftTray = _objectSelected;
    PutDown();
    if (leftTray) {
        GameController::Current().ClearQuickPlantMode();
    }
}

bool HomeHudQuickPlant::HasLeftTray(engine::Vec2 pointer) const {
    // The bed may lie beside the tray; but a sideways drag that scrolls a long list may overshoot its end.
    const engine::Rect tray = _tray->ScreenRect();
    const bool beside = pointer.x < tray.min.x || pointer.x > tray.max.x;
    return pointer.y >= tray.max.y || (beside && _scrollRect->Range() <= 0);
}

void HomeHudQuickPlant::SowAlong(const engine::PointerEvent& event) {
    const LibraryItemPtr crop = _selectedItem->GetLibraryItem();
    std::optional<Cell> last;
    for (const engine::Vec2 point : PointsPassed(event)) {
        const Cell cell = CellUnder(point);
        // Sowing can end the mode, as when it opens a window.
        if (!_selectedItem || std::exchange(last, cell) == cell) {
            continue;
        }
        const QuickPlanting::Outcome outcome = QuickPlanting::SowAt(crop, cell, _seed);
        if (outcome == QuickPlanting::Outcome::Sown) {
            _seed = true;
            _fingerCursorObject->node().Get<engine::Animator>()->SetTrigger("Touch");
        } else if (outcome == QuickPlanting::Outcome::Refused) {
            EndGesture(event);
        }
    }
}

void HomeHudQuickPlant::MoveCursor(const engine::PointerEvent& event) {
    // In the tray the crop stays over its card, which may scroll, but already rises with the pointer.
    const engine::Vec2 card = engine::Widget::Of(_selectedItem->node()).ScreenRect().center();
    const engine::Vec2 lifted(card.x, card.y + std::max(0.0f, event.position.y - event.pressPosition.y));
    engine::Widget::Of(_fingerCursorObject->node())
        .SetScreenPosition(_objectSelected ? event.position : lifted);
}

void HomeHudQuickPlant::PutDown() {
    if (const engine::Handle<ShopMiniItem> item = std::exchange(_selectedItem, nullptr)) {
        item->SetVisible(true);
    }
    _objectSelected = false;
    _fingerCursorObject->node().SetActive(false);
}

} // namespace brumvale
