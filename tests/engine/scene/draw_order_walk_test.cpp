#include "engine/scene/draw_order_walk.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

namespace brumvale::engine {
namespace {

/// What a place holds that no walk has written since it was set.
constexpr std::int32_t kUnwritten = -100'000;

/// A place for a number that may go while it is listed, as a display object with its sprite view, whose
/// number its mirror takes too.
class Target : public Tracked {
public:
    ~Target() override {
        Expire();
        place.Forget();
    }

    /// Handles to it read null from here on, but its memory stays, so that a number written there shows.
    void Die() {
        Expire();
        place.Forget();
        place.Set(kUnwritten);
    }

    Target* mirror() const { return _mirror.get(); }
    void SetMirror(Target* mirror) {
        _mirror = mirror;
        place.Forget();
    }

    SortingTarget place;

private:
    Handle<Target> _mirror;
};

/// Numbers the targets that it lists, as a bridge numbers its display object or a picture its sprites.
class Numbering : public Component {
public:
    void ListSortingTargets(SortingTargets& targets) const override {
        for (const Handle<Target>& handle : listed) {
            if (Target* target = handle.get()) {
                Target* mirror = target->mirror();
                targets.Add(target->place, mirror ? &mirror->place : nullptr);
            }
        }
    }

    /// Front to back; tell SortingTargetsChanged of a change.
    std::vector<Handle<Target>> listed;
};

class Unnumbered : public Component {};

/// The numbers that a walk of every node gives the live targets, worked out from what is listed.
void NumberEveryNode(const Node& node, int& counter, std::map<const Target*, int>& numbers) {
    for (const Node* child : node.children()) {
        NumberEveryNode(*child, counter, numbers);
    }
    for (const auto& component : node.components()) {
        if (const auto* numbering = dynamic_cast<const Numbering*>(component.get())) {
            for (const Handle<Target>& handle : numbering->listed) {
                if (const Target* target = handle.get()) {
                    numbers[target] = counter;
                    if (const Target* mirror = target->mirror()) {
                        numbers[mirror] = counter;
                    }
                    --counter;
                }
            }
        }
    }
}

class DrawOrderWalkTest : public EngineTest {
protected:
    static constexpr int kTop = 32767;

    /// Numbers the subtree with the kept table and fails unless every live target holds what a walk of every
    /// node would give it, and no target that has gone was written.
    void ExpectNumberedAsEveryNode(Node& from) {
        for (const auto& target : targets) {
            target->place.Set(kUnwritten);
        }
        int counter = kTop;
        scene.Get<DrawOrderWalk>().Number(from, counter);
        int expectedCounter = kTop;
        std::map<const Target*, int> expected;
        NumberEveryNode(from, expectedCounter, expected);
        ASSERT_EQ(counter, expectedCounter);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto found = expected.find(targets[i].get());
            ASSERT_EQ(targets[i]->place.value(), found == expected.end() ? kUnwritten : found->second)
                << "target " << i;
        }
        for (const auto& gone : graveyard) {
            ASSERT_EQ(gone->place.value(), kUnwritten);
        }
    }

    Target& NewTarget() { return *targets.emplace_back(std::make_unique<Target>()); }

    Target& AnyTarget() {
        if (targets.empty()) {
            return NewTarget();
        }
        return *targets[static_cast<std::size_t>(Pick(static_cast<int>(targets.size())))];
    }

    /// Lists `count` targets, mostly new ones, some that others list too.
    Numbering& AddNumbering(Node& node, int count) {
        auto& numbering = node.Add<Numbering>();
        for (int i = 0; i < count; ++i) {
            numbering.listed.emplace_back(Pick(3) ? NewTarget() : AnyTarget());
        }
        return numbering;
    }

    Node& Make(Node& parent) {
        Node& node = parent.AddChild("node");
        const int numbered = Pick(3);
        for (int i = 0; i < numbered; ++i) {
            AddNumbering(node, Pick(3));
        }
        if (Pick(3) == 0) {
            node.Add<Unnumbered>();
        }
        return node;
    }

    /// A target goes: its memory is kept, to show what is written there, or freed, for the sanitizer.
    void KillAnyTarget() {
        if (targets.empty()) {
            return;
        }
        const auto victim = targets.begin() + Pick(static_cast<int>(targets.size()));
        if (Pick(2)) {
            (*victim)->Die();
            graveyard.push_back(std::move(*victim));
        }
        targets.erase(victim);
    }

    /// Another list, of another length: as a picture's sprites or a bridge's object may change.
    void Relist(Numbering& numbering) {
        numbering.listed.resize(static_cast<std::size_t>(Pick(4)));
        for (Handle<Target>& handle : numbering.listed) {
            if (Pick(2)) {
                handle = Pick(2) ? NewTarget() : AnyTarget();
            }
        }
        numbering.SortingTargetsChanged();
    }

    /// One change of any kind to any node or target; `root`, `outside` and `steady` live on, and only `root`
    /// of them moves.
    void Change(Node& root, Node& outside, const Node* steady = nullptr) {
        Node& node = AnyNode();
        const bool fixed = &node == &root || &node == &outside || &node == steady;
        const bool holdsFixed =
            root.IsInside(node) || outside.IsInside(node) || (steady && steady->IsInside(node));
        switch (Pick(15)) {
        case 0:
            nodes.emplace_back(Make(node));
            break;
        case 1:
            // Also out of the numbered subtree and back in, and to the top of the scene.
            if (Node& parent = AnyNode();
                !fixed && !parent.IsInside(node) && !(holdsFixed && Doomed(parent))) {
                node.SetParent(Pick(4) ? &parent : nullptr);
            }
            break;
        case 2:
            node.SetSiblingIndex(Pick(node.parent() ? node.parent()->childCount() : 1));
            break;
        case 3: {
            std::vector<Node*> order = node.children().Copy();
            std::shuffle(order.begin(), order.end(), random);
            order.resize(static_cast<size_t>(Pick(static_cast<int>(order.size()) + 1)));
            node.OrderChildren(order);
            break;
        }
        case 4:
            AddNumbering(node, 1);
            break;
        case 5:
            if (!node.components().empty()) {
                node.components()[static_cast<size_t>(Pick(static_cast<int>(node.components().size())))]
                    ->Destroy();
            }
            break;
        case 6:
            if (auto* numbering = node.Get<Numbering>()) {
                Relist(*numbering);
            }
            break;
        case 7:
            node.SetActive(!node.activeSelf());
            break;
        case 8:
            if (holdsFixed) {
                break;
            }
            if (Pick(2)) {
                node.Destroy();
            } else {
                node.DestroyNow();
            }
            break;
        case 9:
            Step();
            break;
        case 10:
            // Another subtree numbered in between.
            ExpectNumberedAsEveryNode(Pick(2) ? outside : node);
            break;
        case 11:
            // The numbered subtree itself goes elsewhere, with what it holds.
            if (Node& parent = AnyNode(); !parent.IsInside(root) && !Doomed(parent)) {
                root.SetParent(Pick(2) ? &parent : nullptr);
            }
            break;
        case 12:
        case 13:
            KillAnyTarget();
            break;
        case 14:
            // As a display object is given a sprite view, or loses it.
            AnyTarget().SetMirror(Pick(3) ? &AnyTarget() : nullptr);
            break;
        }
    }

    /// It or an ancestor goes at the frame's end.
    static bool Doomed(const Node& node) {
        return node.destroyed() || (node.parent() && Doomed(*node.parent()));
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    Node& AnyNode() {
        std::erase_if(nodes, [](const Handle<Node>& node) { return !node; });
        return *nodes[static_cast<size_t>(Pick(static_cast<int>(nodes.size())))];
    }

    std::mt19937 random;
    std::vector<Handle<Node>> nodes;
    std::vector<std::unique_ptr<Target>> targets;
    /// Targets that have gone, whose memory is kept.
    std::vector<std::unique_ptr<Target>> graveyard;
};

TEST_F(DrawOrderWalkTest, TheKeptTableNumbersAsAVisitToEveryNodeAfterAnyChange) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        random.seed(seed);
        Node& root = Node::Create("root");
        Node& outside = Node::Create("outside");
        nodes = {root, outside};
        for (int i = 0; i < 60; ++i) {
            nodes.emplace_back(Make(AnyNode()));
        }
        for (int change = 0; change < 400; ++change) {
            Change(root, outside);
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", change " << change);
            ExpectNumberedAsEveryNode(root);
            if (HasFatalFailure()) {
                return;
            }
        }
        root.DestroyNow();
        outside.DestroyNow();
        Step();
    }
}

TEST_F(DrawOrderWalkTest, AWideParentNumbersItsFewChangedChildrenAmongTheOthersAsTheFullWalkWould) {
    // A field's container: many children, a few of which change, grow, shrink, move or go between walks, and
    // whose pictures go or are replaced.
    for (const std::uint32_t seed : {11u, 12u, 13u, 14u}) {
        random.seed(seed);
        Node& root = Node::Create("root");
        Node& outside = Node::Create("outside");
        Node& container = root.AddChild("container");
        nodes = {root, outside, container};
        for (int i = 0; i < 80; ++i) {
            Node& child = Make(container);
            nodes.emplace_back(child);
            if (Pick(2)) {
                nodes.emplace_back(Make(child));
            }
        }
        for (int walk = 0; walk < 150; ++walk) {
            for (int changes = Pick(4) + 1; changes > 0; --changes) {
                // Mostly the container's own children, as a field's objects are.
                const int kind = Pick(7);
                if (kind == 5) {
                    // Many at once, as when the whole field is concealed.
                    for (Node* child : container.children().Copy()) {
                        if (Pick(2)) {
                            AddNumbering(*child, 1);
                        }
                    }
                } else if (kind == 6) {
                    KillAnyTarget();
                } else if (kind == 0 && container.childCount() > 1) {
                    container.Child(Pick(container.childCount()))
                        .SetSiblingIndex(Pick(container.childCount()));
                } else if (kind == 1 && container.childCount() > 0) {
                    Node& child = container.Child(Pick(container.childCount()));
                    if (auto* numbering = child.Get<Numbering>()) {
                        Relist(*numbering);
                    } else {
                        AddNumbering(child, Pick(3));
                    }
                } else {
                    Change(root, outside, &container);
                }
            }
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", walk " << walk);
            ExpectNumberedAsEveryNode(root);
            if (HasFatalFailure()) {
                return;
            }
        }
        root.DestroyNow();
        outside.DestroyNow();
        Step();
    }
}

TEST_F(DrawOrderWalkTest, ANodeMarkedChangedAndThenTakenAwayLeavesNothingBehind) {
    Node& root = Node::Create("root");
    Node& container = root.AddChild("container");
    std::vector<Node*> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(&container.AddChild("child"));
        AddNumbering(*children.back(), 1);
    }
    ExpectNumberedAsEveryNode(root);
    // Each is listed as changed in the container, then goes: at once, at the frame's end, or elsewhere.
    for (Node* child : children) {
        AddNumbering(*child, 2);
    }
    children[0]->DestroyNow();
    children[2]->Destroy();
    children[4]->SetParent(&root);
    children[5]->SetParent(nullptr);
    ExpectNumberedAsEveryNode(root);
    Step();
    AddNumbering(*children[1], 1);
    children[3]->SetSiblingIndex(0);
    ExpectNumberedAsEveryNode(root);
    root.DestroyNow();
    children[5]->DestroyNow();
    Step();
}

TEST_F(DrawOrderWalkTest, ATargetThatGoesOrChangesUnderAnUnchangedNodeIsListedAnew) {
    // Nothing about the nodes changes, so only the targets can say that the table no longer holds. Few
    // among many go, as when one object is put down on a farm.
    Node& root = Node::Create("root");
    std::vector<Numbering*> numberings;
    for (int i = 0; i < 60; ++i) {
        Numbering& numbering = root.AddChild("object").Add<Numbering>();
        numbering.listed = {NewTarget(), NewTarget()};
        numberings.push_back(&numbering);
    }
    Target& shared = NewTarget();
    for (Numbering* numbering : {numberings[1], numberings[6]}) {
        numbering->listed.emplace_back(shared);
        numbering->SortingTargetsChanged();
    }
    ExpectNumberedAsEveryNode(root);

    const auto dies = [&](Target* target) {
        const auto place = std::ranges::find(targets, target, &std::unique_ptr<Target>::get);
        (*place)->Die();
        graveyard.push_back(std::move(*place));
        targets.erase(place);
    };
    // A target that gives a number, one that mirrors another's, and one that two components list.
    dies(numberings[2]->listed[0].get());
    Target& mirrored = *numberings[4]->listed[1].get();
    mirrored.SetMirror(&NewTarget());
    ExpectNumberedAsEveryNode(root);
    dies(mirrored.mirror());
    dies(&shared);
    ExpectNumberedAsEveryNode(root);
    // Its mirror changes and then the target goes, before the next numbering; and a target goes for good.
    Target& twice = *numberings[7]->listed[0].get();
    twice.SetMirror(&NewTarget());
    dies(&twice);
    targets.erase(std::ranges::find(targets, numberings[0]->listed[1].get(), &std::unique_ptr<Target>::get));
    ExpectNumberedAsEveryNode(root);
    root.DestroyNow();
    Step();
}

TEST_F(DrawOrderWalkTest, AComponentThatCannotListItsTargetsGivesNoNumberAndTheOthersGoOn) {
    struct Failing : Component {
        void ListSortingTargets(SortingTargets& targets) const override {
            targets.Add(*place);
            throw std::runtime_error("lost its sprites");
        }
        SortingTarget* place = nullptr;
    };
    Node& root = Node::Create("root");
    Target& before = NewTarget();
    Target& failed = NewTarget();
    Target& after = NewTarget();
    root.AddChild("before").Add<Numbering>().listed = {before};
    root.AddChild("failing").Add<Failing>().place = &failed.place;
    root.AddChild("after").Add<Numbering>().listed = {after};
    for (Target* target : {&before, &failed, &after}) {
        target->place.Set(kUnwritten);
    }
    int counter = kTop;
    scene.Get<DrawOrderWalk>().Number(root, counter);
    EXPECT_EQ(log.TakeErrors("lost its sprites"), 1);
    EXPECT_EQ(counter, kTop - 2);
    EXPECT_EQ(before.place.value(), kTop);
    EXPECT_EQ(failed.place.value(), kUnwritten);
    EXPECT_EQ(after.place.value(), kTop - 1);
    root.DestroyNow();
    Step();
}

} // namespace
} // namespace brumvale::engine
