/*
 * Builds a mill from its node template and checks when its animation begins, when its lights show
 * and how its parts are numbered for drawing. Index 0 among its pictures is the body and 1 the
 * moving part; the lights are reached separately.
 */
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite_view.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/objects/field_object_night_lights.h"
#include "fieldview/objects/visual_field_object.h"
#include "foundation/core/game.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/loading/node_templates.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

class VisualFieldObjectTest : public FieldTest {
protected:
    static NodeTemplate Template(const std::string& path) {
        return engine::Scene::Get<NodeTemplates>().Find(path);
    }

    // The call on the template makes a new node tree, and mill is looked up in it, so root has to
    // stay declared before mill.
    engine::Node& root = Template("templates/mill_l1")();
    VisualFieldObject& mill = *root.Get<VisualFieldObject>();
};

TEST_F(VisualFieldObjectTest, OnlyPicturesWithMovingPartsOrLightsHaveATemplate) {
    EXPECT_FALSE(Template("templates/rock"));
    EXPECT_TRUE(Template("content/rock"));
    EXPECT_EQ(mill.GetSpriteRendererByIdx(0)->node().Get<InputEventBridge>()->vfObject, &mill);
    EXPECT_EQ(mill.GetSpriteRendererByIdx(2), nullptr);
}

TEST_F(VisualFieldObjectTest, TheAnimationStartsAfterADelayThatDisablingCancels) {
    const engine::Animator& animator = *mill.GetAnimator();
    EXPECT_FALSE(animator.enabled());
    mill.setAnimatorEnabled(false);
    Wait(1.1f);
    EXPECT_FALSE(animator.enabled());

    // The request comes while the node is inactive and has to take effect once it is active again;
    // 1.1 seconds outlasts the delay.
    root.SetActive(false);
    mill.setAnimatorEnabled(true);
    root.SetActive(true);
    Wait(1.1f);
    std::set<engine::SpritePtr> frames;
    // The set keeps each picture once, so a part that stood still would leave a size of 1.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        frames.insert(mill.GetSpriteRendererByIdx(1)->sprite());
    }
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(VisualFieldObjectTest, LightsShineOnlyAtNightOnAnObjectThatIsShownAsUsual) {
    MaterialsManager materials;
    Game::Facade::slots().materialsManager = materials;
    const engine::Node& lights = mill.GetLights()->node();
    mill.SetMaterial(materials.GameFieldObjectMaterial());
    EXPECT_FALSE(lights.activeSelf());

    materials.SetDayTime(0);
    mill.UpdateLights();
    EXPECT_TRUE(lights.activeSelf());
    mill.SetAlpha(0.9f);
    EXPECT_FALSE(lights.activeSelf());
    // Alpha goes back to 1 first, so that fading cannot be what keeps the lights off in the last
    // check.
    mill.SetAlpha(1);
    mill.SetMaterial(engine::Material::Create());
    EXPECT_FALSE(lights.activeSelf());
}

TEST_F(VisualFieldObjectTest, LightsAreDrawnOverTheMovingPartAndThatOverTheBody) {
    int counter = 100;
    mill.UpdateSortingOrder(counter);
    // The counter goes in by reference and comes out as the next free number: three parts take
    // 100, 99 and 98, which leaves 97.
    EXPECT_EQ(mill.GetLights()->node().Get<engine::SpriteView>()->sortOrder(), 100);
    EXPECT_EQ(mill.GetSpriteRendererByIdx(1)->sortOrder(), 99);
    EXPECT_EQ(mill.GetSpriteRendererByIdx(0)->sortOrder(), 98);
    EXPECT_EQ(counter, 97);
}

TEST_F(VisualFieldObjectTest, ASpriteThatHasGoneTakesNoNumberAndTheOthersTakeTheirs) {
    mill.GetSpriteRendererByIdx(1)->node().DestroyNow();
    int counter = 100;
    mill.UpdateSortingOrder(counter);
    EXPECT_EQ(mill.GetLights()->node().Get<engine::SpriteView>()->sortOrder(), 100);
    EXPECT_EQ(mill.GetSpriteRendererByIdx(0)->sortOrder(), 99);
    EXPECT_EQ(counter, 98);
}

} // namespace
} // namespace brumvale
