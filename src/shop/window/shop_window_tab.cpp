#include "shop/window/shop_window_tab.h"

#include "ui/kit/kit.h"

namespace brumvale {

kit::Element ShopWindowTab::Create(std::string type, std::string_view icon) {
    auto& tab = engine::Node::Create(std::move(type)).Add<ShopWindowTab>();
    return kit::TabFor(tab, icon).Add(kit::CountBadge().Into(tab._badge));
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
    _badge->SetValue(std::move(value));
}

} // namespace brumvale
