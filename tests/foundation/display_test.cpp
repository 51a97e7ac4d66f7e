/*
 * Builds small display trees and checks placement, visibility, child order, drawing numbers,
 * filters, lifetimes and movie clips. A display object and its scene node are separate: containers
 * and the test's own pointers hold the object, and its node follows it. The stage, the game root
 * and the loading flag are global, so the fixture sets them anew for each test. Drawing numbers
 * count down from kTopSortingOrder, front to back, and several tests compare the usual
 * renumbering, which keeps a table, with a plain walk of every node.
 */
#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "foundation/actions/action_manager.h"
#include "foundation/display/display_tree.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/display/symbols.h"
#include "foundation/loading/loading_globals.h"
#include "support/engine_test.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace brumvale {
namespace {

constexpr engine::Rgba kRed{255, 0, 0, 255};
constexpr engine::Rgba kBlue{0, 0, 255, 255};

class DisplayTest : public EngineTest {
protected:
    DisplayTest() {
        LoadingGlobals::LOADING = false;
        // The stage has to exist before the root can be added to it. Renumbering stands still
        // while LOADING is set, so that flag is cleared first.
        DisplayTree::InitializeFlashStage();
        root = DisplayTree::stage()->addChild(std::make_shared<FSprite>());
        DisplayTree::setGameInstance(root.get());
    }

    // The object comes back in no container; until one takes it, the caller's pointer is all that
    // keeps it alive.
    static FSpritePtr Make(const std::string& name, engine::Rgba color = kRed) {
        const auto object = std::make_shared<FSprite>();
        object->setName(name);
        object->setSprite(engine::Sprite::FromTexture(engine::Texture::FromPixels({40, 20, color})));
        return object;
    }

    std::string BottomToTop() const {
        std::string names;
        for (int index = 0; index < root->numChildren(); ++index) {
            names += root->getChildAt(index)->name();
            // Looks each object up the other way as well, so that an index kept in the child
            // cannot drift from its place in the parent.
            EXPECT_EQ(root->getChildIndex(root->getChildAt(index).get()), index);
        }
        return names;
    }

    /// The numbers of the objects and of their views, renumbered from nothing written with the kept table or
    /// with a walk of every node.
    std::vector<std::pair<int, int>> Numbers(const std::vector<FSpritePtr>& objects, bool kept) const {
        constexpr int kUnwritten = -1;
        for (const auto& object : objects) {
            // Wipes the numbers of the last run, so that an object the renumbering misses shows up
            // as -1 instead of with an old number that happens to be right.
            object->setSortingOrder(kUnwritten);
        }
        if (kept) {
            DisplayTree::ForceUpdateSortingLayers();
        } else {
            int counter = DisplayTree::kTopSortingOrder;
            DisplayTree::UpdateChildLayers(root->node(), counter);
        }
        std::vector<std::pair<int, int>> result;
        for (const auto& object : objects) {
            // An object without a view gives 0, so that both kinds of run stay comparable.
            result.emplace_back(object->sortingOrder(), object->render() ? object->render()->sortOrder() : 0);
        }
        return result;
    }

    FSpritePtr root;
};

TEST_F(DisplayTest, PlacementIsWrittenThroughWithYNegated) {
    const auto object = std::make_shared<FSprite>();
    object->setY(10);
    object->setScaleX(2);
    root->setX(100);
    root->addChild(object);
    // Not a number is ignored, and the scale stays at 2.
    object->setScaleX(NAN);
    EXPECT_EQ(object->y(), -10);
    // The object was placed before it was added, and keeps that: root gives the 100, its own
    // setY(10) the -10.
    EXPECT_EQ(object->globalPoint(), Point(100, -10));
    EXPECT_EQ(object->target->localScale().x, 2);
    EXPECT_EQ(object->target->name(), "FSprite");

    const auto cloud = root->addChild(std::make_shared<ParticleCloud>(nullptr));
    cloud->setY(10);
    // A particle cloud is the exception: its y is not negated.
    EXPECT_EQ(cloud->globalPoint().y, 10);
    // Root is at x 100, so the offsets within the icon come to 14 across and, negated, 8 in y.
    EXPECT_EQ(root->addChild(std::make_shared<GUI_Info_Icon_Energy>())->getChildAt(0)->globalPoint(),
              Point(114, -8));
}

TEST_F(DisplayTest, AnObjectShowsOnlyWhileItIsInTheTreeAndVisible) {
    const auto object = Make("a");
    object->setVisible(true);
    // Being visible is not enough: outside the tree the node is kept under an inactive parent.
    EXPECT_EQ(object->parent()->name(), "Disabled items");
    EXPECT_FALSE(object->target->activeInHierarchy());
    root->addChild(object);
    EXPECT_TRUE(object->target->activeInHierarchy());
    object->removeFromParent();
    EXPECT_FALSE(object->target->activeInHierarchy());
    object->setVisible(false);
    root->addChild(object);
    EXPECT_FALSE(object->target->activeInHierarchy());
}

TEST_F(DisplayTest, IndicesFollowEveryKindOfReordering) {
    // A node without a display object must not count in any index.
    root->node().AddChild("plain");
    const auto a = root->addChild(Make("a"));
    const auto b = root->addChild(Make("b"));
    const auto c = root->addChildAt(Make("c"), 0);
    // An index past the end means the top, so 99 puts "d" last.
    const auto d = root->addChildAt(Make("d"), 99);
    EXPECT_EQ(BottomToTop(), "cabd");
    root->setChildIndex(a.get(), 99);
    // After "a" went to the top the order is "cbda"; -1 means the bottom and gives "dcba".
    root->setChildIndex(d.get(), -1);
    EXPECT_EQ(BottomToTop(), "dcba");
    EXPECT_EQ(root->getChildAtIndex(0), d);
    // "b" is not in the list and keeps its place, the third; the others fill the remaining places
    // in the order given.
    root->setChildOrder(std::vector<DisplayObject*>{a.get(), d.get(), c.get()});
    EXPECT_EQ(BottomToTop(), "adbc");
    // Adding a child that is already there moves it to the top: "dbca". Index 4 is then one past
    // the end, and index 1 is "b".
    root->addChild(a);
    EXPECT_EQ(root->removeChildAt(4), nullptr);
    EXPECT_EQ(root->removeChildAt(1), b);
    EXPECT_EQ(BottomToTop(), "dca");

    // Taking "c" into "a" also takes it out of root.
    a->addChild(c);
    EXPECT_EQ(BottomToTop(), "da");
    // An object cannot go into its own descendant, and an order cannot name an object that is not
    // a child, as "c" no longer is.
    EXPECT_ANY_THROW(a->addChild(root));
    EXPECT_ANY_THROW(root->setChildOrder(std::vector{c.get()}));
}

TEST_F(DisplayTest, ANewOrderIsTakenWhetherOneChildOrSeveralMoved) {
    std::map<char, FSpritePtr> children;
    for (const char name : std::string_view("abcdef")) {
        children[name] = root->addChild(Make(std::string(1, name)));
    }
    // From "abcdef" each time: one moved up or down by one, across all or between others, two swapped, and
    // all turned round.
    for (const std::string_view order :
         {"bacdef", "acdebf", "adbcef", "fabcde", "bcdefa", "aecdbf", "fedcba", "abcdef"}) {
        std::vector<DisplayObject*> backToFront;
        for (const char name : order) {
            backToFront.push_back(children[name].get());
        }
        root->setChildOrder(std::vector<DisplayObject*>{children['a'].get(), children['b'].get(),
                                                        children['c'].get(), children['d'].get(),
                                                        children['e'].get(), children['f'].get()});
        // Going back is a change of the same kind the other way round.
        ASSERT_EQ(BottomToTop(), "abcdef");
        root->setChildOrder(backToFront);
        EXPECT_EQ(BottomToTop(), order);
    }
}

TEST_F(DisplayTest, RenumberingPutsChildrenAboveParentsAndWaitsWhileLoading) {
    const auto lower = root->addChild(Make("lower"));
    const auto hidden = lower->addChild(Make("hidden"));
    const auto upper = root->addChild(Make("upper"));
    hidden->setVisible(false);
    LoadingGlobals::LOADING = true;
    Step();
    // Still 0, since no number is given out while loading.
    EXPECT_EQ(upper->sortingOrder(), 0);
    LoadingGlobals::LOADING = false;
    Step();
    EXPECT_EQ(upper->render()->sortOrder(), 32767);
    // An invisible child takes a number like any other. It lies above its parent, so it is
    // numbered first: 32766 against 32765.
    EXPECT_EQ(hidden->render()->sortOrder(), 32766);
    EXPECT_EQ(lower->render()->sortOrder(), 32765);
    EXPECT_FALSE(DisplayTree::stage()->needUpdate);
}

TEST_F(DisplayTest, RenumberingPassesOverObjectsAndSpritesThatAreGone) {
    // Enough objects that the renumbering looks ahead of the one it numbers, around those that are gone.
    std::vector<FSpritePtr> kept;
    for (int i = 0; i < 60; ++i) {
        kept.push_back(root->addChild(Make("kept")));
    }
    Step();
    // Every fourth object loses its view but stays in the tree, and goes on taking part in the
    // numbering.
    for (std::size_t i = 0; i < kept.size(); i += 4) {
        kept[i]->render()->Destroy();
    }
    Step();
    for (int i = 0; i < 12; ++i) {
        // Held by no container: the object is gone at once, its node stays in the tree until the frame ends.
        const auto gone = Make("gone");
        gone->setParent(root.get());
        gone->setupSprite();
    }
    for (const auto& object : kept) {
        // Clears the numbers of the earlier step, so that the ones read below come from the
        // renumbering that follows.
        object->setSortingOrder(0);
    }
    DisplayTree::ForceUpdateSortingLayers();
    const auto numbers = [&] {
        std::vector<int> result;
        for (const auto& object : kept) {
            result.push_back(object->sortingOrder());
        }
        return result;
    };
    const std::vector<int> walked = numbers();
    // The nodes of the gone objects were added last and lie in front. Had they used up numbers, no
    // kept object would have the top one.
    EXPECT_EQ(*std::ranges::max_element(walked), DisplayTree::kTopSortingOrder);
    int counter = DisplayTree::kTopSortingOrder;
    DisplayTree::UpdateChildLayers(root->node(), counter);
    EXPECT_EQ(walked, numbers());
}

TEST_F(DisplayTest, ABridgeElsewhereNumbersItsObjectsNewViewAndNothingOnceTheObjectHasGone) {
    std::vector<FSpritePtr> objects;
    const auto numbers = [&](bool kept) { return Numbers(objects, kept); };
    for (int i = 0; i < 3; ++i) {
        objects.push_back(root->addChild(Make("object")));
    }
    FSpritePtr marked = Make("marked");
    root->addChildAt(marked, 0);
    // A marker on another object whose bridge leads to this one, as a popup's does: this object and its view
    // take the number of whichever bridge the walk comes to last.
    objects.back()->node().AddChild("marker").Add<InputEventBridge>().setDispObj(marked.get());
    objects.push_back(marked);
    // Numbers clears the old results at each call, so it does not matter which of the two
    // arguments is evaluated first.
    EXPECT_EQ(numbers(true), numbers(false));

    marked->render()->Destroy();
    // The view is gone only after a step, which the next line makes sure of.
    Step();
    ASSERT_FALSE(marked->render());
    EXPECT_EQ(numbers(true), numbers(false));
    // The object has a view again, and the bridge on the other object must lead to this new one,
    // not to the destroyed one.
    marked->setSprite(engine::Sprite::FromTexture(engine::Texture::FromPixels({40, 20, kBlue})));
    // In front, so that every number changes.
    objects.insert(objects.begin(), root->addChild(Make("front")));
    EXPECT_EQ(numbers(true), numbers(false));

    // The last entry is "marked" itself. With this entry and the variable both emptied, root holds
    // the last pointer, so the removal ends the object while the bridge that leads to it stays.
    objects.pop_back();
    root->removeChild(std::exchange(marked, nullptr));
    EXPECT_EQ(numbers(true), numbers(false));
}

TEST_F(DisplayTest, OneChangeAmongManyObjectsIsNumberedAsTheFullWalkWould) {
    // So many objects that each change below leaves most of the kept table as it was.
    constexpr int kObjects = 40;
    std::vector<FSpritePtr> objects;
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(root->addChild(Make("object")));
    }
    const auto numbers = [&](bool kept) { return Numbers(objects, kept); };
    // A marker on one object whose bridge leads to another, as a popup's does.
    auto& marker = objects[30]->node().AddChild("marker").Add<InputEventBridge>();
    // Objects 30 and 5 are far apart, so the bridge reaches into a part of the table that is not
    // next to its own entry.
    marker.setDispObj(objects[5].get());
    EXPECT_EQ(numbers(true), numbers(false));

    // A view goes.
    objects[10]->render()->Destroy();
    Step();
    EXPECT_EQ(numbers(true), numbers(false));
    // The object gets another.
    objects[10]->setSprite(engine::Sprite::FromTexture(engine::Texture::FromPixels({40, 20, kBlue})));
    EXPECT_EQ(numbers(true), numbers(false));
    // The marker leads to another object.
    marker.setDispObj(objects[20].get());
    EXPECT_EQ(numbers(true), numbers(false));
    // The object it leads to goes, the marker stays.
    root->removeChild(objects[20]);
    // The vector held the last pointer, so the object goes here and not at the removal above.
    objects.erase(objects.begin() + 20);
    EXPECT_EQ(numbers(true), numbers(false));
}

TEST_F(DisplayTest, FiltersAndAlphaReachTheWholeSubtree) {
    // addChild returns the child it was given, so the second call adds the leaf to the branch, two
    // levels below root.
    const auto leaf = root->addChild(Make("branch"))->addChild(Make("leaf"));
    root->setAlpha(0.5);
    EXPECT_EQ(leaf->render()->color().a, 0.5f);
    root->setFilter(DisplayObject::FILTER_INACTIVE_OBJECT);
    root->setAlpha(0.9);
    // The filter sets the whole colour: the alpha stays at 0.3 although root was given 0.9 after
    // it.
    EXPECT_EQ(leaf->render()->color(), (engine::Color{0, 0, 0, 0.3f}));
    root->setFilter(DisplayObject::CLEAR_FILTERS);
    root->setFilter("blue");
    // The name "blue" is passed down to the leaf, but the colour stays the default one.
    EXPECT_EQ(leaf->render()->color(), engine::Color());
    EXPECT_EQ(leaf->filter(), "blue");
}

TEST_F(DisplayTest, NodesGoWithTheirObjectsButAChildThatIsStillHeldLivesOn) {
    // A first removal may make nodes that stay. Doing one before the count keeps them out of the
    // comparison.
    root->removeChild(root->addChild(Make("warms up the collector")));
    Step();
    const int before = scene.CountNodes();
    auto branch = root->addChild(Make("branch"));
    branch->addChild(Make("dies"));
    const auto kept = branch->addChild(Make("kept"));
    // The variable is emptied before the call, so nothing holds the branch once it has left root,
    // and "dies" goes with it.
    std::exchange(branch, nullptr)->removeFromParent();
    Step();
    // Of the three nodes only that of "kept" is left. Its parent must read as null, not as the
    // object that has gone.
    EXPECT_EQ(scene.CountNodes(), before + 1);
    EXPECT_EQ(kept->parent(), nullptr);

    // The node is destroyed under an object that is still held; adding the object again has to
    // give it a working node and view.
    kept->target->DestroyNow();
    root->addChild(kept);
    EXPECT_TRUE(kept->render()->running());
}

TEST_F(DisplayTest, AMovieClipShowsOneFrameAndTheSecondPastItsEnd) {
    const auto clip = root->addChild(std::make_shared<MovieClip>());
    clip->gotoAndStop(1);
    clip->addSpriteToClips(Make("A"));
    clip->gotoAndStop(5);
    clip->addSpriteToClips(Make("B"));
    clip->addSpriteToClips(Make("C"));
    std::string shown;
    for (const std::optional<int> frame : {std::optional(3), {0}, {7}, {1}, {}}) {
        // Frames count from 1: 3 shows C and 1 shows A. 0 falls back to A, while 7, past the end,
        // and no frame at all both show B.
        clip->gotoAndStop(frame);
        for (const FSpritePtr& each : clip->spriteClips) {
            // Adds the name of each clip that is shown, so two shown at once would make the text
            // longer than five letters.
            shown += each->target->activeSelf() ? each->name() : "";
        }
    }
    EXPECT_EQ(shown, "CABAB");
}

TEST_F(DisplayTest, AMovieClipPlaysItsAnimationOnce) {
    using namespace engine::anim;
    const auto clip = root->addChild(std::make_shared<MovieClip>());
    // Setting the animation does not start it; play does. It fades from 1 to 0 in half a second,
    // so after 0.6 seconds it has ended and the last alpha stays.
    clip->setAnimation(std::make_shared<engine::AnimationClip>(State("Fade", Alpha({{0, 1}, {0.5f, 0}}))));
    EXPECT_FALSE(clip->playRealtime());
    clip->play();
    EXPECT_TRUE(clip->playRealtime());
    Wait(0.6f);
    EXPECT_FALSE(clip->playRealtime());
    EXPECT_EQ(clip->render()->color().a, 0);
}

TEST_F(DisplayTest, ATreeThatQueuedActionsChangeIsDrawnInItsNewOrder) {
    struct Raise : Action {
        explicit Raise(DisplayObject* object) : object(object) {}
        void onActionUpdate() override {
            object->setX(0);
            // With two children index 1 is the top, so red comes to lie over blue. The order
            // changes while the queue is being updated, and the frame drawn must already follow
            // it.
            object->parent()->setChildIndex(object, 1);
            finishAction();
        }
        // Not owned: the test's own pointer to the red object keeps it alive until the action has
        // run.
        DisplayObject* object;
    };
    const auto red = root->addChild(Make("red", kRed));
    root->addChild(Make("blue", kBlue));
    red->setX(10);
    // Takes one pixel from a captured frame. Both pictures have the same size and end up in the
    // same place, so its colour tells which is on top.
    const auto middle = [&] { return gameEngine.Capture().At(640, 360); };
    Step();
    EXPECT_EQ(middle(), kBlue);
    ActionManager::instance().startAction(std::make_shared<Raise>(red.get()));
    // The action is started in one update and does its work in a later one, so a single frame
    // might not be enough.
    Wait(0.1f);
    EXPECT_EQ(middle(), kRed);
}

} // namespace
} // namespace brumvale
