/*
 * Runs the tray as a small state machine over _trayVisible and _animationActive. A won icon flies
 * straight to its slot when the tray rests open on its collection; otherwise it waits in
 * _flyingElements, and opens the tray if that is closed and idle. The end of the slide-in sends
 * waiting icons off, the landing of the last one in flight starts a delayed hide, and the end of
 * the slide-out closes the tray or reopens it for the next waiting icon. Build has to run before
 * the tray is shown, since it makes the slots and the animator.
 */
#include "gameplay/collections/collection_tray.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/player/player_self.h"
#include "engine/animation/animator.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/effect_factory_item.h"
#include "gameplay/collections/collection_tray_element.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

// Taken from the catalogue record, so that the slots made in Build and the ids read in
// SetCollection agree in number.
constexpr size_t kSlots = std::tuple_size_v<decltype(LibraryItemCollectionData::elements)>;
constexpr float kSlotSize = 64.0f;
/// From the top of the screen, clear of the counters.
constexpr float kDrop = 96.0f;
constexpr float kSlideSeconds = 0.35f;
// Counted from the landing of the last icon in flight.
constexpr float kShownSeconds = 3.0f;

} // namespace

void CollectionTray::Build() {
    using namespace kit;
    const Element slots = Row().Frame(skin::kPopup).Pad({22, 18, 22, 22}).Gap(skin::kSmallGap);
    for (size_t i = 0; i < kSlots; ++i) {
        const Element slot = ItemSlot({}, {}, kSlotSize);
        slots.Add(slot.With<CollectionTrayElement>(slot.Get<AssetIcon>()).Into(_elements));
    }
    Element(node()).Fill().Add(
        slots.Named("Panel").Pin(anchor::kTop, {0.0f, -kDrop}).OnClick({this, &CollectionTray::OnClick}));

    using namespace engine::anim;
    // Both states find their target by the name "Panel" given above. Show takes the offset from 96
    // to 0 and the fade from 0 to 1 in 0.35 seconds, and Hide mirrors it. Their completion
    // callbacks clear _animationActive.
    _animator =
        Animate(node(), {
                            State("Show", MoveY({{0, kDrop}, {kSlideSeconds, 0, Ease::OutBack}}, "Panel"),
                                  Fade({{0, 0}, {kSlideSeconds, 1}}, "Panel"))
                                .When("Visible", true)
                                .IfCompleted({this, &CollectionTray::OnTrayShowComplete}),
                            State("Hide", MoveY({{0, 0}, {kSlideSeconds, kDrop}}, "Panel"),
                                  Fade({{0, 1}, {kSlideSeconds, 0}}, "Panel"))
                                .When("Visible", false)
                                .IfCompleted({this, &CollectionTray::OnTrayHideComplete}),
                        });
    node().SetActive(false);
}

void CollectionTray::Initialize() {
    node().SetActive(false);
    _collection = nullptr;
    _trayVisible = false;
    _animationActive = false;
    _flyingElements.Initialize();
}

void CollectionTray::AddElement(BonusObject& bonusObject) {
    node().SetActive(true);
    // During the slide-out _trayVisible is still true, so _animationActive is what keeps a new
    // icon from flying to a slot that is leaving.
    if (_trayVisible && !_animationActive && bonusObject.libraryItem->elementOfCollection == _collection) {
        _flyingElements.SetBonusObjectTarget(bonusObject, GetTargetElement(bonusObject.libraryItem));
        return;
    }
    _flyingElements.AddElement(bonusObject);
    if (!_trayVisible && !_animationActive) {
        ShowTray();
    }
}

void CollectionTray::OnBonusFlyComplete(BonusObject& bonusObject) {
    // It may have slid out while the icon flew.
    const bool shown = node().activeInHierarchy();
    if (CollectionTrayElement* slot = GetTrayElement(bonusObject.libraryItem); slot && shown) {
        slot->StartBlinking();
        engine::Node& effect = EffectFactory::Instance().BonusAddedCanvasEffect().node();
        effect.SetParent(&node());
        engine::Widget::Of(effect).SetScreenPosition(slot->node().worldPosition());
    }
    // OnFlyFinished stands first so that the icon leaves the list of flying ones even when the
    // tray is hidden.
    if (_flyingElements.OnFlyFinished(bonusObject) && shown) {
        StartTask(HideTrayDelayed(kShownSeconds));
    }
}

void CollectionTray::SetCollection(LibraryItemPtr collection) {
    _collection = std::move(collection);
    Inventory& inventory = GameController::Current().playerSelf().inventory;
    for (size_t i = 0; i < kSlots; ++i) {
        const std::optional<std::string>& id = _collection->collectionData->elements[i];
        if (!id) {
            throw std::runtime_error(
                fmt::format("Collection element is null (collection id: {})", _collection->id));
        }
        _elements[i]->Initialize(Library::instance().getItemById(*id), inventory.getItemQtyVisual(*id));
    }
}

CollectionTrayElement* CollectionTray::GetTrayElement(const LibraryItemPtr& item) const {
    const auto found =
        std::ranges::find_if(_elements, [&item](const auto& slot) { return item && slot->Id() == item->id; });
    return found != _elements.end() ? found->get() : nullptr;
}

engine::Node* CollectionTray::GetTargetElement(const LibraryItemPtr& item) const {
    const CollectionTrayElement* slot = GetTrayElement(item);
    return slot ? &slot->node() : nullptr;
}

// Needs a waiting icon, since the oldest one decides the collection. AddElement has just queued
// one, and OnTrayHideComplete checks for one.
void CollectionTray::ShowTray() {
    _animationActive = true;
    _animator->SetBool("Visible", true);
    SetCollection(_flyingElements.GetRequiredCollection());
}

void CollectionTray::HideTray() {
    // Two delays can run at once; the later one must not restart a hide, nor cut the next showing short.
    StopTasks();
    _animationActive = true;
    _animator->SetBool("Visible", false);
}

engine::Task CollectionTray::HideTrayDelayed(float delay) {
    co_await engine::Seconds(delay);
    HideTray();
}

void CollectionTray::OnTrayShowComplete() {
    _trayVisible = true;
    _animationActive = false;
    _flyingElements.OnTrayShowed(*this);
}

// With icons of collections A and B waiting in that order, A is shown first, its icon lands, and 3
// seconds later the tray slides out. B still waits at this point, so the tray comes back for it.
void CollectionTray::OnTrayHideComplete() {
    _trayVisible = false;
    _animationActive = false;
    if (_flyingElements.IsEmpty()) {
        node().SetActive(false);
    } else {
        ShowTray();
    }
}

void CollectionTray::OnClick() {
    UserInterface::Instance().ShowCollectionsWindow(_collection->id);
}

} // namespace brumvale
