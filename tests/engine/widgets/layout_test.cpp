/*
 * Lays out trees of widgets and compares the rectangles that result with ones worked out by hand.
 * The canvas is 1280 by 720 units on a screen of the same size, so until a test resizes the
 * screen, a unit is a pixel. Asking a widget for its size or its rectangle on screen brings its
 * layout up to date at once, while placedRect reports what the last layout left. Much of the file
 * is about that difference: marks and measures that go stale while widgets are hidden, moved or
 * changed. The last test makes random changes and holds the result against a tree built afresh.
 */
#include "engine/render/screen.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/line_layout.h"
#include "engine/widgets/scroll_view.h"
#include "support/widget_test.h"

#include <map>
#include <random>

namespace brumvale::engine {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndItsSafeArea) {
    Widget& corner = Box(canvas.SafeArea(), {100, 50}).Pin(anchor::kTopRight, {-10, -20});
    Widget& cover = Box(canvas.node()).Stretch({10, 20, 30, 40});
    // From the top right corner: 1280 - 10 - 100 = 1170 and 720 - 20 - 50 = 650.
    EXPECT_THAT(corner.ScreenRect(), IsRect(1170, 650, 100, 50));
    // The insets are left, top, right and bottom: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 =
    // 660 high.
    EXPECT_THAT(cover.ScreenRect(), IsRect(10, 40, 1240, 660));

    Screen::Get().Resize(2340, 1080);
    Screen::Get().SetSafeInsets({0, 0}, {90, 0});
    // The scale is the smaller of 2340 / 1280 and 1080 / 720, which is 1.5. Insets are in pixels,
    // offsets in units: 2340 - 90 - 15 - 150 = 2085.
    EXPECT_THAT(corner.ScreenRect(), IsRect(2085, 975, 150, 75));

    Screen::Get().Resize(800, 500);
    // Here the width decides, with 800 / 1280 = 0.625, and 500 / 0.625 = 800 units of height.
    // Matched by height the scale is 500 / 720, which leaves 1152 units of width.
    EXPECT_THAT(canvas.widget().rect(), IsRect(-640, -400, 1280, 800));
    canvas.SetMatch(CanvasMatch::Height);
    EXPECT_THAT(canvas.widget().rect(), IsRect(-576, -360, 1152, 720));
}

TEST_F(LayoutTest, AMovedNodeStaysWhereItWasPutUntilItGetsAnOffset) {
    Screen::Get().Resize(2560, 1440);
    Widget& icon = Box(canvas.node(), {10, 10}).Pin(anchor::kBottomLeft);
    icon.node().SetWorldPosition(Vec2(300, 200));
    Step();
    // A new size lays the icon out again, and that must not pull it back to its anchor. At a scale
    // of 2 its 20 units are 40 pixels.
    icon.SetSize({20, 20});
    EXPECT_THAT(icon.ScreenRect(), IsRect(300, 200, 40, 40));

    icon.SetOffset({0, 0});
    icon.node().SetWorldPosition(Vec2(80, 60));
    EXPECT_EQ(icon.offset(), Vec2(40, 30));
    icon.node().SetWorldPosition(Vec2(500, 500));
    // The same offset as before the move. It must not be taken for no change, as the node has been
    // put elsewhere since.
    icon.SetOffset({40, 30});
    EXPECT_EQ(icon.ScreenPosition(), Vec2(80, 60));
}

TEST_F(LayoutTest, ARowIsSizedByTheChildrenThatTakePart) {
    Widget& row = BoxAt({0, 0});
    row.node().Add<Row>(10.0f).SetPadding(5);
    Widget& first = Box(row.node(), {40, 20});
    Widget& second = Box(row.node(), {60, 50});
    Widget& badge = Box(row.node(), {8, 8}).SetIgnoreLayout().Pin(anchor::kTopRight);
    // 5 + 40 + 10 + 60 + 5 = 120 wide, and the tallest child's 50 and the padding make 60. The
    // badge takes no part in either sum.
    EXPECT_THAT(row.ScreenRect(), IsRect(0, 0, 120, 60));
    EXPECT_THAT(first.ScreenRect(), IsRect(5, 20, 40, 20));
    EXPECT_THAT(badge.ScreenRect(), IsRect(112, 52, 8, 8));

    second.node().MoveToFirst();
    EXPECT_THAT(first.ScreenRect(), IsRect(75, 20, 40, 20));
    second.node().SetActive(false);
    EXPECT_THAT(row.ScreenRect(), IsRect(0, 0, 50, 30));
    first.node().Destroy();
    // A destroyed child stops counting before the frame ends. With no child there is no gap
    // either, just the padding.
    EXPECT_THAT(row.ScreenRect(), IsRect(0, 0, 10, 10));
}

TEST_F(LayoutTest, SpareLengthGoesToGrowersAndTheLongestShrinkFirst) {
    Widget& row = BoxAt({0, 0}, {600, 10});
    row.node().Add<Row>();
    Widget& fixed = Box(row.node(), {100, 10});
    Widget& small = Box(row.node()).SetPreferredSize({50, 10}).SetGrow(1).SetMaxSize({70, kAuto});
    Widget& large = Box(row.node()).SetPreferredSize({300, 10}).SetGrow(1).SetMinSize({80, kAuto});

    // At 600 there are 150 to spare, 75 for each grower; small stops at 70 and large takes the
    // rest. At 300 there are 150 too few, and large alone gives way. At 200 large stops at its 80
    // and small is left with 20. At 50 the fixed box keeps its 100 and the row overflows.
    for (const auto [width, smallWidth, largeWidth] :
         {std::array{600.0f, 70.0f, 430.0f}, {470, 60, 310}, {300, 50, 150}, {200, 20, 80}, {50, 0, 80}}) {
        row.SetWidth(width);
        EXPECT_NEAR(small.size().x, smallWidth, 0.01f) << width;
        EXPECT_NEAR(large.size().x, largeWidth, 0.01f) << width;
        EXPECT_NEAR(fixed.size().x, 100, 0.01f);
    }
}

TEST_F(LayoutTest, AColumnAlignsAndSpreads) {
    Widget& box = BoxAt({0, 0}, {200, 100});
    Column& column = box.node().Add<Column>();
    Widget& stretched = Box(box.node(), {kAuto, 10});
    Widget& right = Box(box.node(), {30, 10}).SetAlign(Align::End, {});
    EXPECT_THAT(stretched.ScreenRect(), IsRect(0, 90, 200, 10));
    EXPECT_THAT(right.ScreenRect(), IsRect(170, 80, 30, 10));
    // Spreads the children from end to end, so all the spare length goes between the two and the
    // last lies at the bottom.
    column.SetJustify(Align::Stretch);
    EXPECT_THAT(right.ScreenRect(), IsRect(170, 0, 30, 10));
}

TEST_F(LayoutTest, WrappedTextMakesItsAncestorsTallerEvenBeforeTheyAreShown) {
    Widget& dialog = BoxAt({0, 0}).SetMaxSize({300, kAuto});
    dialog.node().SetActive(false);
    dialog.node().Add<Column>().SetPadding(10);
    Node& row = dialog.node().AddChild("Row");
    row.Add<Row>();
    Box(row, {80, 10});
    Label& label = row.AddChild("Text").Add<Label>("Hi", TextStyle{.size = 20, .wrap = true});
    // One line of size 20 is 25 high, and the padding adds 20. The dialog is measured although it
    // is switched off.
    EXPECT_FLOAT_EQ(dialog.size().y, 45);
    EXPECT_LT(dialog.size().x, 130);

    label.SetText("Möchtest du dieses Gebäude wirklich für immer abreißen?");
    EXPECT_GE(label.LineCount(), 3);
    EXPECT_FALSE(label.Overflows());
    // At its greatest width the dialog leaves the text 300 - 20 - 80 = 200, so the text wraps, and
    // each line makes the row, the column and the dialog 25 taller.
    EXPECT_THAT(dialog.ScreenRect(), IsRect(0, 0, 300, 20 + 25.0f * float(label.LineCount())));
}

TEST_F(LayoutTest, AGridTakesTheColumnsThatFitOrFillsGivenRows) {
    Widget& box = BoxAt({0, 0}, {170, kAuto});
    Grid& grid = box.node().Add<Grid>(0, Vec2(10));
    for (int i = 0; i < 4; ++i) {
        Box(box.node(), {50, 20});
    }
    Widget& last = Box(box.node(), {50, 20});
    // Three columns of 50 with two gaps of 10 fill the 170 exactly. Five cells then need two rows:
    // 20 + 10 + 20 = 50.
    EXPECT_THAT(box.ScreenRect(), IsRect(0, 0, 170, 50));
    EXPECT_THAT(last.ScreenRect(), IsRect(60, 0, 50, 20));

    box.SetWidth(kAuto);
    grid.SetRows(2);
    // With the rows given, cells fill one column after the other, so the fifth starts the third
    // column, in the upper row.
    EXPECT_THAT(last.ScreenRect(), IsRect(120, 30, 50, 20));
    box.node().DestroyChildren();
    EXPECT_EQ(box.size(), Vec2(0));
}

TEST_F(LayoutTest, ADialogIsScaledDownOnlyWhenItDoesNotFit) {
    Node& frame = Box(canvas.node()).Stretch(10).node();
    frame.Add<ScaleToFit>();
    Widget& dialog = Box(frame, {600, 400});
    // Smaller than the 1260 by 700 of the frame, the dialog keeps its size and is not enlarged.
    EXPECT_THAT(dialog.ScreenRect(), IsRect(340, 160, 600, 400));
    dialog.SetHeight(1400);
    // 700 / 1400 is one half, which goes for the width too: 600 becomes 300.
    EXPECT_THAT(dialog.ScreenRect(), IsRect(490, 10, 300, 700));
}

TEST_F(LayoutTest, ShiftAndScaleSurviveALayoutAndMoveNoNeighbour) {
    Node& row = BoxAt({0, 0}).node();
    row.Add<Row>();
    Widget& first = Box(row, {10, 10});
    Widget& animated = Box(row, {10, 10}).SetShift({0, 100});
    Widget& last = Box(row, {10, 10});
    Step();
    animated.node().SetLocalScale(2.0f);
    first.SetWidth(30);
    // The row gives the box the place from x = 30 to 40. Doubled about its middle at (35, 5) it
    // begins at (25, -5), and the shift lifts it by 100.
    EXPECT_THAT(animated.ScreenRect(), IsRect(25, 95, 20, 20));
    EXPECT_THAT(last.ScreenRect(), IsRect(40, 0, 10, 10));
}

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOutAgain) {
    struct CountingStack : Stack {
        // Counts how often this stack has to place its children again.
        void PlaceItems(Items, const Rect&) override { ++passes; }
        int passes = 0;
    };
    Node& row = BoxAt({0, 0}).node();
    row.Add<Row>();
    Widget& neighbour = Box(row, {10, 10});
    const CountingStack& stack = Box(row, {10, 10}).node().Add<CountingStack>();
    Step(3);
    neighbour.SetWidth(20);
    Step(3);
    // The wider neighbour pushes the stack along, but its own size stays, so there is nothing to
    // do inside it.
    EXPECT_EQ(stack.passes, 1);
}

TEST_F(LayoutTest, ALengthIsSettledOnlyWhereNoLayoutCanChangeIt) {
    Node& row = BoxAt({0, 0}).node();
    row.Add<Row>();
    Widget& fixed = Box(row, {40, 30});
    Widget& free = Box(row);
    Widget& tall = Box(canvas.node(), {20, 10}).SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    Widget& scaled = Box(canvas.node(), {300, 30});
    scaled.node().Add<ScaleToFit>();
    Box(scaled.node(), {600, 30});
    ScrollView& view = BoxAt({0, 300}, {100, 100}).node().Add<ScrollView>();
    Widget& content = Widget::Of(view.content()).SetSize({50, 50});
    Step();

    // An empty length stands for one that a layout may still change.
    struct Case {
        Widget* widget;
        std::optional<float> x, y;
    };
    const std::vector<Case> cases{
        {&fixed, 40, 30}, {&free, {}, {}}, {&tall, 20, {}}, {&scaled, {}, {}}, {&content, {}, {}},
    };
    for (const Case& each : cases) {
        for (int axis = 0; axis < 2; ++axis) {
            const std::optional<float> length = each.widget->SettledLength(axis);
            EXPECT_EQ(length, axis == 0 ? each.x : each.y) << each.widget->node().Path() << " axis " << axis;
            if (length) {
                EXPECT_EQ(*length, each.widget->size()[axis]) << each.widget->node().Path();
            }
        }
    }
    // What a layout makes of the fixed lengths that are not settled.
    EXPECT_EQ(tall.size().y, 720);
    // Half scale fits the 600 wide child into 300, and the box itself grows to match: 300 / 0.5 by
    // 30 / 0.5.
    EXPECT_EQ(scaled.size(), Vec2(600, 60));
    EXPECT_EQ(content.size(), Vec2(100, 100));
}

TEST_F(LayoutTest, AWidgetLeftOutOfALayoutWhileOffIsLaidOutOnceShownAndChanged) {
    // Under a node without a widget, so that only its own marks tell the layout of it.
    Node& holder = BoxAt({0, 0}, {100, 100}).node().AddChild("Holder");
    Widget& box = Box(holder);
    box.node().Add<Row>();
    Label& text = box.node().AddChild("Text").Add<Label>("Hay");
    Step();
    const float shortWidth = box.placedRect().width();

    // The layout that leaves it out clears the marks above it, but not its own.
    box.node().SetActive(false);
    Step();
    box.node().SetActive(true);
    Step();
    text.SetText("A much longer text");
    Step();
    const float longWidth = text.widget().placedRect().width();
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_FLOAT_EQ(box.placedRect().width(), longWidth);

    // The other way round: the text changes while it is hidden, a layout passes it by, and the
    // change still has to be met once it is shown.
    box.node().SetActive(false);
    text.SetText("Hay");
    Step();
    box.node().SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(box.placedRect().width(), shortWidth);
}

TEST_F(LayoutTest, AWidgetLeftOutOfAPassThatMeasuresNothingIsLaidOutOnceShown) {
    // Stretched all the way up, so that the pass that leaves the item out measures nothing: only its
    // clearing of the marks above tells that the item's own mark is stale.
    Widget& top = Widget::Of(Node::Create("Top")).Stretch(Insets(-100));
    Widget& row = Box(top.node()).Stretch();
    row.node().Add<Row>().SetJustify(Align::Start);
    Widget& item = Box(row.node(), {20, 20});
    // With no widget above it, Top stretches by 100 each way from the origin. The row thus starts
    // at x = -100, and the item is centred about y = 0.
    EXPECT_THAT(item.ScreenRect(), IsRect(-100, -10, 20, 20));

    item.node().SetActive(false);
    top.LayOutNow();
    item.node().SetActive(true);
    item.SetWidth(40);
    EXPECT_THAT(item.ScreenRect(), IsRect(-100, -10, 40, 20));
}

TEST_F(LayoutTest, AMeasureTakenBetweenChangesIsTakenAgainAfterTheNext) {
    Widget& box = BoxAt({0, 0}, {20, 20});
    Step();

    // No layout runs between the two changes, so the box is still marked when the second one
    // comes. That one must drop the measure all the same.
    box.SetWidth(30);
    EXPECT_FLOAT_EQ(box.MeasureWidth().preferred, 30);
    box.SetWidth(50);
    EXPECT_FLOAT_EQ(box.MeasureWidth().preferred, 50);
    box.SetHeight(30);
    EXPECT_FLOAT_EQ(box.MeasureHeight(50).preferred, 30);
    box.SetHeight(50);
    EXPECT_FLOAT_EQ(box.MeasureHeight(50).preferred, 50);
    EXPECT_THAT(box.ScreenRect(), IsRect(0, 0, 50, 50));
}

TEST_F(LayoutTest, AWidgetMovedWhileMarkedIsLaidOutInItsNewPlace) {
    Widget& from = BoxAt({0, 0}, {100, 100});
    Widget& to = BoxAt({300, 300}, {100, 100});
    Node& holder = to.node().AddChild("Holder");
    Widget& moved = Box(from.node(), {20, 20});
    Step();
    EXPECT_THAT(moved.ScreenRect(), IsRect(40, 40, 20, 20));

    moved.SetWidth(30);
    // The mark was set below the old parent. It has to count in the new place too, where a holder
    // without a widget stands between.
    moved.node().SetParent(&holder);
    Step();
    // ScreenRect would lay the widget out itself. Reading placedRect shows what the step did: 30
    // by 20 centred on the holder at (300, 300).
    EXPECT_THAT(moved.node().ToWorld().Apply(moved.placedRect()), IsRect(285, 290, 30, 20));
}

/// What a node of a tree of widgets is made of, so that a fresh copy can be built.
struct Part {
    // The random test draws a number below 5 and casts it to a kind, so a new kind needs a change
    // there as well. A Holder is a node without a widget.
    enum Kind { Holder, Plain, Row, Column, Text };
    Kind kind = Plain;
    Vec2 size{kAuto};
    float minHeight = kAuto;
    bool ignoresLayout = false;
    std::string text;
};

/// Gives `node` the layout component or label that its kind stands for.
void AddKindOf(Node& node, const Part& part) {
    if (part.kind == Part::Text) {
        node.Add<Label>(part.text, TextStyle{.size = 20, .wrap = true});
    } else if (part.kind == Part::Row) {
        node.Add<engine::Row>(4.0f).SetJustify(Align::Start);
    } else if (part.kind == Part::Column) {
        node.Add<engine::Column>(2.0f);
    }
}

/// Builds `node` and what is below it under `parent`, as `source` stands now, with the parts it was made of.
Node& CopyTree(const Node& source, Node& parent, const std::map<const Node*, Part>& parts) {
    // The copy takes its sizes and texts from the parts and not from the widgets. Each change to a
    // node therefore has to be entered in its part too, or the trees differ for no reason of the
    // layout's.
    const Part& part = parts.at(&source);
    Node& copy = parent.AddChild(source.name());
    copy.SetActive(source.activeSelf());
    AddKindOf(copy, part);
    if (part.kind != Part::Holder) {
        Widget::Of(copy)
            .SetSize(part.size)
            .SetMinSize({kAuto, part.minHeight})
            .SetIgnoreLayout(part.ignoresLayout);
    }
    for (const Node* child : source.children()) {
        CopyTree(*child, copy, parts);
    }
    return copy;
}

/// Where the layout put each shown node of the tree, in its parent's space.
std::vector<std::vector<float>> Placement(const Node& top) {
    std::vector<std::vector<float>> placed;
    // The way through the tree depends on nothing but its shape, so equal trees give lists that
    // can be compared entry by entry. Holders give no entry, but what is below them does.
    std::vector<const Node*> open{&top};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (const Widget* widget = node->Get<Widget>()) {
            const Rect rect = widget->placedRect();
            placed.push_back({node->localPosition().x, node->localPosition().y, rect.width(), rect.height()});
        }
        for (const Node* child : node->children()) {
            if (child->activeSelf()) {
                open.push_back(child);
            }
        }
    }
    return placed;
}

TEST_F(LayoutTest, AnyRunOfChangesEndsAsAFreshCopyIsLaidOut) {
    constexpr int kRuns = 1000;
    constexpr int kNodes = 14;
    constexpr int kChangesARun = 30;
    const std::vector<std::string> words{"", "Hay", "A much longer text than any box was made for"};
    for (int run = 0; run < kRuns; ++run) {
        // The run's number is the seed, so a failing run can be repeated alone. The remainder is
        // taken by hand because the standard leaves the results of its distributions to each
        // library.
        std::mt19937 random(static_cast<std::uint32_t>(run));
        const auto below = [&random](int count) { return static_cast<int>(random() % unsigned(count)); };
        std::map<const Node*, Part> parts;
        std::vector<Node*> nodes{&canvas.node().AddChild("Top")};
        parts[nodes[0]] = {.kind = Part::Column};
        Widget::Of(*nodes[0]).Pin(anchor::kBottomLeft);
        nodes[0]->Add<engine::Column>(2.0f);
        for (int i = 1; i < kNodes; ++i) {
            Node* parent = nodes[below(i)];
            // Labels are given no children here. The climb ends at Top at the latest, which is a
            // column.
            while (parts[parent].kind == Part::Text) {
                parent = parent->parent();
            }
            Part part{.kind = static_cast<Part::Kind>(below(5)), .text = words[below(3)]};
            Node& node = parent->AddChild("N" + std::to_string(i));
            parts[&node] = part;
            nodes.push_back(&node);
            AddKindOf(node, part);
            if (part.kind != Part::Holder) {
                Widget::Of(node);
            }
        }
        Step();
        for (int change = 0; change < kChangesARun; ++change) {
            // Top is left out, so it stays shown, in place and a column throughout.
            Node& node = *nodes[1 + below(kNodes - 1)];
            Part& part = parts[&node];
            Widget* widget = node.Get<Widget>();
            switch (below(9)) {
            case 0:
                node.SetActive(!node.activeSelf());
                break;
            case 1:
                if (part.kind == Part::Text) {
                    part.text = words[below(3)];
                    node.Get<Label>()->SetText(part.text);
                }
                break;
            case 2:
                if (widget) {
                    part.size = {below(2) ? kAuto : float(10 * below(20)),
                                 below(2) ? kAuto : float(below(60))};
                    widget->SetSize(part.size);
                }
                break;
            case 3:
                if (widget) {
                    part.minHeight = float(below(80));
                    widget->SetMinSize({kAuto, part.minHeight});
                }
                break;
            case 4:
                if (widget && part.kind != Part::Text) {
                    part.ignoresLayout = !part.ignoresLayout;
                    widget->SetIgnoreLayout(part.ignoresLayout);
                }
                break;
            case 5: {
                Node* parent = nodes[below(kNodes)];
                // The second check keeps a node from being put below itself, which SetParent
                // answers with an exception.
                if (parts[parent].kind != Part::Text && !parent->IsInside(node)) {
                    node.SetParent(parent);
                }
                break;
            }
            case 6:
                // Laid out from the middle, also where it is switched off.
                if (widget) {
                    widget->rect();
                }
                break;
            case 7:
                // A rectangle taken from or given to a node between others.
                if (part.kind == Part::Plain) {
                    widget->Destroy();
                    // Size, least height and the rest go with the widget, so the part is reset as
                    // a whole.
                    part = {.kind = Part::Holder};
                } else if (part.kind == Part::Holder) {
                    part.kind = Part::Plain;
                    // Where the node stands counts as a place given to it, which a fresh copy would not have.
                    node.SetLocalPosition(Vec3(0.0f));
                    Widget::Of(node);
                }
                break;
            default:
                // One change in nine is a frame, so runs of changes of varying length meet in a
                // single layout.
                Step();
            }
        }
        Step();
        Node& copy = CopyTree(*nodes[0], canvas.node(), parts);
        // The copy is pinned as Top was, since Placement compares the positions of the topmost
        // nodes as well.
        Widget::Of(copy).Pin(anchor::kBottomLeft);
        Step();
        // Compared exactly: both trees should go through the same arithmetic, whatever came
        // before.
        ASSERT_EQ(Placement(*nodes[0]), Placement(copy)) << "run " << run;
        nodes[0]->Destroy();
        copy.Destroy();
        // Lets both trees go, so the next run starts with an empty canvas.
        Step();
    }
}

} // namespace
} // namespace brumvale::engine
