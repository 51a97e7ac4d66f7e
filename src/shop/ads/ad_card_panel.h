#pragma once

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"
#include "services/ads/local_ad_service.h"
#include "ui/window/window_contracts.h"

namespace brumvale {

/// The stand-in ad service's video: a card over the whole screen that says it advertises nothing, counts down
/// to the reward and can be closed at any time; closed before the end, it earns nothing. Where the settings
/// ask for failures it can also be made to fail.
class AdCardPanel : public engine::Component, public IResetable {
public:
    /// Fits services::AdCard::presenter.
    static void Present(int seconds, services::AdCard::Report report);

    void Build();
    /// The video's owner is gone with the session.
    void ResetTask() override;

private:
    engine::Task CountDown(int seconds);
    void OnCloseClick();
    void OnFailClick();
    void End(services::AdCardEvent event);

    engine::Handle<engine::Label> _countdown;
    engine::Handle<engine::Node> _failButton;
    services::AdCard::Report _report;
};

} // namespace brumvale
