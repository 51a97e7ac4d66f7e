#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "foundation/actions/action.h"
#include "foundation/actions/action_manager.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"
#include "transport/actions/action_move_vehicle_animation_two_points.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/stored_vehicle.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

namespace brumvale::bench {
namespace {

constexpr int kOwnVehicles = 20;
/// The first of the player's vehicle ids, as the game gives them to bought vehicles.
constexpr int kFirstVehicleId = 1001;
/// The van's longest trip, 1-based as the saved farm has it: three minutes, far longer than the measure, so
/// that no van comes due and starts home while it is measured.
constexpr int kLongTripCargo = 3;
/// Frames between two of the player's vans setting off, so that they spread along the road.
constexpr int kVanSpacingFrames = 40;
constexpr int kTrafficFrames = 600;

/// The player's vans, each filed in the player's lists on a trip as a load files them, so that the transport
/// manager's pass over the vehicles on duty sees them each frame; they drive up and down the lanes of the
/// main road, each setting off again once it is off the field.
class Convoy {
public:
    explicit Convoy(TransportManager& transport) : _transport(transport) {
        const auto sentAt = static_cast<long long>(brumvale::Game::Facade::GetTimeManager()->UnixTime());
        for (int i = 0; i < kOwnVehicles; ++i) {
            const VehicleVOPtr van = ReadStoredVehicle(
                std::to_string(kFirstVehicleId + i),
                fmt::format("farm_van|{}|{}|{}", VehicleVO::STATE_ON_DUTY, sentAt, kLongTripCargo));
            transport::TransportManager::Instance().AddVehicle(van);
            _vans.push_back({van, nullptr, i % 2 + 1});
        }
    }

    ~Convoy() {
        for (Van& van : _vans) {
            if (van.drive && !van.drive->isKilled()) {
                van.drive->cancelAction();
            }
            van.vehicle->activeAction.reset();
        }
    }

    /// Sets off the vans whose turn it is and that are not on the road.
    void Frame(int frame) {
        const int due = std::min<int>(kOwnVehicles, frame / kVanSpacingFrames + 1);
        for (int i = 0; i < due; ++i) {
            Van& van = _vans[i];
            if (van.drive && !van.drive->isKilled()) {
                continue;
            }
            van.drive = std::make_shared<ActionMoveVehicleAnimationTwoPoints>(
                &_transport, van.vehicle, _transport.getRoadOfArrival(van.lane),
                _transport.getRoadOfDeparture(van.lane == 1 ? 2 : 1), true, true, 1.0, false);
            ActionManager::instance().startAction(van.drive, _transport.animationQueue());
        }
    }

    int OnTheRoad() const {
        return static_cast<int>(std::ranges::count_if(
            _vans, [](const Van& van) { return van.vehicle->vehicleSprite()->parent() != nullptr; }));
    }

private:
    struct Van {
        VehicleVOPtr vehicle;
        ActionPtr drive;
        int lane;
    };

    TransportManager& _transport;
    std::vector<Van> _vans;
};

/// Takes the passing cars and guests off the field and keeps them off, while the manager is paused.
void StopTraffic(TransportManager& transport) {
    transport.setPause(true);
    for (const VehicleList* vehicles : {&transport.npcVehicles(), &transport.guestShipsActive()}) {
        for (const VehicleVOPtr& vehicle : VehicleList(*vehicles)) {
            if (const ActionPtr drive = vehicle->activeAction) {
                drive->cancelAction();
            }
            // A guest cut short while it waited is still on its road.
            if (vehicle->vehicleSprite()->parent()) {
                vehicle->activeAction.reset();
                vehicle->vehicleSprite()->removeFromParent();
                transport.onNPCVehicleReturned(vehicle);
            }
        }
    }
}

/// With the passing traffic running and twenty of the player's vans on the roads of the farm of 2,500
/// objects, the whole frame should cost at most 1.3 still frames of that farm without any traffic.
void GameTraffic(benchmark::State& state) {
    Game game(kObjectsCompared);
    TransportManager& transport = TransportManager::Current();
    StopTraffic(transport);
    // Past the camera's glide in, so that both measure the same view.
    game.Settle(kSettleFrames * 3);
    std::vector<double> still;
    std::vector<double> stillScreens;
    for (int i = 0; i < kFrames; ++i) {
        still.push_back(game.TimedFrame().second);
        stillScreens.push_back(game.Screen());
    }

    transport.setPause(false);
    Convoy convoy(transport);
    int frame = 0;
    for (; frame < kOwnVehicles * kVanSpacingFrames; ++frame) {
        convoy.Frame(frame);
        game.Settle(1);
    }
    std::vector<double> frames;
    std::vector<double> steps;
    std::vector<double> screens;
    int onTheRoad = kOwnVehicles;
    int onDuty = kOwnVehicles;
    for (auto _ : state) {
        convoy.Frame(frame++);
        const auto [step, whole] = game.TimedFrame();
        frames.push_back(whole);
        steps.push_back(step);
        screens.push_back(game.Screen());
        state.SetIterationTime(whole);
        onTheRoad = std::min(onTheRoad, convoy.OnTheRoad());
        onDuty = std::min(onDuty, static_cast<int>(transport.getVehiclesOnDuty().size()));
    }
    const double stillFrame = Median(still) / Median(stillScreens);
    const double screen = Median(screens);
    state.counters["still_frame_vs_screen"] = stillFrame;
    state.counters["frame_vs_screen"] = Median(frames) / screen;
    state.counters["step_vs_screen"] = Median(steps) / screen;
    state.counters["traffic_vs_still"] = Median(frames) / screen / stillFrame;
    state.counters["worst_vs_still"] = Worst(frames) / screen / stillFrame;
    state.counters["passing_cars"] = static_cast<double>(transport.npcVehiclesActive().size());
    state.counters["own_on_the_road"] = onTheRoad;
    state.counters["own_on_duty"] = onDuty;
    constexpr double kMostVsStill = 1.3;
    constexpr double kMostStepScreens = 1.5;
    HoldToLimits(state, {{"traffic_vs_still", kMostVsStill}, {"step_vs_screen", kMostStepScreens}});
}

} // namespace

void RegisterTrafficBenchmarks() {
    BENCHMARK(GameTraffic)->Iterations(kTrafficFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace brumvale::bench
