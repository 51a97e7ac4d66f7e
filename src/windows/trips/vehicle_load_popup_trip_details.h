#pragma once

#include "content/fwd.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

namespace engine {
class Animator;
}

/// Previews a trip, with its reward, its time and its fuel, over the button that sends it.
class VehicleLoadPopupTripDetails : public engine::Component {
public:
    using SendCallback = engine::Delegate<const TripVOPtr&>;

    void Build();
    void SetData(const TripVOPtr& trip, SendCallback callback);
    /// Fades the panel in; a panel shown already starts again from clear, for the trip just chosen.
    void Show();
    void SetTitle(std::string title);
    void OnSendClick();
    engine::Node& sendButton() const;

private:
    void SetReward(const PriceList& reward);

    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::Label> _tripOil;
    engine::Handle<engine::Node> _rewardContainer;
    engine::Handle<engine::Node> _levelBonusLine;
    engine::Handle<engine::Label> _levelBonusCaption;
    engine::Handle<PriceElement> _levelBonus;
    engine::Handle<ButtonWithText> _sendButton;
    engine::Handle<engine::Animator> _animator;
    SendCallback _callback;
    TripVOPtr _trip;
};

} // namespace brumvale
