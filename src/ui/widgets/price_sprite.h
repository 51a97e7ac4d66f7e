#pragma once

#include "content/records/price_vo.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// An item's icon with an amount.
class PriceElement : public engine::Component {
public:
    PriceElement(AssetIcon& icon, engine::Label& amount);

    void Initialize(const PriceVO& price, bool showXSign = false);
    void SetCnt(int count);
    /// Also turns the outline dark red.
    void SetTextColor(engine::Color color);
    /// Back to the colours that it was made with.
    void ResetTextColor();

private:
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _amount;
    engine::Color _plainColor;
    engine::Color _plainOutline;
    /// The item whose picture the icon shows; none before the first, or after one that is not known.
    std::optional<std::string> _iconItem;
};

/// A whole price list, as one PriceElement child for each entry. Children are reused, and hidden when spare.
class PriceSprite : public engine::Component {
public:
    explicit PriceSprite(std::function<PriceElement&()> elementTemplate)
        : _template(std::move(elementTemplate)) {}

    void Initialize(const PriceList& prices);
    void SetPrice(const PriceList& prices) { Initialize(prices); }
    /// The hidden ones too.
    const std::vector<engine::Handle<PriceElement>>& Elements() const { return _elements; }

private:
    std::function<PriceElement&()> _template;
    std::vector<engine::Handle<PriceElement>> _elements;
};

} // namespace brumvale
