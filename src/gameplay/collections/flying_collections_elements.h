#pragma once

#include "gameplay/rewards/bonus_object.h"

#include <deque>

namespace brumvale {

class CollectionTray;

/// The icons of collection elements on their way to the tray: those that circle the middle of the screen
/// until their collection is shown, and those that are flying to their slot.
class FlyingCollectionsElements {
public:
    void Initialize() { *this = {}; }
    void AddElement(BonusObject& bonusObject);
    /// No icon waits.
    bool IsEmpty() const { return _bonusQueue.empty(); }
    /// That of the icon that has waited longest.
    LibraryItemPtr GetRequiredCollection() const;

    /// Sends off the waiting icons of the collection that the tray now shows.
    void OnTrayShowed(CollectionTray& tray);
    void SetBonusObjectTarget(BonusObject& bonusObject, engine::Node* target);
    /// Sends every waiting icon to a quarter circle around the target.
    void setTargetsToStackedElements(engine::Node* target);
    /// Returns whether it was the last one in flight.
    bool OnFlyFinished(BonusObject& bonusObject);
    /// Turns the waiting circle.
    void Update();

private:
    std::deque<engine::Handle<BonusObject>> _bonusQueue;
    std::vector<engine::Handle<BonusObject>> _flyingBonusQueue;
    float _angle = 0.0f;
    /// It and all that wait behind it share one point of the circle.
    engine::Handle<BonusObject> _firstStakedObject;
};

} // namespace brumvale
