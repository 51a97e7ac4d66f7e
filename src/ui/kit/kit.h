#pragma once

// The builders that windows and panels are described with; docs/windows.md shows how, and
// tests/ui/gallery_test.cpp shows what each looks like. "Gives X" names the component that Element::Into
// finds. Include it in sources only: it brings in all those components.

#include "content/icons/asset_icon.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/element.h"
#include "ui/kit/skin.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/marks.h"
#include "ui/widgets/npc_image.h"
#include "ui/widgets/price_sprite.h"
#include "ui/widgets/shop_asset_icon.h"
#include "ui/window/popup_anchor.h"
#include "ui/window/window_tab.h"

namespace brumvale::kit {

using engine::Align;
using engine::kAuto;
using skin::Tone;
namespace anchor = engine::anchor;

// ---- arranging. Each takes any number of Element or Elements; more can follow through Add.

/// Left to right, centred both ways.
Element Row();
/// Top down, each child as wide as the column.
Element Column();
/// Over one another, centred.
Element Layers();
/// In equal cells; with 0 columns, as many as fit.
Element Grid(int columns);
/// Takes up the spare length of a row or column.
Element Spacer();
Element Divider();
/// Makes `content` all that a row's own node shows.
void MountRow(engine::Node& row, Element content);

Element Row(const auto&... children) {
    return Row().Add(children...);
}
Element Column(const auto&... children) {
    return Column().Add(children...);
}
Element Layers(const auto&... children) {
    return Layers().Add(children...);
}

// ---- scrolling lists: fill them through Add, or under ScrollView::content(). Give engine::ScrollView.

Element ScrollRow(float width, float height = kAuto);
Element ScrollColumn(float width, float height);
/// Scrolls down.
Element ScrollGrid(int columns, float width, float height);
/// Its content has no layout yet: for a virtual list.
Element BareScroller(engine::ScrollDirection direction, float width, float height = kAuto);
/// A ScrollRow between two arrows that turn its pages. Gives ScrollRectPageScroller.
Element Paged(Element scrollRow);

// ---- frames

/// A whole window: frame, title ribbon ("Title") and "CloseButton" around a page ("Page", a column). The
/// ribbon is hidden while the title is empty.
Element Dialog(std::string title, Element content);
/// The same with a row of Tab above the page.
Element TabbedDialog(std::string title, Element tabs, Element content);
/// A small frame with a tail, for WindowBase::MountPopup.
Element Popup(Element content);
/// Gives engine::Label.
Element Ribbon(std::string title);
/// An icon, a title or both; `pane`, if any, is shown while it is selected. Gives WindowTab.
Element Tab(std::string_view icon, std::string title = {}, engine::Node* pane = nullptr);
/// The same on the node of a tab of another class.
Element TabFor(WindowTab& logic, std::string_view icon, std::string title = {});

/// A raised column. Frame(skin::kCardSelected), kCardLocked and kCardGold change its look.
Element Card(const auto&... children) {
    return Column(children...).Frame(skin::kCard).Pad({14, 12, 14, 16}).Gap(8);
}
/// A raised row: a line of a list.
Element Strip(const auto&... children) {
    return Row(children...).Frame(skin::kCard).Pad({16, 10, 16, 13}).Justify(Align::Start);
}
/// A sunken column, which sets a group apart.
Element Well(const auto&... children) {
    return Column(children...).Frame(skin::kWell).Pad(skin::kGap);
}
/// A dark, rounded row for Number texts over the field.
Element Pill(const auto&... children) {
    return Row(children...).Frame(skin::kDarkPlate).Pad({18, 7}).Gap(skin::kSmallGap);
}

// ---- texts. Give engine::Label.

/// One line, which shrinks when it is short of room.
Element Text(std::string text = {}, const skin::Font& font = skin::kBody);
Element Heading(std::string text = {});
Element Caption(std::string text = {});
/// White and outlined.
Element Number(std::string text = {});
/// Wraps at that width, or sooner in a narrower parent.
Element Paragraph(std::string text = {}, float maxWidth = skin::kParagraphWidth,
                  const skin::Font& font = skin::kBody);

// ---- pictures

/// A packaged picture at its own size. Gives engine::Image.
Element Picture(std::string_view path);
/// A picture fitted into a square; the path may be empty until later. Gives engine::Image.
Element Icon(std::string_view path, float size = skin::kIconSize);
Element Icon(engine::SpritePtr sprite, float size = skin::kIconSize);
/// The picture of a resource or catalogue item, now or later. Gives AssetIcon.
Element ItemIcon(std::string_view itemId = {}, float size = skin::kIconSize);
/// An ItemIcon in a frame, with a count in the corner. Gives AssetIconWithCount, AssetIcon and engine::Label.
Element ItemSlot(std::string_view itemId = {}, std::string count = {}, float size = skin::kSlotSize);
/// The large picture of a catalogue item, fitted and centred. Gives ShopAssetIcon.
Element ShopPicture(float width, float height);
/// A pale circle behind a picture.
Element Disc(Element picture, float size);
/// Turning rays behind a reward.
Element Shine(Element picture, float size);
/// An icon and a value. Gives engine::Image and engine::Label.
Element Stat(std::string_view icon, std::string value = {});
/// `size` is its height. Gives NpcImage.
Element Portrait(std::string_view npc = {}, float size = skin::kPortraitSize);
/// A portrait that says `content`, in a "Bubble".
Element Speech(Element portrait, Element content);

// ---- prices

/// An icon and an amount. Gives PriceElement.
Element PriceTag(float iconSize = skin::kIconSize);
/// The amounts' font of a PriceTag with icons of that size.
skin::Font PriceFont(float iconSize = skin::kIconSize);
/// Gives PriceSprite.
Element PriceRow(const PriceList& prices = {}, float iconSize = skin::kIconSize);

// ---- buttons. They dip when pressed, turn grey when not interactable and make no sound of their own. All
// give engine::Button, and all but ComboButton give ButtonWithText.

Element Button(std::string title, Tone tone = Tone::Primary, engine::Callback onClick = {});
/// An icon, and a title after it unless that is empty.
Element IconButton(std::string_view icon, std::string title, Tone tone, engine::Callback onClick = {});
/// For one of the skin's signs.
Element RoundButton(std::string_view sign, Tone tone, engine::Callback onClick = {}, float size = 56.0f);
/// WindowWithCloseButton wires the one that it finds directly in its content.
Element CloseButton();
/// A title (which may be empty) and an amount of one currency. Gives ButtonWithPrice.
Element PriceButton(std::string title, Tone tone, engine::Callback onClick = {},
                    std::string_view currencyIcon = skin::kMoneyIcon);
/// The same with a whole price list. Gives ButtonWithPriceSprite.
Element PriceListButton(std::string title, Tone tone, engine::Callback onClick = {});
/// Premium currency and oil together. Gives ButtonCombo.
Element ComboButton(Tone tone, engine::Callback onClick = {});

// ---- other controls

/// These two give engine::Toggle.
Element Switch(bool on, engine::Delegate<bool> onChanged = {});
Element Checkbox(bool on, engine::Delegate<bool> onChanged = {});
/// Gives engine::Slider.
Element Slider(engine::Delegate<float> onChanged = {});
/// Gives engine::TextField.
Element TextInput(std::string placeholder = {});

// ---- marks

/// A bar with a text on it. Gives ProgressMeter.
Element Progress(Tone tone = Tone::Primary);
/// Pinned to its parent's top right corner, and hidden until it has a value. Gives Badge.
Element CountBadge(Tone tone = Tone::Danger);
/// These two are pinned to their parent's top left corner. They give NewMark and SaleLabel.
Element NewTag(std::string text = {});
Element SaleTag(std::string text = {});

} // namespace brumvale::kit
