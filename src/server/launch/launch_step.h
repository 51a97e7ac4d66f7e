#pragma once

#include "foundation/actions/action.h"
#include "server/launch/stopwatch.h"
#include "server/protocol/vantrel_network_packet.h"

#include <functional>

namespace brumvale {

/// The percentage that the loading bar goes to when each step ends.
namespace LaunchProgress {
inline constexpr float kVirtualPlayers = 20;
inline constexpr float kSocial = 30;
inline constexpr float kServerApi = 40;
inline constexpr float kTexts = 50;
inline constexpr float kLibrary = 60;
inline constexpr float kMissions = 70;
inline constexpr float kPreparedField = 75;
inline constexpr float kProgress = 87;
inline constexpr float kDefaultField = 95;
inline constexpr float kNotifications = 98;
inline constexpr float kFinished = 100;
} // namespace LaunchProgress

/// Base of the steps that load a game. A step that throws does nothing more and opens the connection window,
/// whose closing loads the game again, so the player is never left on the loading screen.
class LaunchStep : public Action {
public:
    /// What the connection window names as the error.
    static constexpr const char* kFailureReason = "launch_failed";

    void onActionStart() final;
    void onActionUpdate() final;

protected:
    /// A step with much to read stops after this long in one tick, so that the loading screen keeps moving.
    static constexpr float kTickBudgetSeconds = 0.1f;

    virtual void Start() = 0;
    virtual void Update() {}

    /// For whatever else a step does: runs the work unless the step has ended or failed.
    void Attempt(const std::function<void()>& work);
    /// Queues the packet; its reply is read as an Attempt.
    void Send(VantrelNetworkPacket packet, engine::Delegate<const Json&> onReply);
    /// The same, to leave with the next frame.
    void SendNow(VantrelNetworkPacket packet, engine::Delegate<const Json&> onReply);
    static void MoveBarTo(float percent);

    /// Runs from the step's start.
    Stopwatch _stopwatch;

private:
    bool _failed = false;
};

} // namespace brumvale
