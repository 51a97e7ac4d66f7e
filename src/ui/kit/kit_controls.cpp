/*
 * Builds what the player presses, drags or types into. Most buttons take one path: a row of title,
 * icons and amounts goes through ButtonAround for its padding and size, then through Pressable for
 * picture, click and tone, and last gets the component that works with its labels. RoundButton
 * goes straight to Pressable with a face of its own. Switch and Checkbox build their looks first
 * and share Switchable for the toggle. An Element is only a reference, so these helpers change the
 * node they are given and return the same one.
 */
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "ui/kit/kit.h"

namespace brumvale::kit {
namespace {

using skin::Shape;

// IconButton replaces this with a smaller minimum.
constexpr float kButtonMinWidth = 150.0f;
/// A smaller control still takes a touch this far across.
constexpr float kTouchSize = 68.0f;
constexpr float kKnobSize = 44.0f;

// The margin is added on each side: a size of 44 gets 12 and one of 56 gets 6. From 68 on it is 0,
// as a negative margin would shrink the area that can be pressed.
Element Touchable(Element control, float size) {
    control.widget().SetHitMargin(std::max(0.0f, (kTouchSize - size) / 2));
    return control;
}

// Works on a face that already has its contents. It renames the node to "Button", so a caller that
// wants another name has to set it afterwards, as CloseButton does.
Element Pressable(Element face, Shape shape, Tone tone, engine::Callback onClick) {
    face.Named("Button").With<engine::Image>().OnClick(std::move(onClick));
    face.node().Add<ButtonLook>(shape).SetTone(tone);
    return face;
}

Element ButtonAround(Element row, Tone tone, engine::Callback onClick) {
    // The padding is 7 larger below than above, which lifts the contents 3.5 over the middle.
    row.Pad({22, 4, 22, 11}).Gap(8).Height(skin::kButtonHeight).MinSize(kButtonMinWidth);
    return Pressable(row, Shape::Button, tone, std::move(onClick));
}

/// Takes no room while it is empty.
Element ButtonTitle(std::string title, Tone tone) {
    // Read before the move, after which the string's contents can't be relied on. The label is
    // made even for an empty title, so that the button's component has one to point to.
    const bool empty = title.empty();
    return Text(std::move(title), skin::FontOn(tone)).Named("Label").Hidden(empty);
}

Element Amount(Tone tone) {
    return Text({}, skin::FontOn(tone)).Named("Amount");
}

// The looks must already be inside the control. offLook may be null, for a control that shows
// nothing extra while it is off.
Element Switchable(Element control, Element onLook, engine::Node* offLook, bool on,
                   engine::Delegate<bool> onChanged) {
    auto& toggle = control.node().Add<engine::Toggle>();
    toggle.SetLooks(&onLook.node(), offLook);
    // Silent, so that setting the first state doesn't count as a change by the player.
    toggle.SetOnSilently(on);
    toggle.Changed.Add(std::move(onChanged));
    return Touchable(control, kKnobSize);
}

Element FillOf(Tone tone) {
    return Element::Create("Fill").With<engine::Image>(skin::Find(Shape::Fill, tone));
}

} // namespace

Element Button(std::string title, Tone tone, engine::Callback onClick) {
    const Element label = ButtonTitle(std::move(title), tone);
    return ButtonAround(Row(label), tone, std::move(onClick))
        .With<ButtonWithText>(&label.Get<engine::Label>());
}

Element IconButton(std::string_view icon, std::string title, Tone tone, engine::Callback onClick) {
    const Element label = ButtonTitle(std::move(title), tone);
    return ButtonAround(Row(Icon(icon), label), tone, std::move(onClick))
        .MinSize(skin::kButtonHeight)
        .With<ButtonWithText>(&label.Get<engine::Label>());
}

Element RoundButton(std::string_view sign, Tone tone, engine::Callback onClick, float size) {
    constexpr float kSignShare = 0.56f;
    // The sign takes 0.56 of the size, about 31 in a button of 56, and the padding below lifts it
    // by 1.
    const Element face = Layers(Icon(sign, size * kSignShare)).Pad({0, 0, 0, 2}).Size(size);
    // There is no title to hold, but the component is added all the same, so that code that looks
    // for a ButtonWithText finds one here too.
    return Touchable(Pressable(face, Shape::Round, tone, std::move(onClick)), size)
        .With<ButtonWithText>(nullptr);
}

Element CloseButton() {
    return RoundButton(skin::kCross, Tone::Danger, {}, kTouchSize).Named("CloseButton");
}

Element PriceButton(std::string title, Tone tone, engine::Callback onClick, std::string_view currencyIcon) {
    const Element label = ButtonTitle(std::move(title), tone);
    const Element icon = Icon(currencyIcon);
    const Element amount = Amount(tone);
    // Title and amount are both Labels, so each is taken from its own Element; Get on the whole
    // button would return the title for both.
    return ButtonAround(Row(label, icon, amount), tone, std::move(onClick))
        .With<ButtonWithPrice>(&label.Get<engine::Label>(), icon.Get<engine::Image>(),
                               amount.Get<engine::Label>());
}

Element PriceListButton(std::string title, Tone tone, engine::Callback onClick) {
    const Element label = ButtonTitle(std::move(title), tone);
    // Starts with an empty price list; the button's component is given the PriceSprite itself.
    const Element prices = PriceRow().Gap(8);
    return ButtonAround(Row(label, prices), tone, std::move(onClick))
        .With<ButtonWithPriceSprite>(&label.Get<engine::Label>(), prices.Get<PriceSprite>());
}

Element ComboButton(Tone tone, engine::Callback onClick) {
    const Element real = Amount(tone);
    const Element oil = Amount(tone);
    // ButtonCombo takes two Labels of the same type, so swapping them would compile and put each
    // amount beside the other's icon.
    return ButtonAround(Row(Icon(skin::kMoneyIcon), real, Icon(skin::kOilIcon), oil), tone,
                        std::move(onClick))
        .With<ButtonCombo>(real.Get<engine::Label>(), oil.Get<engine::Label>());
}

Element Switch(bool on, engine::Delegate<bool> onChanged) {
    // Each look has a knob of its own, at the right for on and at the left for off, so no knob has
    // to be moved.
    const Element onLook =
        FillOf(Tone::Primary).Named("On").Fill(4).Add(Picture(skin::kKnob).Pin(anchor::kRight, {6, -1}));
    const Element offLook = Picture(skin::kKnob).Named("Off").Pin(anchor::kLeft, {-2, -1});
    const Element control = Element::Create("Switch").Frame(skin::kTrack).Size(84, 36).Add(onLook, offLook);
    return Switchable(control, onLook, &offLook.node(), on, std::move(onChanged));
}

Element Checkbox(bool on, engine::Delegate<bool> onChanged) {
    const Element tick = Icon(skin::kTick).Named("On").Tint(engine::Color::Hex(0x7ED63E));
    const Element control = Layers(tick).Named("Checkbox").Frame(skin::kSlot).Size(kKnobSize);
    // No look for off: the frame belongs to the control itself and stays, and only the tick is a
    // look.
    return Switchable(control, tick, nullptr, on, std::move(onChanged));
}

Element Slider(engine::Delegate<float> onChanged) {
    // Half a knob at either end, so that its centre can go all along the track without the knob
    // leaving the control. At the minimum width of 220 the track is 176 long.
    constexpr float kEndRoom = kKnobSize / 2;
    // The left margin is -18, which undoes the track's inset of 22 and starts the fill 4 from the
    // control's edge. In height, 44 less 24 leaves 20, within a groove of 28, so a rim of 4 shows
    // above and below.
    const Element fill = FillOf(Tone::Primary).Fill({4 - kEndRoom, 12, 0, 12});
    const Element knob = Picture(skin::kKnob).Named("Knob");
    const Element control = Element::Create("Slider").Height(kKnobSize).MinSize(220).Add(
        Element::Create("Groove").Frame(skin::kTrack).Fill({0, 8}),
        Element::Create("Track").Fill({kEndRoom, 0}).Add(fill, knob));
    auto& slider = control.node().Add<engine::Slider>();
    slider.SetParts(&fill.widget(), &knob.widget());
    slider.Changed.Add(std::move(onChanged));
    return Touchable(control, kKnobSize);
}

Element TextInput(std::string placeholder) {
    const Element field = Element::Create("TextInput").Frame(skin::kSlot).Height(52).MinSize(220);
    field.node().Add<engine::TextField>(skin::kBody.style, skin::kInk).SetPlaceholder(std::move(placeholder));
    return field;
}

} // namespace brumvale::kit
