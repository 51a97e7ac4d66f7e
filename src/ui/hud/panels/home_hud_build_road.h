#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

/// Shown while a road is drawn: its price so far, and the buttons that build or drop it.
class HomeHudBuildRoad : public engine::Component {
public:
    engine::Signal<> ConfirmClick;
    engine::Signal<> CancelClick;

    void Build();

    /// In coins.
    int Price() const { return _price; }
    void SetPrice(int price);
    void SetCanConfirm(bool can);
    void SetCanCancel(bool can);
    /// The line under the price: a text id, which says what keeps the road from going where it is drawn.
    void SetHint(std::string_view textId);
    /// Back to the line that says how to draw.
    void ResetHint();

private:
    void UpdatePriceText();
    void UpdateHintText();

    engine::Handle<engine::Button> _confirmButton;
    engine::Handle<engine::Button> _cancelButton;
    engine::Handle<engine::Label> _priceText;
    engine::Handle<engine::Label> _hintText;
    std::string _hintId;
    int _price = 0;
};

} // namespace brumvale
