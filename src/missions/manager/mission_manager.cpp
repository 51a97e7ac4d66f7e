#include "missions/manager/mission_manager.h"

#include "engine/scene/scene.h"
#include "missions/field/field_mission_link.h"

#include <stdexcept>

namespace brumvale {

namespace {

struct SessionMissions : engine::System {
    std::unique_ptr<MissionManager> manager;
};

} // namespace

MissionManager& MissionManager::CreateInstance() {
    std::unique_ptr<MissionManager>& manager = engine::Scene::Get<SessionMissions>().manager;
    if (manager) {
        engine::LogWarning("MissionManager instance already exists and will be replaced by a new one.");
    }
    manager = std::make_unique<MissionManager>();
    FieldLinks::Get().missions = std::make_shared<FieldMissionLink>();
    engine::LogInfo("<color=green>MissionManager created</color>");
    return *manager;
}

void MissionManager::KillInstance() {
    if (instance()) {
        engine::Scene::Get<SessionMissions>().manager.reset();
        engine::LogInfo("<color=red>MissionManager destroyed</color>");
    }
}

MissionManager* MissionManager::instance() {
    const SessionMissions* session = engine::Scene::Find<SessionMissions>();
    return session ? session->manager.get() : nullptr;
}

MissionManager& MissionManager::Current() {
    MissionManager* manager = instance();
    if (!manager) {
        throw std::logic_error("There is no MissionManager");
    }
    return *manager;
}

} // namespace brumvale
