/*
 * Makes 150 random changes to a farm and checks after each that the display tree kept the right
 * drawing numbers. The tree first brings its numbers up to date in its own way and they are
 * copied. Then the whole farm is numbered afresh, and the two lists must be equal. The changes
 * cover buying, moving and removing objects, effects that change parent or go, hiding, and plain
 * running time. One seeded generator drives every choice, so a failing change can be reached
 * again.
 */
#include "engine/render/drawable.h"
#include "field/geometry/iso_math.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "foundation/display/display_object.h"
#include "foundation/display/display_tree.h"
#include "foundation/display/input_event_bridge.h"
#include "support/pointer_game_test.h"

#include <random>

namespace brumvale {
namespace {

using engine::Node;

/// The numbers that the farm's display objects and pictures hold, in the order of a walk.
std::vector<int> NumbersBelow(const Node& node) {
    std::vector<int> numbers;
    // What lies below a node is listed before the node's own numbers. Both lists of a comparison
    // are made this way, so they differ only if a number or the count of entries does.
    for (const Node* child : node.children()) {
        const std::vector<int> below = NumbersBelow(*child);
        numbers.insert(numbers.end(), below.begin(), below.end());
    }
    for (const auto& component : node.components()) {
        // A bridge that has no display object holds no number and is passed over.
        if (const auto* bridge = dynamic_cast<const InputEventBridge*>(component.get());
            bridge && bridge->dispObj()) {
            numbers.push_back(bridge->dispObj()->sortingOrder());
        }
        if (const auto* drawable = dynamic_cast<const engine::Drawable*>(component.get())) {
            numbers.push_back(drawable->sortOrder());
        }
    }
    return numbers;
}

class DrawOrder : public PointerGameTest {
protected:
    DrawOrder() {
        // Enough that the purchases do not stop for want of coins.
        Hold(Globals::RESOURCE_COINS, 1'000'000);
        Hold(Globals::RESOURCE_OIL, 100);
    }

    // Gives 0 to below - 1, so Pick(4) is 0, 1, 2 or 3. The argument must be at least 1, because
    // the distribution needs a range that is not empty.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // Columns run from 0 to 15 and rows from -4 to 19. The braces fix the order of the two draws,
    // which keeps the sequence of choices the same.
    Cell AnyCell() { return {Pick(16), Pick(24) - 4}; }

    GameFieldObjectPtr AnyObject() {
        const GameFieldObjects& objects = game().field().getAllObjects();
        return objects[static_cast<size_t>(Pick(static_cast<int>(objects.size())))];
    }

    /// Lets go of what is still in hand if no cell would take it.
    void PutDown() {
        // A confirm on a cell that does not take the object leaves it in hand, so up to twenty
        // cells are tried before it is cancelled.
        for (int tries = 0; tries < 20 && game().objectInHand(); ++tries) {
            CarryTo(AnyCell());
            root().BuildConfirmClick();
        }
        if (game().objectInHand()) {
            root().BuildCancelClick();
        }
        // Every change then starts from the same mode, whether the object was placed or cancelled.
        game().setGameMode(Globals::MODE_USE);
    }

    /// Puts an effect or a text on an object of the field, or moves one that is shown to another.
    void ShowEffect() {
        EffectFactory& factory = EffectFactory::Instance();
        engine::Component* effect = nullptr;
        switch (Pick(4)) {
        case 0:
            effect = &factory.GrowEffect();
            break;
        case 1:
            effect = &factory.StatePopupHilight();
            break;
        case 2:
            effect = &factory.InHandArrows();
            break;
        default: {
            FlyingBonusText& text = factory.FlyingBonusTextEffect();
            text.StartFly(Item("item_flour"), 1 + Pick(9), 0);
            effect = &text;
        }
        }
        // Being hung on an object puts the effect inside the numbered tree. If it hung on another
        // object before, its numbers must leave that place.
        effect->node().SetParent(&AnyObject()->node());
        effects.emplace_back(effect);
    }

    engine::Component* AnyEffect() {
        // Handles of destroyed effects turn false and are dropped first. With none left the answer
        // is null, so Pick is not asked for an empty range.
        std::erase_if(effects, [](const engine::Handle<engine::Component>& effect) { return !effect; });
        return effects.empty() ? nullptr
                               : effects[static_cast<size_t>(Pick(static_cast<int>(effects.size())))].get();
    }

    std::mt19937 random{13};
    // Handles and not plain pointers, because an effect can be destroyed while it is still listed,
    // and one effect may be listed twice.
    std::vector<engine::Handle<engine::Component>> effects;
};

TEST_F(DrawOrder, TheFarmIsNumberedAsAWalkOfEveryNodeWouldAfterEveryKindOfChange) {
    static constexpr const char* kBought[] = {"wheat",       "flowers_red", "house_1",
                                              "street_lamp", "bench",       "tree_oak"};
    Node& farm = *Vantrel::instance()->target;
    for (int change = 0; change < 150; ++change) {
        switch (Pick(8)) {
        case 0:
            if (Buy(kBought[Pick(std::size(kBought))])) {
                PutDown();
            }
            break;
        case 1:
            // Animated pictures among them, such as the mill's.
            game().setGameMode(Globals::MODE_BUILD);
            // Pick(3) is 0 one time in three, and then the mill is taken instead of a random
            // object.
            if (game().takeObjectInHandFromField(Pick(3) ? AnyObject() : Find("wheat_mill_l1"))) {
                PutDown();
            }
            game().setGameMode(Globals::MODE_USE);
            break;
        case 2:
            if (const GameFieldObjectPtr object = AnyObject(); !object->isRoad()) {
                // The object leaves the field before the game is told, and is killed last because
                // the calls before still use it.
                game().field().removeObject(object);
                game().onFieldObjectRemoved(object, true);
                object->kill();
            }
            break;
        case 3:
            ShowEffect();
            break;
        case 4:
            // Half of the time the effect moves to another object, otherwise its node is
            // destroyed.
            if (engine::Component* effect = AnyEffect(); effect && Pick(2)) {
                effect->node().SetParent(&AnyObject()->node());
            } else if (effect) {
                effect->node().Destroy();
            }
            break;
        case 5:
            if (const GameFieldObjectPtr object = AnyObject()) {
                object->setVisible(!object->visible());
            }
            break;
        case 6:
            if (const GameFieldObjectPtr object = AnyObject()) {
                // A second way of hiding, through the node's own active flag and not the object's
                // visibility, so the numbering has to notice both.
                object->node().SetActive(!object->node().activeSelf());
            }
            break;
        case 7:
            Step(1 + Pick(30));
            break;
        }
        Step();
        DisplayTree::ForceUpdateSortingLayers();
        // Copied before the full walk, which writes its own numbers over these.
        const std::vector<int> kept = NumbersBelow(farm);
        // The walk starts from the tree's top number and carries the counter through the farm.
        int counter = DisplayTree::kTopSortingOrder;
        DisplayTree::UpdateChildLayers(farm, counter);
        ASSERT_EQ(kept, NumbersBelow(farm)) << "change " << change;
    }
}

} // namespace
} // namespace brumvale
