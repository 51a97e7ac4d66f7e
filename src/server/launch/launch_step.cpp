/*
 * Runs the work of a launch step so that an exception ends in the connection window. Start, Update
 * and the network's replies all pass through Attempt, which drops work that arrives after the step
 * has ended or failed.
 */
#include "server/launch/launch_step.h"

#include "server/protocol/vantrel_network.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/startup/loading_screen.h"

namespace brumvale {

void LaunchStep::onActionStart() {
    _stopwatch.Restart();
    Attempt([this] { Start(); });
}

void LaunchStep::onActionUpdate() {
    Attempt([this] { Update(); });
}

void LaunchStep::Attempt(const std::function<void()>& work) {
    if (_failed || !isStarted()) {
        return;
    }
    // The work may finish the step and release the last other reference to it, so this one keeps
    // _failed valid below.
    const ActionPtr self = shared_from_this();
    if (!engine::Guarded(work)) {
        _failed = true;
        VantrelGUI::instance().openConnectionWindow(kFailureReason);
    }
}

void LaunchStep::Send(VantrelNetworkPacket packet, engine::Delegate<const Json&> onReply) {
    // onReply is captured by value, because the reply may come after Send has returned.
    const auto read = [this, onReply](const Packet&, const Json& reply) { Attempt([&] { onReply(reply); }); };
    VantrelNetwork::instance().sendPacket(std::move(packet), {this, read});
}

void LaunchStep::SendNow(VantrelNetworkPacket packet, engine::Delegate<const Json&> onReply) {
    Send(std::move(packet), std::move(onReply));
    VantrelNetwork::instance().setCustomDelay(0);
}

void LaunchStep::MoveBarTo(float percent) {
    UserInterface::Instance().GetLoadingScreen().GetProgressBar().goToPercent(percent);
}

} // namespace brumvale
