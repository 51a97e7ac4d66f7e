#pragma once

#include "gameplay/collections/flying_collections_elements.h"

namespace brumvale {

namespace engine {
class Animator;
}

class CollectionTrayElement;

/// The panel that slides in when a collection element is won, takes the element's icon into its slot and
/// slides out again. It shows one collection at a time; icons of another wait their turn.
class CollectionTray : public engine::Component {
public:
    void Build();
    /// Hides it and forgets the icons on their way, as a game session starts or ends.
    void Initialize();

    void AddElement(BonusObject& bonusObject);
    void OnBonusFlyComplete(BonusObject& bonusObject);

    const LibraryItemPtr& Collection() const { return _collection; }
    /// Throws when the collection lacks an element.
    void SetCollection(LibraryItemPtr collection);
    /// Null when no slot shows the item.
    CollectionTrayElement* GetTrayElement(const LibraryItemPtr& item) const;
    engine::Node* GetTargetElement(const LibraryItemPtr& item) const;

    void OnFrame() override { _flyingElements.Update(); }

private:
    void ShowTray();
    void HideTray();
    engine::Task HideTrayDelayed(float delay);
    void OnTrayShowComplete();
    void OnTrayHideComplete();
    void OnClick();

    std::vector<engine::Handle<CollectionTrayElement>> _elements;
    engine::Handle<engine::Animator> _animator;
    LibraryItemPtr _collection;
    bool _trayVisible = false;
    bool _animationActive = false;
    FlyingCollectionsElements _flyingElements;
};

} // namespace brumvale
