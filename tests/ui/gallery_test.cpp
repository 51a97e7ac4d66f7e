// Every builder of the kit, in sample windows. Run with BRUMVALE_SHOTS=folder to look at them.

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "engine/widgets/slider.h"
#include "support/ui_test.h"
#include "ui/kit/kit.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {
namespace {

using namespace kit;

// The title, picture and price come from the library item, while the time and the experience are
// fixed samples. A locked card gets a disabled button that names a level in place of the price, so
// the item needs shop data only when the card is not locked.
Element ShopCard(const char* id, bool locked = false) {
    const LibraryItemPtr item = Library::instance().getItemById(id);
    const Element picture = ShopPicture(140, 130);
    picture.Get<ShopAssetIcon>().Load(item);
    const Element buy =
        locked ? IconButton(skin::kLock, "Level 9", Tone::Disabled) : PriceListButton({}, Tone::Primary);
    if (!locked) {
        buy.Get<ButtonWithPriceSprite>().SetPrice(item->shopData->price);
    }
    return Card(Heading(item->title), Disc(picture, 160), Stat("icons/time", "30 min"),
                Stat("icons/xp_medium", "+7"), buy)
        .Frame(locked ? skin::kCardLocked : skin::kCard)
        .Width(205);
}

// Puts tabs with and without a caption or a tag beside cards that are plain, on sale, selected and
// locked, so that the variants are seen together.
class ShopSample : public WindowWithCloseButton {
public:
    void Build() override {
        const Element tabs =
            Row(Tab("icons/farming"), Tab("icons/residence"), Tab("icons/production").Add(NewTag("new")),
                Tab("icons/transport", "Transport"));
        tabs.Get<WindowTab>().SetSelected(true);
        // Five cards of 205 need 1025 before any gaps, more than the 876 of the row, so the row
        // has to scroll and there is something to page through.
        Mount(TabbedDialog(
            "Shop", tabs,
            Paged(ScrollRow(876).Add(ShopCard("wheat"), ShopCard("wheat_mill_l1").Add(SaleTag("-30%")),
                                     ShopCard("corn").Frame(skin::kCardSelected), ShopCard("bakery_l1", true),
                                     ShopCard("wheat")))));
    }
};

// The buttons stand above the divider, with the controls and the lists side by side below it,
// which makes this the widest mix of parts in one dialog.
class ControlsSample : public WindowWithCloseButton {
public:
    void Build() override {
        // A long German title, which has to fit at every size that LookAt tries, down to a width
        // of 800.
        Mount(Dialog("Einstellungen und Benachrichtigungen",
                     Column(Buttons(), Divider(), Row(Controls(), Lists()))));
    }

private:
    static Element Buttons() {
        const Element price = PriceButton("Speed up", Tone::Gold).Add(CountBadge());
        // The price and the badge sit on the same element, so both are reached through it once the
        // badge has been added.
        price.Get<ButtonWithPrice>().SetPrice(12);
        price.Get<Badge>().SetValue("3");
        const Element combo = ComboButton(Tone::Info);
        combo.Get<ButtonCombo>().SetPriceReal(2);
        combo.Get<ButtonCombo>().SetPriceOil(40);
        const Element off = Button("Off");
        off.Get<ButtonWithText>().SetInteractable(false);
        return Row(Button("Cancel", Tone::Quiet), Button("Remove", Tone::Danger), price, combo, off);
    }

    static Element Controls() {
        const Element bar = Progress();
        // 7 of 10 here and 0.4 on the slider below leave both the filled and the empty part of
        // each bar in view.
        bar.Get<ProgressMeter>().SetCount(7, 10);
        const Element slider = Slider();
        slider.Get<engine::Slider>().SetValue(0.4f);
        return Well(
            Row(Text("Music"), Spacer(), Switch(true), Switch(false), Checkbox(true), Checkbox(false)),
            Row(RoundButton(skin::kMinus, Tone::Danger), slider.Grow(),
                RoundButton(skin::kPlus, Tone::Primary)),
            bar, Row(TextInput("Your name"), Pill(Icon(skin::kOilIcon, 30), Number("34/50"))),
            Row(PriceRow({{"item_coin", 1200}, {"item_wheat", 5}}),
                RoundButton(skin::kInfo, Tone::Info, {}, 44)));
    }

    static Element Lists() {
        const Element rows = ScrollColumn(430, 190);
        for (const char* name : {"Wheat", "Corn", "Flour"}) {
            rows.Add(Strip(ItemIcon("item_wheat", 56),
                           Column(Text(name).TextAlign(Align::Start), Caption("In the barn: 12")).Gap(0),
                           Spacer(), Button("Sell").MinSize(110)));
        }
        // Four slots in three columns start a second row, and the last slot is left empty to show
        // how one without an item looks.
        return Column(rows, Row(ScrollGrid(3, 340, 120)
                                    .Add(ItemSlot("item_wheat", "12"), ItemSlot("item_coin", "1200"),
                                         ItemSlot("wheat_mill_l1"), ItemSlot()),
                                Shine(ItemIcon("item_money", 64), 80)));
    }
};

class PopupSample : public WindowBase {
public:
    void Build() override {
        // The popup hangs on a point of the world and not on the middle of the screen, so it has
        // to hold itself in view when that point is outside.
        MountPopup(Popup(Column(Heading("Mill"),
                                Grid(2).Add(ItemSlot("item_wheat", "3/5"), ItemSlot("item_corn", "5/5")),
                                Button("Finish"))))
            .PointAtWorld({-560, -100});
    }
};

class GalleryTest : public UiTest {
protected:
    // Opens the sample once and resizes the screen under it, so every size after the first checks
    // that an open window lays itself out again.
    template <class Sample>
    void LookAt(const std::string& name) {
        windows.OpenMain(ui.SingleWindow<Sample>());
        // The shapes run from 1.33 times as wide as high, at 1024 by 768, to 2.17 times, at 2340
        // by 1080.
        for (const auto& [width, height] : {std::pair{1280, 720}, {800, 500}, {1024, 768}, {2340, 1080}}) {
            engine::Screen::Get().Resize(width, height);
            Settle();
            // The name holds the width alone, which is enough while no two sizes share one; a
            // second size 1280 wide would take the same name.
            ExpectTidy(Top(), fmt::format("gallery_{}_{}", name, width));
        }
    }
};

TEST_F(GalleryTest, TabsAndCardsFitEveryScreen) {
    LookAt<ShopSample>("shop");
}

TEST_F(GalleryTest, ControlsFitEveryScreen) {
    LookAt<ControlsSample>("controls");
}

TEST_F(GalleryTest, APopupStaysOnScreenWhenItsTargetDoesNot) {
    LookAt<PopupSample>("popup");
}

} // namespace
} // namespace brumvale
