#pragma once

#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

#include <optional>
#include <string>

namespace brumvale {

class ExchangeWindowItem;

/// The offer of an exchange mission: every item that can be had for the mission's own currency, with its
/// price and limit, the player's amount of that currency, and the time left. It closes when the time is up.
class ExchangeWindow : public WindowWithCloseButton, public IRefreshable, public IResetable {
public:
    void Build() override;
    void Initialize(const MissionPtr& mission);
    void SetExchangeMission(const MissionPtr& mission);
    void Refresh() override;
    void OnExchange(ExchangeWindowItem& row);

    void afterWindowShown() override;
    void beforeWindowHidden() override { ResetTask(); }
    void ResetTask() override { StopTasks(); }
    /// A tap beside it does not close it.
    void onFaderClick() override {}

private:
    engine::Task Countdown();

    engine::Handle<engine::ScrollView> _itemsContainer;
    engine::Handle<PriceElement> _priceElement;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::Label> _timeLeft;
    RowPool<ExchangeWindowItem> _cache;
    MissionPtr _mission;
    std::optional<std::string> _priceItem;
};

} // namespace brumvale
