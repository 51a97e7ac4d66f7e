/*
 * Shows prices as rows of icon and amount. PriceSprite keeps a pool of elements that grows to the
 * longest list so far, and fills them in list order. An element's text colour is not part of a
 * price: a reused one keeps the colour from SetTextColor until ResetTextColor is called.
 */
#include "ui/widgets/price_sprite.h"

#include "content/catalogue/library.h"
#include "content/icons/asset_icon.h"
#include "engine/widgets/label.h"

namespace brumvale {
namespace {

constexpr engine::Color kColoredTextOutline{0.64f, 0.01f, 0.0f, 1.0f};

} // namespace

// The plain colours are read here, so the label must be styled before the element is made.
PriceElement::PriceElement(AssetIcon& icon, engine::Label& amount)
    : _icon(icon), _amount(amount), _plainColor(amount.color()), _plainOutline(amount.style().outlineColor) {}

void PriceElement::Initialize(const PriceVO& price, bool showXSign) {
    // Loading the same picture again would only have the row laid out anew, as after every purchase in the
    // shop, when the window that shows it may already be closing.
    if (price.item != _iconItem) {
        const LibraryItemPtr item = Library::instance().getItemById(price.item);
        if (!item) {
            engine::LogError("PriceElement with incorrect item: {}", price.item);
        }
        _icon->Load(item);
        // An unknown item is not remembered, so the next call looks it up, and logs it, again.
        _iconItem = item ? std::optional(price.item) : std::nullopt;
    }
    _amount->SetText((showXSign ? "x" : "") + std::to_string(price.cnt));
}

void PriceElement::SetCnt(int count) {
    // Writes the bare number, so an "x" from Initialize is lost.
    _amount->SetText(std::to_string(count));
}

void PriceElement::SetTextColor(engine::Color color) {
    engine::TextStyle style = _amount->style();
    style.outlineColor = kColoredTextOutline;
    _amount->SetStyle(style);
    _amount->SetColor(color);
}

void PriceElement::ResetTextColor() {
    engine::TextStyle style = _amount->style();
    style.outlineColor = _plainOutline;
    _amount->SetStyle(style);
    _amount->SetColor(_plainColor);
}

void PriceSprite::Initialize(const PriceList& prices) {
    // After lists of three and then one, two elements are hidden, and a later list of three needs
    // no new ones.
    while (_elements.size() < prices.size()) {
        PriceElement& element = _template();
        element.node().SetParent(&node());
        _elements.emplace_back(element);
    }
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        _elements[i]->node().SetActive(i < prices.size());
        if (i < prices.size()) {
            _elements[i]->Initialize(prices[i]);
        }
    }
}

} // namespace brumvale
