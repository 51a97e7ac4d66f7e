#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"

#include <string>

namespace brumvale {

namespace engine {
class Animator;
}

class InteractiveResource;

/// A tool that appears at a crop and is dragged over the field: fertiliser for growing crops, a shovel for
/// ripe ones. Each showing works on a crop once at most; a click on the tool works on the crop it stands at.
class InteractiveContainer : public engine::Component {
public:
    enum class Mode { Fertilize, Harvest };

    void Build();

    /// Fertilises, using up one of `resource` a crop.
    void Initialize(const LibraryItemPtr& resource, const GameFieldObjectPtr& firstHit);
    /// The callback gets each ripe crop for whose yield there is room.
    void InitializeHarvest(const GameFieldObjectPtr& firstHit,
                           engine::Delegate<const GameFieldObjectPtr&> callback);

    void UpdatePosition();
    void UpdateCount();
    void OnHitPlantObject(const GameFieldObjectPtr& object);
    void OnBeginDragHandler();
    void OnEndDragHandler();

    void OnLateFrame() override { UpdatePosition(); }

private:
    void Open(Mode mode, const GameFieldObjectPtr& firstHit, const std::string& hint);
    void OnIconClick();
    void Fertilize(const GameFieldObjectPtr& crop);
    void Harvest(const GameFieldObjectPtr& crop);

    engine::Handle<InteractiveResource> _resourceIcon;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Label> _counter;
    engine::Handle<engine::Label> _hint;
    std::weak_ptr<LibraryItem> _resource;
    std::weak_ptr<GameFieldObject> _firstHit;
    Mode _mode = Mode::Fertilize;
    engine::Delegate<const GameFieldObjectPtr&> _actionCallback;
};

} // namespace brumvale
