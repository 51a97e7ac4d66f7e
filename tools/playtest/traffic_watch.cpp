#include "playtest/traffic_watch.h"

#include "field/geometry/direction.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "transport/actions/drive_geometry.h"
#include "transport/traffic/action_npc_no_path_vehicle_animation.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>

namespace brumvale::playtest {
namespace {

constexpr double kSpeedTolerance = 1e-6;
/// A passing car drives no faster; behind another it keeps to half the other's speed.
constexpr double kTopSpeed = 1.0;
/// World units within the distance at which a car follows another, so that the car's drive, which saw the
/// other a step nearer or farther, followed it too.
constexpr double kLeaderMargin = 10;
/// Drives move in fixed steps, which a frame may lack, and a step may come before what it reads has changed
/// in the frame: what has held for this many frames, two of them with a step between, the drive has seen.
constexpr int kHeldFrames = 3;
/// Speeding up, a car may pass the speed that it aims at by one step's gain before it settles on it.
constexpr double kOvershoot = 0.02;
/// Frames in which a car that began to brake at full speed has come down to a creep, with room to spare:
/// braking takes 3 pieces a second off its speed each second, so it needs 18.
constexpr int kBrakingFrames = 30;

/// The road piece that the car drives to, which its picture hangs under.
const GameFieldObject* PieceOf(VehicleVO& car) {
    const auto* piece = dynamic_cast<const GameFieldObject*>(car.vehicleSprite()->parent());
    return piece && piece->roadData() ? piece : nullptr;
}

bool IsLane(int isoX) {
    return isoX == TransportManager::MAIN_ROAD_1_X || isoX == TransportManager::MAIN_ROAD_2_X;
}

/// The heading that each lane of the main road allows along it.
int LaneHeading(int isoX) {
    return isoX == TransportManager::MAIN_ROAD_1_X ? Direction::SW : Direction::NE;
}

/// Whether the vehicle is seen driving along a lane of the main road.
bool AlongLane(VehicleVO& vehicle) {
    const GameFieldObject* piece = PieceOf(vehicle);
    const VehicleSprite& sprite = *vehicle.vehicleSprite();
    const int heading = sprite.direction();
    return piece && sprite.alpha() > 0 && IsLane(piece->isoX()) &&
           (heading == Direction::NE || heading == Direction::SW);
}

/// What is wrong with the heading of a vehicle along a lane of the main road, if anything.
Session::Obstacle AgainstLane(VehicleVO& vehicle) {
    if (!AlongLane(vehicle)) {
        return std::nullopt;
    }
    const GameFieldObject& piece = *PieceOf(vehicle);
    if (vehicle.vehicleSprite()->direction() == LaneHeading(piece.isoX())) {
        return std::nullopt;
    }
    return fmt::format("{} drives against the lane at {} {}", vehicle.ToString(), piece.isoX(), piece.isoY());
}

} // namespace

int TrafficWatch::FramesHeld(const std::vector<Held>& before, std::vector<Held>& now,
                             const Sighting& sighting) {
    const auto held = std::ranges::find(before, sighting, &Held::sighting);
    const int frames = held == before.end() ? 1 : held->frames + 1;
    now.push_back({sighting, frames});
    return frames;
}

Session::Obstacle TrafficWatch::Frame() {
    const TransportManager* transport = TransportManager::instance();
    if (!transport) {
        return std::nullopt;
    }
    // Guest cars come from the same pool but follow searched paths: they keep to the lanes too. The player's
    // own vehicles are left out, since one waiting in front of its garage may stand on a lane facing either
    // way.
    for (const VehicleVOPtr& guest : transport->guestVehiclesActive()) {
        if (const Session::Obstacle wrong = AgainstLane(*guest)) {
            return wrong;
        }
    }
    const VehicleList& cars = transport->npcVehiclesActive();
    std::vector<Held> beforeCrosswalk;
    std::vector<Held> following;
    for (const VehicleVOPtr& car : cars) {
        const GameFieldObject* piece = PieceOf(*car);
        VehicleSprite& sprite = *car->vehicleSprite();
        if (!piece || sprite.alpha() != 1) {
            continue;
        }
        const int heading = sprite.direction();
        if (AlongLane(*car)) {
            ++_seenOnLanes;
        }
        if (const Session::Obstacle wrong = AgainstLane(*car)) {
            return wrong;
        }
        const GameFieldObjectRoadData& road = *piece->roadData();
        const int beforeCrosswalkFor =
            road.isCrosswalk() && road.havePedestrian()
                ? FramesHeld(_beforeCrosswalk, beforeCrosswalk, {car.get(), piece, heading, heading})
                : 0;
        if (beforeCrosswalkFor >= kHeldFrames) {
            ++_seenBeforeCrosswalk;
            if (car->speed > ActionNPCNoPathVehicleAnimation::kCrosswalkSpeed + kSpeedTolerance) {
                return fmt::format("{} drives at {} onto the crosswalk at {} {} with people on it",
                                   car->ToString(), car->speed, piece->isoX(), piece->isoY());
            }
        }
        // The speed that it drives at, which follows the one it aims at.
        const auto* walk = dynamic_cast<const ActionNPCNoPathVehicleAnimation*>(car->activeAction.get());
        // By now it has not only aimed at a creep but come down to one.
        if (walk && beforeCrosswalkFor >= kBrakingFrames) {
            ++_seenStoppedBeforeCrosswalk;
            if (walk->speed() > ActionNPCNoPathVehicleAnimation::kCrosswalkSpeed + kSpeedTolerance) {
                return fmt::format("{} still moves at {} before the crosswalk at {} {} with people on it",
                                   car->ToString(), walk->speed(), piece->isoX(), piece->isoY());
            }
        }
        for (const VehicleVOPtr& other : cars) {
            VehicleSprite& ahead = *other->vehicleSprite();
            if (other == car || !PieceOf(*other) ||
                !drive_geometry::IsAhead(sprite, ahead,
                                         ActionNPCNoPathVehicleAnimation::kLeaderDistance - kLeaderMargin)) {
                continue;
            }
            const int followingFor =
                FramesHeld(_following, following, {car.get(), other.get(), heading, ahead.direction()});
            if (followingFor < kHeldFrames) {
                continue;
            }
            ++_seenFollowing;
            if (car->speed > kTopSpeed / 2 + kSpeedTolerance) {
                return fmt::format("{} keeps no distance to {}: it aims at {}", car->ToString(),
                                   other->ToString(), car->speed);
            }
            if (walk && followingFor >= kBrakingFrames) {
                ++_seenSlowedBehind;
                if (walk->speed() > kTopSpeed / 2 + kOvershoot) {
                    return fmt::format("{} keeps no distance to {}: it still drives at {}", car->ToString(),
                                       other->ToString(), walk->speed());
                }
            }
        }
    }
    _beforeCrosswalk = std::move(beforeCrosswalk);
    _following = std::move(following);
    return std::nullopt;
}

Session::Obstacle TrafficWatch::Unseen() const {
    if (_seenFollowing == 0) {
        return "no passing car was seen close behind another";
    }
    if (_seenSlowedBehind == 0) {
        return "no passing car was seen behind another long enough to have slowed down";
    }
    if (_seenBeforeCrosswalk == 0) {
        return "no passing car was seen before a crosswalk with people on it";
    }
    if (_seenStoppedBeforeCrosswalk == 0) {
        return "no passing car was seen waiting long enough before a crosswalk to have slowed to a creep";
    }
    if (_seenOnLanes == 0) {
        return "no passing car was seen on the main road";
    }
    return std::nullopt;
}

} // namespace brumvale::playtest
