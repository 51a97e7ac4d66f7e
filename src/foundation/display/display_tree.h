#pragma once

#include "engine/scene/scene.h"
#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The root of the display tree.
class Stage : public DisplayObjectContainer {
public:
    static constexpr const char* kHolderName = "Disabled items";

    /// Always the same.
    const std::string& name() const override;

    /// The tree has changed since its draw order was numbered.
    bool needUpdate = false;
    /// Where the nodes of objects that have never been added anywhere wait.
    const DisplayObjectContainerPtr notActive = std::make_shared<DisplayObjectContainer>();
};

/// Keeps the stage, and the draw order of the game's subtree. The engine draws by number, not by hierarchy,
/// so at the end of a frame in which the tree has changed, unless assets are loading, the subtree is
/// renumbered: children above their parent, and among siblings the top one with all its descendants above the
/// rest.
class DisplayTree : public engine::System {
public:
    static constexpr int kTopSortingOrder = 32767;

    /// Makes a new stage; the old one goes with all that only it owned.
    static void InitializeFlashStage();
    /// Null before InitializeFlashStage.
    static Stage* stage();

    /// The game's root object: only its subtree is numbered.
    static void setGameInstance(DisplayObject* root);

    static void UpdateSortingLayers();
    /// Renumbers at once, whatever is loading, if there is a stage.
    static void ForceUpdateSortingLayers();
    /// Numbers the subtree downward from `counter`, through Component::UpdateSortingOrder, in one walk of
    /// every node.
    static void UpdateChildLayers(const engine::Node& node, int& counter);

    void OnFrameEnd() override;

private:
    std::shared_ptr<Stage> _stage;
    engine::Handle<DisplayObject> _gameInstance;
};

} // namespace brumvale
