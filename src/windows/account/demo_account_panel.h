#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/fwd.h"
#include "services/social/demo_account.h"
#include "ui/window/window_contracts.h"

namespace brumvale {

/// What the player sees in place of a social network's own dialog: it says that the account is a local
/// demonstration, and lets them go on, cancel or, where the settings say so, see what a failure does. It can
/// be up before any texts have been downloaded.
class DemoAccountPanel : public engine::Component, public IResetable {
public:
    /// Fits services::DemoDialog::presenter.
    static void Present(const services::DemoQuestion& question, services::DemoDialog::Reply reply);

    /// Whether the panel is up and asks to confirm a purchase in the store.
    static bool AsksForPurchase();

    void Build();
    /// A question of a sign-in goes unanswered, since whoever asked it is gone with the session; a purchase
    /// is cancelled.
    void ResetTask() override;

private:
    void Answer(services::DemoAnswer answer);

    engine::Handle<engine::Label> _network;
    engine::Handle<engine::Label> _explanation;
    engine::Handle<engine::Node> _quote;
    engine::Handle<engine::Label> _message;
    /// Only where the settings ask for it.
    engine::Handle<engine::Node> _failButton;
    services::DemoDialog::Reply _reply;
    bool _purchase = false;
};

} // namespace brumvale
