#pragma once

#include "content/fwd.h"
#include "content/records/value_records.h"
#include "engine/core/signal.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "gameplay/boosts/discounts.h"
#include "ui/fwd.h"
#include "ui/window/window_contracts.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>

namespace brumvale {
namespace engine {
class Animator;
}

/// Announces one discount that the server has granted, counts down to its end, and leads the player to where
/// it applies. Each opening is a window of its own; a personal discount closes its window when it runs out.
class DiscountWindow : public WindowWithCloseButton, public IDiscountWindow, public IResetable {
public:
    /// Raised after the OK button has led the player on.
    engine::Signal<const DiscountVO&> OpenClick;

    void Build() override;
    void Initialize(const DiscountVO& discount);
    void OnOpenClick();

    void afterWindowShown() override;
    void beforeWindowHidden() override { ResetTask(); }
    void afterWindowHidden() override { node().Destroy(); }
    void ResetTask() override { _countdown.Stop(); }

    /// The percentage on the sale label: none for an item that is not for sale.
    static int ShownPercent(const DiscountVO& discount, const LibraryItem* item);
    /// The first part of the item's two-part discount text with the percentage put in, else none.
    static std::optional<std::string> DiscountHeadline(const DiscountVO& discount, const LibraryItem* item);

private:
    void LoadIcon();
    void UpdateTime();
    engine::Task CountDown();

    engine::Handle<engine::Label> _subTitleText;
    engine::Handle<NpcImage> _npcImage;
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Label> _timerTextTitle;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<SaleLabel> _saleLabel;
    engine::Handle<NewMark> _newMark;
    engine::Handle<ButtonWithText> _openButton;
    engine::Handle<engine::Animator> _contentAnimator;

    DiscountVO _discount;
    LibraryItemPtr _libraryItem;
    engine::TaskHandle _countdown;
};

} // namespace brumvale
