/*
 * Checks which colliders a world point or a ray from the screen meets. Colliders are attached to
 * sprites or bare nodes, which are then flipped, turned, swapped or switched off to show that
 * picking follows their present state.
 */
#include "engine/picking/picking.h"
#include "engine/render/render_test.h"

namespace brumvale::engine {
namespace {

using PickingTest = RenderTest;

TEST_F(PickingTest, ASpriteIsHitOnlyWhereItIsSolid) {
    Pixels page(64, 64);
    page.Paste(Pixels(24, 24, kRed), 8, 8);
    // The picture is solid red at its upper left, empty at the lower left, and has a faint shadow
    // of alpha 70 at its lower right.
    page.Paste(Pixels(24, 24, {0, 0, 0, 70}), 32, 32);
    InstallAtlas({page}, R"("tree": {"page": 0, "rect": [8,8,48,48], "scale": 2, "size": [24,24],
                                     "offset": [0,0], "pivot": [0,0]})");
    SpriteView& view = Show(Sprite::Find("tree"), {1000, 0});
    view.node().Add<SpriteCollider>();
    // With two texels to a unit and rows counted from the top, the local point (6, 18) reads texel
    // (8 + 12, 8 + 12) = (20, 20), which is red. Height 6 reads row 44 instead, below the red
    // part.
    EXPECT_EQ(Picking::AtPoint({1006, 18}).size(), 1u);
    EXPECT_TRUE(Picking::AtPoint({1006, 6}).empty()) << "transparent";
    EXPECT_TRUE(Picking::AtPoint({1018, 6}).empty()) << "shadow";

    view.SetFlipX(true);
    // The pivot is the left edge at 1000, so flipping mirrors 1006 to 994. The larger square set
    // next is still flipped and spans 920 to 1000.
    EXPECT_EQ(Picking::AtPoint({994, 18}).size(), 1u);
    view.SetSprite(Square(kRed, 80));
    EXPECT_EQ(Picking::AtPoint({930, 70}).size(), 1u);
    view.node().SetActive(false);
    EXPECT_TRUE(Picking::AtPoint({930, 70}).empty());
}

TEST_F(PickingTest, AConcavePolygonFollowsItsNode) {
    Node& node = Node::Create("corner");
    node.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    EXPECT_EQ(Picking::AtPoint({15, 5}).size(), 1u);
    // The point is inside the bounding box but in the notch of the L.
    EXPECT_TRUE(Picking::AtPoint({15, 15}).empty());
    node.SetLocalRotation(90);
    EXPECT_TRUE(Picking::AtPoint({15, 5}).empty());
    // A quarter turn takes (x, y) to (-y, x), so (15, 5) is now found at (-5, 15).
    EXPECT_EQ(Picking::AtPoint({-5, 15}).size(), 1u);
}

TEST_F(PickingTest, ARayMeetsTheFrontmostFirstAndALimitDropsTheHindmost) {
    std::vector<Node*> nodes;
    for (const int order : {5, 9, 1, 5}) {
        SpriteView& view = Show(Square(kRed), {500, 500});
        view.SetSortOrder(order);
        nodes.push_back(&view.node().Add<SpriteCollider>().node());
    }
    camera.node().SetLocalPosition(Vec2(500, 500));
    const std::vector<Hit> hits = Picking::AlongRay({55, 55}, 3);
    ASSERT_EQ(hits.size(), 3u);
    // The order is 9 first, then the two with 5, of which the one created later is in front. The
    // one with order 1 is what the limit drops.
    EXPECT_EQ((std::vector{&hits[0].node(), &hits[1].node(), &hits[2].node()}),
              (std::vector{nodes[1], nodes[3], nodes[0]}));
    // The screen point is 5 pixels from the middle both ways, and the camera looks at (500, 500).
    EXPECT_EQ(hits[0].point, Vec2(505, 505));
}

} // namespace
} // namespace brumvale::engine
