#pragma once

#include "content/records/price_vo.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <array>

namespace brumvale {

class FieldBriefingWindowItem;

/// The window of a field mission, opened from the marker over the building that carries it: who asks, what,
/// how far the player has come with each requirement, and what it pays. Its finish button completes the
/// mission and pays it, once. One window serves every field mission, filled again at each opening.
class FieldBriefingWindow : public WindowWithCloseButton {
public:
    /// Rows for this many finish requirements; the missions of the game have no more.
    static constexpr int kRequirementRows = 4;

    void Build() override;

    void Initialize(const MissionPtr& mission);
    void FillRewardBlock(const PriceList& reward);
    /// A requirement was bought off, or the player was sent to the bank.
    void OnSkip(MissionRequirement& requirement);
    void OnFinishClick();
    void onFaderClick() override { OnCloseClick(); }

private:
    std::array<engine::Handle<FieldBriefingWindowItem>, kRequirementRows> _listItems;
    engine::Handle<ButtonWithText> _finishButton;
    engine::Handle<engine::Label> _descriptionText;
    engine::Handle<NpcImage> _npcImage;
    engine::Handle<PriceSprite> _rewardContainer;
    engine::Handle<engine::Image> _sketch;
    PriceList _reward;
    std::weak_ptr<Mission> _mission;
};

} // namespace brumvale
