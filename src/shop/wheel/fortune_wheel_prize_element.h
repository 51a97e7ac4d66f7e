#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"

#include <string>

namespace brumvale {
namespace engine {
class Animator;
}
class AssetIcon;

/// One prize on the fortune wheel: its picture and count, in the sector where it stands.
class FortuneWheelPrizeElement : public engine::Component {
public:
    void Build();
    void Initialize(const LibraryItemPtr& libraryItem, int quantity, int angle);
    /// "Mix" as a roll is laid out, "Show" as it is revealed, "TakePrize" for the prize won.
    void StartAnimation(const std::string& trigger);

    /// The sector.
    int Angle = 0;

private:
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _qtyText;
    engine::Handle<engine::Animator> _animator;
};

} // namespace brumvale
