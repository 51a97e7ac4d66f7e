/*
 * Checks which picture an icon shows, how large it is and when it appears. The fixture loads a
 * small catalogue and a package of pictures; the tests then make icons of a given side and load
 * them by resource id, by address or by catalogue item. Pictures named by an address arrive with
 * Step, while those under "icons/" show at once, and the tests rely on that gap.
 */
#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "content/reset.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"
#include "support/test_package.h"

namespace brumvale {
namespace {

using engine::Vec2;

class AssetIconTest : public EngineTest {
protected:
    AssetIconTest() {
        Library::instance().Load("<library><item id='item_coin' url='coin.png' title='t'/>"
                                 "<item id='truck' url='truck.png' title='t'><car/></item></library>");
    }
    ~AssetIconTest() override { ResetContent(); }

    static AssetIcon& Make(float side) {
        engine::Node& node = engine::Node::Create("Icon");
        engine::Widget::Of(node).SetSize(Vec2(side));
        return node.Add<AssetIcon>();
    }

    /// The width of the sprite itself tells which one it is.
    static float Shown(AssetIcon& icon) {
        // The pictures have widths of 128, 60, 32 and 30, so no two can be confused; 0 means that
        // nothing is shown.
        return icon.image().enabled() ? icon.image().sprite()->width() : 0;
    }

    TestPackage package{{{"content/coin", 128, 128},
                         {"content/truck", 60, 40},
                         {"icons/gold_medium", 32, 32},
                         {"icons/time", 30, 30}}};
};

TEST_F(AssetIconTest, ASmallElementPrefersTheRegistrysIconAndNoPictureSticksOut) {
    AssetIcon& tiny = Make(20);
    // Sides 63 and 64 lie on either side of the limit: the first takes the 32 wide registry icon,
    // the second waits for the full picture.
    AssetIcon& small = Make(63);
    AssetIcon& large = Make(64);
    for (AssetIcon* icon : {&tiny, &small, &large}) {
        icon->LoadByResourceId("item_coin");
    }
    EXPECT_EQ(Shown(small), 32);
    EXPECT_EQ(Shown(large), 0);
    Step();
    EXPECT_EQ(Shown(large), 128);
    EXPECT_EQ(tiny.image().widget().size(), Vec2(20));
    // A picture smaller than the icon keeps its size, while a larger one is shrunk to the side.
    EXPECT_EQ(small.image().widget().size(), Vec2(32));
    EXPECT_EQ(large.image().widget().size(), Vec2(64));

    small.Load("coin.png");
    EXPECT_EQ(small.image().widget().size(), Vec2(63));
    large.LoadByResourceId("virtual_item_time");
    EXPECT_EQ(Shown(large), 30);
    large.LoadByResourceId("nothing");
    EXPECT_EQ(Shown(large), 0);
    EXPECT_EQ(log.TakeErrors("Invalid resourceId nothing"), 1);
}

TEST_F(AssetIconTest, AnEarlierPictureThatArrivesLaterIsNotShown) {
    AssetIcon& icon = Make(100);
    icon.Load("coin.png");
    icon.LoadByResourceId("virtual_item_time");
    // The coin arrives only here, after the newer request was already met, and must be dropped.
    Step();
    EXPECT_EQ(Shown(icon), 30);
}

TEST_F(AssetIconTest, TheCallbackRunsOnceAndCanMoveAVehicle) {
    AssetIcon& icon = Make(100);
    icon.Load(Library::instance().getItemById("truck"), [&] { icon.SetOffset({1, 2}); });
    Step();
    // The offset from the callback is added to the shift a vehicle already has, so the result is
    // not the bare (1, 2).
    EXPECT_EQ(icon.image().widget().shift(), Vec2(9, -23));
    icon.Load("truck.png", true);
    EXPECT_EQ(icon.image().widget().shift(), AssetIcon::OFFSET_VEHICLE);
}

} // namespace
} // namespace brumvale
