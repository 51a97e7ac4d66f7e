#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "ui/fwd.h"

#include <optional>
#include <string>

namespace brumvale {

namespace engine {
class Label;
}
class AssetIcon;

/// The plate of the friend HUD that names the owner of the visited field beside the owner's face.
class FieldOwnerInfoPanel : public engine::Component {
public:
    static kit::Element Create();

    void Initialize(const Player& player);
    /// A friend without a face shows the default one, never the last friend's.
    void RefreshAvatar(const std::optional<std::string>& url);

private:
    engine::Handle<AssetIcon> _avatar;
    engine::Handle<engine::Label> _text;
};

} // namespace brumvale
