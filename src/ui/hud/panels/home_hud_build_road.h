#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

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

private:
    void UpdatePriceText();

    engine::Handle<engine::Button> _confirmButton;
    engine::Handle<engine::Button> _cancelButton;
    engine::Handle<engine::Label> _priceText;
    int _price = 0;
};

} // namespace brumvale
