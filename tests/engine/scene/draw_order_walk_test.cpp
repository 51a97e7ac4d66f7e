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
            Node& node = AnyNode();
            const bool fixed = &node == &root || &node == &outside;
            switch (Pick(11)) {
            case 0:
                nodes.emplace_back(Make(node));
                break;
            case 1:
                // Also out of the numbered subtree and back in.
                if (Node& parent = AnyNode(); !fixed && !parent.IsInside(node)) {
                    node.SetParent(&parent);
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
                if (fixed) {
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
            }
            const auto [kept, every] = BothWalks(root);
            ASSERT_EQ(kept, every) << "seed " << seed << ", change " << change;
        }
        root.DestroyNow();
        outside.DestroyNow();
        Step();
    }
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
