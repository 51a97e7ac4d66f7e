// What the game server hears of the missions: a packet for each step, the progress of those queued, and the
// counts that global missions share.

#include "foundation/time/time_manager.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "server/protocol/vantrel_network.h"

#include <algorithm>

namespace brumvale {

namespace {

// Turns mission changes into packets for VantrelNetwork and takes the shared counts back in.
// Send() reports a single step at once, while updateOnServer() empties the queue
// _modifiedMissionsServer from its front and sends the serialized progress of each mission in it.
// For global missions, getActiveGlobalMissionsWithReqsIds() builds keys of a mission id and a
// requirement id, and parseGlobalMissionsProgress() reads counts under keys of the same form into
// cntGlobal.
void SendPacket(VantrelNetworkPacket packet) {
    VantrelNetwork::instance().sendPacket(std::move(packet));
}

} // namespace

void MissionManager::Send(std::string_view method, const Mission& mission, double optime) {
    // The cast drops the fraction of the time: 1700000000.7 goes out as 1700000000.
    VantrelNetworkPacket packet(method, {{Packet::FIELD_MISSION_ID, mission.id},
                                         {Packet::FIELD_OPERATION_TIME, static_cast<std::int64_t>(optime)}});
    // The payload travels with a start or a repeat only, and the field is left out altogether when
    // there is nothing in it.
    const bool starts = method == Packet::METHOD_MISSION_STARTED || method == Packet::METHOD_MISSION_REPEAT;
    if (starts && mission.payload && !mission.payload->empty()) {
        packet.addField(Packet::FIELD_PAYLOAD, *mission.payload);
    }
    SendPacket(std::move(packet));
}

void MissionManager::updateOnServer() {
    while (!_modifiedMissionsServer.empty()) {
        // The local pointer keeps the mission alive once its queue entry is gone, and the flag is
        // cleared here because the mission is no longer queued.
        const MissionPtr mission = std::move(_modifiedMissionsServer.front());
        _modifiedMissionsServer.pop_front();
        mission->rtModifiedServer = false;
        SendPacket(
            VantrelNetworkPacket(Packet::METHOD_UPDATE_MISSION_PROGRESS,
                                 {{Packet::FIELD_MISSION_ID, mission->id},
                                  {Packet::FIELD_MISSION_REQUIREMENTS, mission->serializeProgress()}}));
        if (mission->mission_type != Mission::MISSION_TYPE_GLOBAL) {
            continue;
        }
        // What goes out is the change since the last send, not the total. A delta of 3 is sent as
        // 3 and falls to 0, so the next pass sends nothing for that requirement until it changes
        // again.
        for (const MissionRequirementPtr& requirement : mission->finishRequirements) {
            if (requirement->delta == 0) {
                continue;
            }
            SendPacket(VantrelNetworkPacket(Packet::METHOD_UPDATE_GLOBAL_MISSION_PROGRESS,
                                            {{Packet::FIELD_MISSION_ID, mission->id},
                                             {Packet::FIELD_MISSION_REQUIREMENT_ID, requirement->reqId},
                                             {Packet::FIELD_QTY, requirement->delta}}));
            requirement->delta = 0;
        }
    }
}

void MissionManager::onRequirementSkip(MissionRequirement& requirement) {
    const MissionPtr mission = OwnerOf(requirement);
    if (!mission) {
        return;
    }
    markMissionModified(mission, false);
    // Set before the packet is built, so that serializeProgress() already sees the requirement as
    // skipped.
    requirement.skipped = true;
    SendPacket(VantrelNetworkPacket(Packet::METHOD_MISSION_SKIP_REQ,
                                    {{Packet::FIELD_MISSION_ID, mission->id},
                                     {Packet::FIELD_MISSION_REQUIREMENT_ID, requirement.reqId},
                                     {Packet::FIELD_MISSION_REQUIREMENTS, mission->serializeProgress()}}));
}

// ---- global missions

bool MissionManager::CanPotentiallyStartGlobalMission(const Mission& mission) const {
    // A timeout date of 0 or below sets no limit, and one equal to the current second still counts
    // as open.
    return mission.state == Mission::STATE_NOT_STARTED &&
           (mission.action_date_timeout <= 0 ||
            mission.action_date_timeout >= TimeManager::Instance().UnixTimeRound());
}

std::vector<std::string> MissionManager::getActiveGlobalMissionsWithReqsIds() const {
    std::vector<std::string> keys;
    for (const MissionPtr& mission : _missions) {
        if (mission->mission_type != Mission::MISSION_TYPE_GLOBAL ||
            (mission->state != Mission::STATE_STARTED && !CanPotentiallyStartGlobalMission(*mission))) {
            continue;
        }
        for (const MissionRequirementPtr& requirement : mission->finishRequirements) {
            // The colon is what parseGlobalMissionsProgress() splits on, so an id that held one
            // itself would not be matched on the way back.
            keys.push_back(mission->id + ':' + requirement->reqId);
        }
    }
    return keys;
}

void MissionManager::parseGlobalMissionsProgress(const OrderedMap<std::string, std::string>& counts) {
    for (const auto& [key, value] : counts) {
        const std::vector<std::string> parts = StringUtils::Split(key, ':');
        // Mission "m1" and requirement "r2" come as "m1:r2", which gives two parts; "m1" alone or
        // "m1:r2:x" is passed over.
        if (parts.size() != 2) {
            continue;
        }
        const MissionPtr mission = GetMissionWithId(parts[0]);
        const MissionRequirementPtr* requirement =
            mission ? mission->requirementsById.TryGet(parts[1]) : nullptr;
        // A count that is not a whole number leaves the requirement's count as it was.
        const std::optional<std::uint32_t> count = TryParseUInt(value);
        if (requirement && count) {
            (*requirement)->cntGlobal = *count;
        }
    }
}

} // namespace brumvale
