/*
 * Declares the dialog for buying land, which holds its controls and the sector number and
 * coordinates that a purchase will use.
 */
#pragma once

#include "foundation/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <string_view>

namespace brumvale {

class SaleLabel;

/// Sells the next sector of land, for coins or for premium currency.
class BuyExtensionWindow : public WindowWithCloseButton {
public:
    // Has to run before Initialize, which writes to the controls created here.
    void Build() override;
    void Initialize(int extensionNumber, int coordX, int coordY);
    // Also works out both prices and the sale label again, so they match the stored number.
    void SetExtensionNumber(int value);
    void SetExtensionCoords(int valueX, int valueY);

    void OnBuyForCoins();
    void OnBuyForMoney();
    void onFaderClick() override { OnCloseClick(); }

private:
    void Buy(std::string_view currency);

    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _description;
    engine::Handle<engine::Label> _or;
    engine::Handle<ButtonWithPrice> _btnBuyForReal;
    engine::Handle<ButtonWithPrice> _btnBuyForGold;
    engine::Handle<SaleLabel> _saleLabel;
    bool _iconLoaded = false;
    int _extensionNumber = 0;
    int _coordX = 0;
    int _coordY = 0;
};

} // namespace brumvale
