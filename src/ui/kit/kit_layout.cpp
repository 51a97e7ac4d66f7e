/*
 * Builds what holds other elements: rows, columns, grids, scrolling lists, dialogs, popups and
 * tabs. Row, Column, Layers and Grid each put a layout component on a new node, and the larger
 * builders nest them. A scrolling list starts as a BareScroller, whose content node then gets its
 * layout. Both dialogs pass through DialogAround, which lays frame, header, body and close button
 * in one column. Children are drawn in the order in which they are added, so backgrounds come
 * first and whatever must lie on top comes last.
 */
#include "engine/widgets/grid.h"
#include "engine/widgets/line_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/scroll_rect_page_scroller.h"

namespace brumvale::kit {
namespace {

using engine::Insets;
using engine::ScrollDirection;

// Counts twice: as the thickness of the bar and in the padding that keeps the items clear of it.
constexpr float kThumbThickness = 9.0f;
using skin::kListMargin;

constexpr Insets kDialogPadding{28, 0, 28, 34};
/// The frame starts halfway down the ribbon, so that ribbon and close button lie within the dialog's
/// rectangle.
constexpr Insets kDialogFrameMargins{0, 22, 0, 0};
constexpr Insets kPagePadding{26, 22};
// Leaves enough for the shortest ribbon: 480 less 56 of dialog padding and 88 of room beside the
// ribbon is 336, and a ribbon needs 320.
constexpr float kDialogMinWidth = 480.0f;
constexpr float kRibbonHeight = 76.0f;
constexpr float kRibbonMaxWidth = 760.0f;
constexpr float kRibbonSideRoom = 44.0f;
constexpr float kTabHeight = 62.0f;
/// How far the selected tab reaches over the page's rim, to join it.
constexpr float kTabOverlap = 4.5f;

engine::Node& ContentOf(Element list) {
    return list.Get<engine::ScrollView>().content();
}

Element DialogAround(std::string title, Element body) {
    // Read before the title is moved into the ribbon.
    const bool untitled = title.empty();
    const Element header = Row(Ribbon(std::move(title)).Hidden(untitled));
    // Frame and close button leave the layout, so only header and body are stacked. The header has
    // a fixed height, so the page stays where it is when the ribbon is hidden.
    return Column(Element::Create("Frame").Frame(skin::kDialog).Fill(kDialogFrameMargins),
                  header.Named("Header").Height(kRibbonHeight).Pad({kRibbonSideRoom, 0}), body,
                  CloseButton().Pin(anchor::kTopRight, {2, -6}))
        .Named("Content")
        .Pad(kDialogPadding)
        .Gap(2)
        .MinSize(kDialogMinWidth);
}

Element Page(Element content) {
    // Grows twice: the content fills the page, and the page takes the height that is left in the
    // column around it.
    return Column(content.Grow()).Named("Page").Frame(skin::kPage).Pad(kPagePadding).Grow();
}

} // namespace

Element Row() {
    return Element::Create("Row").With<engine::Row>(skin::kGap);
}

Element Column() {
    return Element::Create("Column").With<engine::Column>(skin::kGap);
}

Element Layers() {
    return Element::Create("Layers").With<engine::Stack>(Align::Center, Align::Center);
}

Element Grid(int columns) {
    return Element::Create("Grid").With<engine::Grid>(columns, engine::Vec2(skin::kGap));
}

Element Spacer() {
    // Two spacers in one row share the spare length equally: of 100 each takes 50.
    return Element::Create("Spacer").Grow();
}

void MountRow(engine::Node& row, Element content) {
    // The column makes the content as wide as the row's node, and Grow makes it as high.
    Element(row).With<engine::Column>(0.0f).Add(content.Grow());
}

Element Divider() {
    return Element::Create("Divider").Frame(skin::kDivider).Height(4);
}

Element BareScroller(ScrollDirection direction, float width, float height) {
    const bool sideways = direction == ScrollDirection::Horizontal;
    const Element list = Element::Create("List").With<engine::ScrollView>(direction).Size(width, height);
    auto& view = list.Get<engine::ScrollView>();
    view.content();

    constexpr float kBarRoom = kListMargin + kThumbThickness;
    // The insets go left, top, right, bottom. The side with the bar gets its thickness on top of
    // the margin: the bottom when scrolling sideways, otherwise the right.
    list.Pad(
        {kListMargin, kListMargin, sideways ? kListMargin : kBarRoom, sideways ? kBarRoom : kListMargin});
    const Element thumb = Element::Create("Thumb").Frame(skin::kThumb).Fill();
    // Goes in through Under because Add would put it into the content, where it would scroll away
    // with the items. It lets the pointer through to the list.
    const Element bar = Element::Create("Bar").Add(thumb).PassPointer().Under(list.node());
    if (sideways) {
        // Pin takes the bar out of the layout but ties it to a single point; the anchors set after
        // it stretch it along the whole edge, so its length follows the list's.
        bar.Pin(anchor::kBottom)
            .Height(kThumbThickness)
            .widget()
            .SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
    } else {
        bar.Pin(anchor::kRight)
            .Width(kThumbThickness)
            .widget()
            .SetAnchors(anchor::kBottomRight, anchor::kTopRight);
    }
    view.SetThumb(&thumb.widget());
    return list;
}

Element ScrollRow(float width, float height) {
    const Element list = BareScroller(ScrollDirection::Horizontal, width, height);
    ContentOf(list).Add<engine::Row>(skin::kGap);
    // A Row centres its children both ways; here they begin at the left edge instead and take the
    // full height of the list.
    return list.Justify(Align::Start).AlignItems(Align::Stretch);
}

Element ScrollColumn(float width, float height) {
    const Element list = BareScroller(ScrollDirection::Vertical, width, height);
    ContentOf(list).Add<engine::Column>(skin::kSmallGap);
    return list;
}

Element ScrollGrid(int columns, float width, float height) {
    const Element list = BareScroller(ScrollDirection::Vertical, width, height);
    ContentOf(list).Add<engine::Grid>(columns, engine::Vec2(skin::kGap));
    return list;
}

Element Paged(Element scrollRow) {
    // Sits on the list's own node and is created before the arrows, whose callbacks need its
    // address; the arrows are handed back to it once both exist.
    auto* pages = &scrollRow.node().Add<ScrollRectPageScroller>();
    const Element left =
        RoundButton(skin::kArrowLeft, Tone::Gold, {pages, &ScrollRectPageScroller::OnScrollLeftClick});
    const Element right =
        RoundButton(skin::kArrowRight, Tone::Gold, {pages, &ScrollRectPageScroller::OnScrollRightClick});
    pages->SetArrows(left.Get<engine::Button>(), right.Get<engine::Button>());
    // The arrows add to the width: with two of 56 and gaps of 2, a list 600 wide becomes 716.
    return Row(left.Named("ScrollLeftButton"), scrollRow, right.Named("ScrollRightButton")).Gap(2);
}

Element Ribbon(std::string title) {
    // At its widest, 760, the ribbon leaves 640 for the text between its side paddings; a longer
    // title shrinks.
    return Row(Text(std::move(title), skin::kTitle).Named("Title"))
        .Named("Ribbon")
        .Frame(skin::kRibbon)
        .Pad({60, 4, 60, 16})
        .Height(kRibbonHeight)
        .MinSize(320)
        .MaxSize(kRibbonMaxWidth);
}

Element Dialog(std::string title, Element content) {
    return DialogAround(std::move(title), Page(content));
}

Element TabbedDialog(std::string title, Element tabs, Element content) {
    // The tabs come after the page, to be drawn over its rim; the row below only keeps their room.
    const Element body = Layers(Column(Element::Create("TabRoom").Height(kTabHeight), Page(content))
                                    .Gap(0)
                                    .AlignSelf(Align::Stretch, Align::Stretch),
                                tabs.Named("Tabs").Gap(4).Pad({24, 0}).AlignSelf(Align::Start, Align::Start));
    return DialogAround(std::move(title), body.Named("Body").Grow());
}

Element Popup(Element content) {
    // The tail is pinned and hangs 16.5 below the frame, so it adds nothing to the popup's
    // measured height.
    return Column(content, Picture(skin::kPopupTail).Named("Tail").Pin(anchor::kBottom, {0, -16.5f}))
        .Named("Content")
        .Frame(skin::kPopup)
        .Pad({32, 24, 32, 34});
}

Element Tab(std::string_view icon, std::string title, engine::Node* pane) {
    return TabFor(engine::Node::Create("Tab").Add<WindowTab>(pane), icon, std::move(title));
}

Element TabFor(WindowTab& logic, std::string_view icon, std::string title) {
    // Both faces cover the tab without taking room in its row, and are added before icon and
    // title, to lie behind them. The normal one starts 5 lower, so the selected tab stands taller.
    const Element normal = Element::Create("Normal").Frame(skin::kTab).Fill({0, 5, 0, -1});
    const Element selected =
        Element::Create("Selected").Frame(skin::kTabSelected).Fill({0, 0, 0, -kTabOverlap});
    const Element tab =
        Element(logic.node()).With<engine::Row>(skin::kSmallGap).Pad({16, 8, 16, 2}).Add(normal, selected);
    if (!icon.empty()) {
        tab.Add(Icon(icon, 44));
    }
    if (!title.empty()) {
        tab.Add(Text(std::move(title), skin::Plain(21, skin::kDarkInk)));
    }
    // Done once both faces and the contents are in place, so that the tab starts out unselected.
    logic.Reset();
    logic.SetSelected(false);
    // OnClick makes a button that dips; the empty pressed look takes that away, so a tab stays
    // joined to the page while it is pressed.
    tab.OnClick({&logic, &WindowTab::OnClick}).Get<engine::Button>().SetPressedLook({});
    // An icon alone needs 44 and 32 of padding, 76 in all, so the minimum widens such a tab to 88.
    return tab.Height(kTabHeight).MinSize(88);
}

} // namespace brumvale::kit
