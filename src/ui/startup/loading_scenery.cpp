/*
 * Puts together a landscape from a background and many small pictures, then scales it as a whole
 * to cover its parent. Build turns the patches into single props, sorts them all by depth and
 * creates them in that order. Positions are in the background's pixels and the props are its
 * children, so one scale on the node keeps everything in place.
 */
#include "ui/startup/loading_scenery.h"

#include "engine/render/sprite.h"
#include "field/field_items.h"
#include "field/geometry/iso_math.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr const char* kValley = "loading/valley";

/// `foot` is the middle of the picture's lower edge, in the valley's pixels from its top left.
struct Prop {
    const char* picture;
    engine::Vec2 foot;
    float zoom;
};

// The order here matters just between props with the same foot.y; the rest are sorted in Build.
constexpr Prop kProps[] = {
    {"decor/tree_pine", {470, 362}, 0.50f},         {"buildings/house_4", {560, 378}, 0.48f},
    {"decor/tree_oak", {742, 358}, 0.46f},          {"buildings/government_l2", {662, 390}, 0.62f},
    {"buildings/house_2", {770, 392}, 0.54f},       {"decor/tree_blossom", {832, 386}, 0.50f},
    {"buildings/house_3", {496, 398}, 0.54f},       {"buildings/bakery_l1", {590, 420}, 0.52f},
    {"decor/tree_oak", {430, 404}, 0.56f},          {"buildings/wind_turbine", {1210, 392}, 0.72f},
    {"decor/tree_pine", {28, 452}, 1.15f},          {"decor/tree_pine", {92, 440}, 0.95f},
    {"decor/tree_oak", {1120, 452}, 1.05f},         {"decor/tree_pine", {1262, 476}, 1.25f},
    {"decor/tree_oak", {208, 448}, 0.95f},          {"trees/cherry_tree_5", {790, 470}, 0.85f},
    {"buildings/wheat_mill_l3", {340, 500}, 1.50f}, {"trees/apple_tree_5", {506, 496}, 0.90f},
    {"buildings/warehouse_l3", {950, 546}, 1.45f},  {"buildings/house_1", {116, 560}, 1.40f},
    {"vehicles/truck_02_front", {668, 552}, 1.50f}, {"buildings/cowshed", {1170, 606}, 1.20f},
    {"decor/haystack", {800, 570}, 1.25f},          {"decor/scarecrow", {548, 570}, 1.35f},
    {"decor/flowers_red", {850, 622}, 1.35f},       {"trees/apple_tree_5", {40, 716}, 1.70f},
    {"decor/tree_blossom", {1246, 756}, 1.70f}};

/// A row of beds along the field's y axis; the next row lies along its x axis.
struct Patch {
    engine::Vec2 foot;
    float zoom;
    int bedsInRow;
    std::array<const char*, 2> rows;
};

constexpr Patch kPatches[] = {{{420, 588}, 1.3f, 4, {"crops/sunflowers_3", "crops/wheat_3"}},
                              {{1064, 664}, 1.3f, 2, {"crops/corn_3", "crops/pumpkins_3"}}};

void Stand(engine::Node& valley, const Prop& prop) {
    const kit::Element picture = kit::Picture(std::string("content/") + prop.picture);
    picture.Under(valley).node().SetLocalScale(prop.zoom);
    picture.widget().SetAnchor(engine::anchor::kTopLeft).SetPivot(engine::anchor::kBottom);
    // The foot is measured downwards but the offset upwards, hence the minus: {470, 362} becomes
    // {470, -362} from the top left. With the pivot at the picture's bottom middle, the zoom
    // leaves the foot where it is.
    picture.widget().SetOffset({prop.foot.x, -prop.foot.y});
}

void AddBeds(const Patch& patch, std::vector<Prop>& props) {
    for (int row = 0; row < std::ssize(patch.rows); ++row) {
        for (int bed = 0; bed < patch.bedsInRow; ++bed) {
            // The step is scaled by the patch's zoom as the beds are, so that larger beds also
            // stand further apart. The first patch adds 2 rows of 4 beds, the second 2 rows of 2.
            const engine::Vec2 step = IsoMath::ToWorldInverted(Cell{row, bed} * FieldItems::kPieceSize);
            props.push_back({patch.rows[row], patch.foot + step * patch.zoom, patch.zoom});
        }
    }
}

} // namespace

void LoadingScenery::Build() {
    node().Add<engine::Image>(skin::Find(kValley));
    std::vector<Prop> props(std::begin(kProps), std::end(kProps));
    for (const Patch& patch : kPatches) {
        AddBeds(patch, props);
    }
    // A lower foot is nearer to the viewer, so it comes later and covers what stands behind it.
    // The beds are sorted in with the rest. Equal feet keep their order: the haystack and the
    // scarecrow, both at 570, do not swap.
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return prop.foot.y; });
    for (const Prop& prop : props) {
        Stand(node(), prop);
    }
}

void LoadingScenery::OnLateFrame() {
    const engine::Vec2 needed =
        engine::Widget::Of(*node().parent()).size() / engine::Widget::Of(node()).size();
    // The larger ratio covers both sides. For a parent of 1500 by 1000 and a picture of 1000 by
    // 800 the ratios are 1.5 and 1.25; 1.5 gives 1500 by 1200, with the excess height outside the
    // parent. Done on each late frame, it follows a change of the parent's size.
    node().SetLocalScale(std::max(needed.x, needed.y));
}

} // namespace brumvale
