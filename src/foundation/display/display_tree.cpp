/*
 * Keeps the stage and renumbers the game's subtree for drawing. A change to the tree just raises
 * the stage's needUpdate, and the end of the frame turns however many there were into one
 * numbering. InitializeFlashStage comes first, since without a stage no change is recorded.
 */
#include "foundation/display/display_tree.h"

#include "engine/scene/draw_order_walk.h"
#include "foundation/loading/loading_globals.h"

namespace brumvale {

const std::string& Stage::name() const {
    static const std::string kName = "Main Flash Stage";
    return kName;
}

void DisplayTree::InitializeFlashStage() {
    const auto fresh = std::make_shared<Stage>();
    // Stored before addChild below, so that the updateTree it calls marks the new stage.
    const std::shared_ptr<Stage> old = std::exchange(engine::Scene::Get<DisplayTree>()._stage, fresh);
    fresh->notActive->setName(Stage::kHolderName);
    fresh->addChild(fresh->notActive);
    // Walks a copy, because SetParent takes each node out of the old holder's list.
    if (old) {
        // The holder does not own what waits in it, so those objects may well outlive it.
        for (engine::Node* waiting : old->notActive->node().children().Copy()) {
            waiting->SetParent(&fresh->notActive->node());
        }
    }
}

Stage* DisplayTree::stage() {
    const DisplayTree* tree = engine::Scene::Find<DisplayTree>();
    return tree ? tree->_stage.get() : nullptr;
}

void DisplayTree::setGameInstance(DisplayObject* root) {
    engine::Scene::Get<DisplayTree>()._gameInstance = root;
}

void DisplayTree::UpdateSortingLayers() {
    const DisplayTree& tree = engine::Scene::Get<DisplayTree>();
    if (tree._stage) {
        tree._stage->needUpdate = false;
    }
    if (tree._gameInstance && tree._gameInstance->target) {
        int counter = kTopSortingOrder;
        // The same numbers as UpdateChildLayers, but a large field that has changed in one place is not
        // walked whole again.
        engine::Scene::Get<engine::DrawOrderWalk>().Number(*tree._gameInstance->target, counter);
    }
}

void DisplayTree::ForceUpdateSortingLayers() {
    if (stage()) {
        UpdateSortingLayers();
    }
}

void DisplayTree::UpdateChildLayers(const engine::Node& node, int& counter) {
    // The first sibling is the top one and takes the highest numbers: if each node uses one,
    // siblings A and B get 32767 and 32766, their parent 32765.
    for (const engine::Node* child : node.children()) {
        UpdateChildLayers(*child, counter);
    }
    for (const auto& component : node.components()) {
        component->UpdateSortingOrder(counter);
    }
}

void DisplayTree::OnFrameEnd() {
    // While assets load the flag stays set, so the change is numbered at a later frame end.
    if (_stage && _stage->needUpdate && _gameInstance && !LoadingGlobals::LOADING) {
        UpdateSortingLayers();
    }
}

} // namespace brumvale
