/*
 * Wraps a node's button with a title, a tone and prices. The wrappers hold no press state of their
 * own: they forward to the engine button on the same node. ButtonLook listens to that button and
 * repaints when it is enabled or disabled, but only from the first SetTone on.
 */
#include "ui/widgets/buttons.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/widgets/price_sprite.h"

namespace brumvale {

void ButtonLook::SetTone(skin::Tone tone) {
    _tone = tone;
    auto& button = node().GetOrAdd<engine::Button>();
    button.SetDisabledTint({});
    // Dropped before it is added again, so that repeated calls leave one subscription and one
    // repaint for each change.
    button.InteractableChanged.RemoveAllOf(this);
    button.InteractableChanged.Add({this, &ButtonLook::Repaint});
    Repaint();
}

void ButtonLook::Repaint() {
    const skin::Tone shown = node().GetOrAdd<engine::Button>().interactable() ? _tone : skin::Tone::Disabled;
    node().GetOrAdd<engine::Image>().SetSprite(skin::Find(_shape, shown));
    // Reaches direct children only; a label nested deeper keeps its outline. Just the outline
    // colour of the style is replaced.
    for (const engine::Node* child : node().children()) {
        if (auto* label = child->Get<engine::Label>()) {
            engine::TextStyle style = label->style();
            style.outlineColor = skin::FontOn(shown).style.outlineColor;
            label->SetStyle(style);
        }
    }
}

ButtonWithText::ButtonWithText(engine::Label* title) : _title(title) {}

void ButtonWithText::SetTitle(std::string title) {
    if (_title) {
        // The emptiness check has to come before the text is moved away in the next step.
        _title->node().SetActive(!title.empty());
        _title->SetText(std::move(title));
    }
}

bool ButtonWithText::Interactable() const {
    return button().interactable();
}

void ButtonWithText::SetInteractable(bool interactable) {
    button().SetInteractable(interactable);
}

void ButtonWithText::SetTone(skin::Tone tone) {
    // Without a ButtonLook on the node, the tone is ignored.
    if (auto* look = node().Get<ButtonLook>()) {
        look->SetTone(tone);
    }
}

engine::Signal<>& ButtonWithText::onClick() const {
    return button().Clicked;
}

engine::Signal<>& ButtonWithText::onRefused() const {
    return button().Refused;
}

engine::Button& ButtonWithText::button() const {
    // Adds the button if the node has none, so even a query such as Interactable can create it.
    return node().GetOrAdd<engine::Button>();
}

ButtonWithPrice::ButtonWithPrice(engine::Label* title, engine::Image& priceImage, engine::Label& priceText)
    : ButtonWithText(title), _priceImage(priceImage), _priceText(priceText) {}

void ButtonWithPrice::SetPrice(int price) {
    _priceText->SetText(std::to_string(price));
}

void ButtonWithPrice::SetSprite(engine::SpritePtr sprite) {
    _priceImage->SetSprite(std::move(sprite));
}

void ButtonWithPrice::SetPriceVisible(bool visible) {
    // Hides the nodes of the amount and its picture, while the title stays.
    _priceText->node().SetActive(visible);
    _priceImage->node().SetActive(visible);
}

ButtonWithPriceSprite::ButtonWithPriceSprite(engine::Label* title, PriceSprite& prices)
    : ButtonWithText(title), _prices(prices) {}

void ButtonWithPriceSprite::SetPrice(const PriceList& prices) {
    _prices->SetPrice(prices);
}

ButtonCombo::ButtonCombo(engine::Label& realText, engine::Label& oilText)
    : _realText(realText), _oilText(oilText) {}

void ButtonCombo::SetPriceReal(int price) {
    _realText->SetText(std::to_string(price));
}

void ButtonCombo::SetPriceOil(int price) {
    _oilText->SetText(std::to_string(price));
}

} // namespace brumvale
