#include "engine/scene/draw_order_walk.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace brumvale::engine {
namespace {

/// Who was given which number, in turn.
using Numbers = std::vector<std::pair<const Component*, int>>;

class Numbered : public Component {
public:
    Numbered(Numbers& numbers, int count) : count(count), _numbers(numbers) {}

    void UpdateSortingOrder(int& counter) override {
        for (int i = 0; i < count; ++i) {
            _numbers.emplace_back(this, counter--);
        }
    }

    /// May change between walks, as a picture's number of sprites may.
    int count;

private:
    Numbers& _numbers;
};

class Unnumbered : public Component {};

/// Who was asked what, in turn: a stage to foresee, or (kNumbering) for its number.
using Calls = std::vector<std::pair<const Component*, int>>;

class Foreseeing : public Component {
public:
    static constexpr int kNumbering = -1;

    explicit Foreseeing(Calls& calls) : _calls(calls) {}

    void ForeseeSortingOrder(int stage) const override { _calls.emplace_back(this, stage); }
    void UpdateSortingOrder(int& counter) override {
        _calls.emplace_back(this, kNumbering);
        --counter;
    }

private:
    Calls& _calls;
};

/// What the kept order must always agree with: a visit to every node.
void NumberEveryNode(const Node& node, int& counter) {
    for (const Node* child : node.children()) {
        NumberEveryNode(*child, counter);
    }
    for (const auto& component : node.components()) {
        component->UpdateSortingOrder(counter);
    }
}

class DrawOrderWalkTest : public EngineTest {
protected:
    static constexpr int kTop = 32767;

    /// Both walks from the top, each with the calls it made and where its counter ended.
    std::pair<Numbers, Numbers> BothWalks(Node& from) {
        int kept = kTop;
        scene.Get<DrawOrderWalk>().Number(from, kept);
        Numbers keptNumbers = std::exchange(numbers, {});
        int every = kTop;
        NumberEveryNode(from, every);
        Numbers everyNumbers = std::exchange(numbers, {});
        keptNumbers.emplace_back(nullptr, kept);
        everyNumbers.emplace_back(nullptr, every);
        return {keptNumbers, everyNumbers};
    }

    Node& Make(Node& parent) {
        Node& node = parent.AddChild("node");
        const int numbered = Pick(3);
        for (int i = 0; i < numbered; ++i) {
            node.Add<Numbered>(numbers, Pick(3));
        }
        if (Pick(3) == 0) {
            node.Add<Unnumbered>();
        }
        return node;
    }

    /// One change of any kind to any node; `root`, `outside` and `steady` live on, and only `root` of them
    /// moves.
    void Change(Node& root, Node& outside, const Node* steady = nullptr) {
        Node& node = AnyNode();
        const bool fixed = &node == &root || &node == &outside || &node == steady;
        const bool holdsFixed =
            root.IsInside(node) || outside.IsInside(node) || (steady && steady->IsInside(node));
        switch (Pick(12)) {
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
            node.Add<Numbered>(numbers, 1);
            break;
        case 5:
            if (!node.components().empty()) {
                node.components()[static_cast<size_t>(Pick(static_cast<int>(node.components().size())))]
                    ->Destroy();
            }
            break;
        case 6:
            if (auto* numbered = node.Get<Numbered>()) {
                numbered->count = Pick(4);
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
            BothWalks(Pick(2) ? outside : node);
            break;
        case 11:
            // The numbered subtree itself goes elsewhere, with what it holds.
            if (Node& parent = AnyNode(); !parent.IsInside(root) && !Doomed(parent)) {
                root.SetParent(Pick(2) ? &parent : nullptr);
            }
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

    Numbers numbers;
    std::mt19937 random;
    std::vector<Handle<Node>> nodes;
};

TEST_F(DrawOrderWalkTest, TheKeptOrderNumbersAsAVisitToEveryNodeAfterAnyChange) {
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
            const auto [kept, every] = BothWalks(root);
            ASSERT_EQ(kept, every) << "seed " << seed << ", change " << change;
        }
        root.DestroyNow();
        outside.DestroyNow();
        Step();
    }
}

TEST_F(DrawOrderWalkTest, AWideParentNumbersItsFewChangedChildrenAmongTheOthersAsTheFullWalkWould) {
    // A field's container: many children, a few of which change, grow, shrink, move or go between walks.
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
                const int kind = Pick(6);
                if (kind == 5) {
                    // Many at once, as when the whole field is concealed.
                    for (Node* child : container.children().Copy()) {
                        if (Pick(2)) {
                            child->Add<Numbered>(numbers, 1);
                        }
                    }
                } else if (kind == 0 && container.childCount() > 1) {
                    container.Child(Pick(container.childCount()))
                        .SetSiblingIndex(Pick(container.childCount()));
                } else if (kind == 1 && container.childCount() > 0) {
                    Node& child = container.Child(Pick(container.childCount()));
                    if (auto* numbered = child.Get<Numbered>()) {
                        numbered->count = Pick(4);
                    } else {
                        child.Add<Numbered>(numbers, Pick(3));
                    }
                } else {
                    Change(root, outside, &container);
                }
            }
            const auto [kept, every] = BothWalks(root);
            ASSERT_EQ(kept, every) << "seed " << seed << ", walk " << walk;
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
        children.back()->Add<Numbered>(numbers, 1);
    }
    BothWalks(root);
    // Each is listed as changed in the container, then goes: at once, at the frame's end, or elsewhere.
    for (Node* child : children) {
        child->Add<Numbered>(numbers, 2);
    }
    children[0]->DestroyNow();
    children[2]->Destroy();
    children[4]->SetParent(&root);
    children[5]->SetParent(nullptr);
    {
        const auto [kept, every] = BothWalks(root);
        EXPECT_EQ(kept, every);
    }
    Step();
    children[1]->Add<Numbered>(numbers, 1);
    children[3]->SetSiblingIndex(0);
    const auto [kept, every] = BothWalks(root);
    EXPECT_EQ(kept, every);
    root.DestroyNow();
    children[5]->DestroyNow();
    Step();
}

TEST_F(DrawOrderWalkTest, AsksEveryComponentToForeseeEachStageInTurnBeforeNumberingIt) {
    // Fewer components than the walk looks ahead, and many more.
    for (const int count : {3, 100}) {
        Node& root = Node::Create("root");
        std::vector<const Component*> components;
        Calls calls;
        for (int i = 0; i < count; ++i) {
            components.push_back(&root.AddChild("node").Add<Foreseeing>(calls));
        }
        int counter = kTop;
        scene.Get<DrawOrderWalk>().Number(root, counter);
        EXPECT_EQ(counter, kTop - count);
        std::vector<int> expected;
        for (int stage = 0; stage < Component::kSortingOrderStages; ++stage) {
            expected.push_back(stage);
        }
        expected.push_back(Foreseeing::kNumbering);
        for (const Component* component : components) {
            std::vector<int> asked;
            for (const auto& [who, what] : calls) {
                if (who == component) {
                    asked.push_back(what);
                }
            }
            EXPECT_EQ(asked, expected) << "count " << count;
        }
        root.DestroyNow();
        Step();
    }
}

} // namespace
} // namespace brumvale::engine
