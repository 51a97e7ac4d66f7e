#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"
#include "ui/kit/skin.h"

#include <string>

namespace brumvale {

/// Keeps the picture of the node's button, and the outline of its texts, in a tone; grey while it cannot be
/// pressed.
class ButtonLook : public engine::Component {
public:
    explicit ButtonLook(skin::Shape shape) : _shape(shape) {}

    void SetTone(skin::Tone tone);

private:
    void Repaint();

    skin::Shape _shape;
    skin::Tone _tone = skin::Tone::Primary;
};

/// The button of its node, with a title.
class ButtonWithText : public engine::Component {
public:
    /// Null for a button without a title.
    explicit ButtonWithText(engine::Label* title);

    void SetTitle(std::string title);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void SetTone(skin::Tone tone);
    engine::Signal<>& onClick() const;
    /// Clicked while it could not be pressed.
    engine::Signal<>& onRefused() const;

private:
    engine::Button& button() const;

    engine::Handle<engine::Label> _title;
};

/// A button with an amount of one currency.
class ButtonWithPrice : public ButtonWithText {
public:
    ButtonWithPrice(engine::Label* title, engine::Image& priceImage, engine::Label& priceText);

    void SetPrice(int price);
    /// The currency's picture.
    void SetSprite(engine::SpritePtr sprite);
    void SetPriceVisible(bool visible);

private:
    engine::Handle<engine::Image> _priceImage;
    engine::Handle<engine::Label> _priceText;
};

/// A button with a whole price list.
class ButtonWithPriceSprite : public ButtonWithText {
public:
    ButtonWithPriceSprite(engine::Label* title, PriceSprite& prices);

    void SetPrice(const PriceList& prices);

private:
    engine::Handle<PriceSprite> _prices;
};

/// A price in premium currency beside one in oil.
class ButtonCombo : public engine::Component {
public:
    ButtonCombo(engine::Label& realText, engine::Label& oilText);

    void SetPriceReal(int price);
    void SetPriceOil(int price);

private:
    engine::Handle<engine::Label> _realText;
    engine::Handle<engine::Label> _oilText;
};

} // namespace brumvale
