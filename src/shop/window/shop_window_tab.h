#pragma once

#include "engine/render/fwd.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_tab.h"

#include <string>
#include <string_view>

namespace brumvale {

/// A tab with a name, an icon and a badge.
class ShopWindowTab : public WindowTab {
public:
    /// A whole tab, whose node is named `type`.
    static kit::Element Create(std::string type, std::string_view icon);

    void Reset() override;
    void OnCreate() override { UpdateState(); }

    void SetIcon(engine::SpritePtr sprite);
    /// Empty or "0" hides the badge.
    void SetBadgeValue(std::string value);

    std::string Type;

private:
    engine::Handle<engine::Image> _icon;
    engine::Handle<Badge> _badge;
};

} // namespace brumvale
