#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

/// The base of the cards on which an amount of fuel or fertiliser is offered.
class PackCard : public engine::Component {
protected:
    /// Makes the node a card with the buttons at its foot. The amount stands beside the icon of `unitItemId`.
    void BuildCard(std::string_view unitItemId, kit::Element buttons);
    void ShowAmount(int amount);
    void ShowHeld(int held);

    engine::Handle<engine::Label> _titleText;
    engine::Handle<AssetIcon> _assetIcon;

private:
    engine::Handle<engine::Label> _countText;
    engine::Handle<engine::Label> _inventoryCountText;
};

} // namespace brumvale
