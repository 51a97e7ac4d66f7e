/*
 * Moves icons from a waiting queue, where Update swings them around a circle, to a list of those
 * in flight. The tray drives the change: OnTrayShowed takes icons from the front of the queue once
 * their collection is on show, and OnFlyFinished drops them on landing. The queue's order decides
 * which collection comes next.
 */
#include "gameplay/collections/flying_collections_elements.h"

#include "content/catalogue/library_item.h"
#include "engine/render/screen.h"
#include "gameplay/collections/collection_tray.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr size_t kIconsWithOwnPoint = 2;
constexpr float kRadiansPerSecond = 2.0f;
// In screen heights.
constexpr float kCircleRadius = 0.25f;
constexpr float kCircleSwing = 0.125f;
constexpr float kStackRadius = 0.4f;

/// The angle is clockwise from straight up.
engine::Vec2 OnCircle(float screenHeights, float angle) {
    return engine::Vec2(std::sin(angle), std::cos(angle)) * screenHeights * engine::Screen::Get().size().y;
}

} // namespace

void FlyingCollectionsElements::AddElement(BonusObject& bonusObject) {
    _bonusQueue.emplace_back(bonusObject);
    // The third waiting icon becomes the first staked one and stays it until it is sent off, even
    // when icons ahead of it leave.
    if (_bonusQueue.size() > kIconsWithOwnPoint && !_firstStakedObject) {
        _firstStakedObject = bonusObject;
    }
}

LibraryItemPtr FlyingCollectionsElements::GetRequiredCollection() const {
    return _bonusQueue.at(0)->libraryItem->elementOfCollection;
}

void FlyingCollectionsElements::OnTrayShowed(CollectionTray& tray) {
    // Stops at the first icon of another collection, even if later ones would match, so icons
    // leave in the order they came.
    while (!IsEmpty() && GetRequiredCollection() == tray.Collection()) {
        BonusObject& icon = *_bonusQueue.front();
        _bonusQueue.pop_front();
        engine::Node* slot = tray.GetTargetElement(icon.libraryItem);
        SetBonusObjectTarget(icon, slot);
        if (_firstStakedObject == &icon) {
            setTargetsToStackedElements(slot);
        }
        // A hide that is still pending from earlier icons.
        tray.StopTasks();
    }
}

void FlyingCollectionsElements::SetBonusObjectTarget(BonusObject& bonusObject, engine::Node* target) {
    bonusObject.TargetObject = target;
    bonusObject.TargetOffset = {};
    bonusObject.IsWaiting = false;
    _flyingBonusQueue.emplace_back(bonusObject);
}

void FlyingCollectionsElements::setTargetsToStackedElements(engine::Node* target) {
    const auto count = static_cast<float>(_bonusQueue.size());
    float place = 0.0f;
    // The queue is emptied before the loop, which also ends the loop in OnTrayShowed.
    for (const engine::Handle<BonusObject>& icon : std::exchange(_bonusQueue, {})) {
        SetBonusObjectTarget(*icon, target);
        // Set after SetBonusObjectTarget, which clears the offset. Three icons get 0, 30 and 60
        // degrees.
        icon->TargetOffset = OnCircle(kStackRadius, engine::kPi / (2.0f * count) * place++);
    }
    _firstStakedObject = nullptr;
}

bool FlyingCollectionsElements::OnFlyFinished(BonusObject& bonusObject) {
    std::erase(_flyingBonusQueue, &bonusObject);
    return _flyingBonusQueue.empty();
}

void FlyingCollectionsElements::Update() {
    // With five waiting and the staked one at index 2 there are 3 points, 120 degrees apart.
    // Without a staked icon the search runs to the end, and the min gives each icon its own point.
    const auto staked = std::ranges::find(_bonusQueue, _firstStakedObject);
    const auto points =
        static_cast<float>(std::min<size_t>(staked - _bonusQueue.begin() + 1, _bonusQueue.size()));
    // Swings between 0.125 and 0.375 screen heights, twice in each turn.
    const float radius = kCircleRadius - kCircleSwing * std::sin(2.0f * _angle);
    _angle += kRadiansPerSecond * engine::Time().delta;

    float point = 0.0f;
    for (const engine::Handle<BonusObject>& icon : _bonusQueue) {
        icon->TargetOffset = OnCircle(radius, 2.0f * engine::kPi / points * point + _angle);
        // Holds the staked icon and those behind it on the last point.
        point = std::min(point + 1.0f, points - 1.0f);
    }
}

} // namespace brumvale
