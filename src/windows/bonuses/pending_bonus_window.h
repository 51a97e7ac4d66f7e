#pragma once

#include "content/records/value_records.h"
#include "engine/widgets/fwd.h"
#include "ui/window/window_base.h"

namespace brumvale {

/// Hands over one gift that the server has left for the player. Taking it is the only way out.
class PendingBonusWindow : public WindowBase {
public:
    void Build() override;
    void Initialize(const PendingBonusVO& bonus);
    /// `type` is one of PendingBonusTypes; any other has no texts.
    void SetTexts(std::string_view type);
    void OnTakeClick();

    void afterWindowHidden() override { node().Destroy(); }

private:
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _message;
    engine::Handle<engine::Label> _afterword;
    engine::Handle<ButtonWithText> _takeButton;
    engine::Handle<PriceSprite> _rewards;
    /// None once it is taken.
    std::optional<PendingBonusVO> _bonus;
};

} // namespace brumvale
