/*
 * Sets up the standing scene once and publishes its parts in the slots of Game::Facade, where
 * other code looks them up. The scene itself owns the materials and the day's cycle, while the
 * controller, concealer and ground are components on nodes. The session comes and goes separately
 * through SetHost, before or after Build.
 */
#include "fieldview/field_scene.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/daylight/day_time_controller.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/daylight/object_concealer.h"
#include "fieldview/forest/field_generator.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/life/units_manager.h"
#include "foundation/core/game.h"

namespace brumvale {
namespace {

using engine::Node;
using engine::Scene;

constexpr float kConcealSpeed = 4.0f;

GameGround& BuildGround() {
    auto& generator =
        Node::Create("Field Generator").Add<FieldGenerator>(FieldGeneratorConfig::MixedForest());
    auto& animals = Node::Create("Animals").Add<UnitsManager>();
    return Node::Create("Ground").Add<GameGround>(&generator, &animals);
}

ObjectConcealer& BuildConcealer(MaterialsManager& materials) {
    const engine::MaterialPtr hidden = engine::Material::Create();
    materials.Register3dMaterial(hidden);
    return Node::Create("Object Concealer")
        .Add<ObjectConcealer>(materials.GameFieldObjectMaterial(), hidden, kConcealSpeed);
}

} // namespace

// Defined here, where the includes complete the types that the unique_ptr members must be able to
// delete. The day's cycle is declared last, so it is destroyed before the materials it was given.
FieldScene::FieldScene() = default;
FieldScene::~FieldScene() = default;

FieldScene& FieldScene::Build() {
    FieldScene& scene = Scene::Get<FieldScene>();
    // The materials mark a finished Build. The scene's mere existence does not, since SetHost may
    // have made it earlier.
    if (scene._materials) {
        return scene;
    }
    scene._materials = std::make_unique<MaterialsManager>();
    scene._dayTime = std::make_unique<DayTimeController>(*scene._materials);

    Game::Slots& slots = Game::Facade::slots();
    // Filled before the ground is built, because the forest's generator looks the materials up
    // through the facade for each new piece.
    slots.materialsManager = scene._materials.get();
    slots.dayTimeController = scene._dayTime.get();
    slots.cameraController = engine::Camera::Main().node().Add<CameraController>();
    slots.objectConcealer = BuildConcealer(*scene._materials);
    slots.gameGround = BuildGround();
    return scene;
}

void FieldScene::OnFrameEnd() {
    if (const auto concealer = Game::Facade::GetObjectConcealer()) {
        concealer->ConcealWaiting();
    }
}

FieldSceneHost* FieldScene::host() {
    const FieldScene* scene = Scene::Find<FieldScene>();
    return scene ? scene->_host.get() : nullptr;
}

void FieldScene::SetHost(std::shared_ptr<FieldSceneHost> host) {
    // Clearing the host does not create a scene just to hold a null.
    if (Scene::Find<FieldScene>() || host) {
        Scene::Get<FieldScene>()._host = std::move(host);
    }
}

} // namespace brumvale
