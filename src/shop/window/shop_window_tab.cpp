#include "shop/window/shop_window_tab.h"

#include "ui/kit/kit.h"

namespace brumvale {

kit::Element ShopWindowTab::Create(std::string type, std::string_view icon) {
    auto& tab = engine::Node::Create(std::move(type)).Add<ShopWindowTab>();
    return kit::TabFor(tab, icon);
}

void ShopWindowTab::Reset() {
    WindowTab::Reset();
    const engine::Node* icon = node().Find("Icon");
    _icon = icon ? icon->Get<engine::Image>() : nullptr;
    Type = node().name();
}

void ShopWindowTab::SetIcon(engine::SpritePtr sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void ShopWindowTab::SetBadgeValue(std::string value) {
    // Most tabs never show a count, so the badge is made when one first does.
    if (!_badge) {
        if (value.empty() || value == "0") {
            return;
        }
        kit::Element(node()).Add(kit::CountBadge().Into(_badge));
    }
    _badge->SetValue(std::move(value));
}

} // namespace brumvale
