/*
 * Builds node trees for pictures out of packaged sprites. The constructor registers FindTemplate
 * as a source of NodeTemplates; for a path it collects the sprites with FindLayers and returns a
 * function that runs Build. The sprites are looked up once for each such request, and each call of
 * the returned function makes a fresh tree from them.
 */
#include "fieldview/objects/animated_pictures.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/objects/field_object_night_lights.h"
#include "fieldview/objects/visual_field_object.h"
#include "foundation/core/game.h"
#include "foundation/loading/node_templates.h"

namespace brumvale {
namespace {

using engine::Sprite;
using engine::SpritePtr;
using engine::SpriteView;

constexpr float kFrameSeconds = 0.1f;
constexpr float kLongestStartDelay = 1.0f;

struct Layers {
    std::string name;
    SpritePtr body;
    /// The first frame of the moving part, and the loop through all of them.
    SpritePtr moving;
    engine::AnimatorController motion;
    SpritePtr lights;
};

Layers FindLayers(const std::string& name) {
    const std::string folder = "templates/" + name + "/";
    Layers layers{
        .name = name, .body = Sprite::Find(folder + "base"), .lights = Sprite::Find(folder + "lights")};
    if (!layers.body) {
        layers.body = Sprite::Find("content/" + name);
    }
    std::vector<SpritePtr> frames;
    // The count so far is the next number, so frames must start at 0 without gaps: with move_0,
    // move_1 and move_3 the search ends at move_2 and the loop has two frames, 0.2 seconds long.
    while (SpritePtr frame = Sprite::Find(folder + "move_" + std::to_string(frames.size()))) {
        frames.push_back(std::move(frame));
    }
    if (!frames.empty()) {
        using namespace engine::anim;
        // Taken before the next statement moves the frames away.
        layers.moving = frames.front();
        layers.motion = {State("Move", Flipbook(std::move(frames), kFrameSeconds)).Loop().Initial()};
    }
    return layers;
}

FieldObjectNightLights& AddLights(engine::Node& picture, const SpritePtr& sprite) {
    engine::Node& node = picture.AddChild("Lights");
    // Stays off until UpdateLights of the VisualFieldObject decides otherwise.
    node.SetActive(false);
    SpriteView& view = node.Add<SpriteView>(sprite);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        view.SetMaterial(materials->NightLightsMaterial());
    }
    return node.Add<FieldObjectNightLights>(std::vector<engine::Handle<SpriteView>>{view});
}

engine::Node& Build(const Layers& layers) {
    engine::Node& root = engine::Node::Create(layers.name);
    engine::Node& picture = root.AddChild("Picture");
    engine::Node& body = picture.AddChild("Body");
    // The body must be the first renderer: the list runs from back to front, and StandOn places
    // the picture by the first sprite.
    VisualFieldObject::Parts parts{.renderers = {body.Add<SpriteView>(layers.body)}, .picture = picture};
    if (layers.moving) {
        engine::Node& moving = picture.AddChild("Moving");
        parts.renderers.emplace_back(moving.Add<SpriteView>(layers.moving));
        parts.animator = moving.Add<engine::Animator>(layers.motion);
        // Without a moving part the delay stays 0, as there is nothing to start.
        parts.startOffsetMax = kLongestStartDelay;
    }
    if (layers.lights) {
        parts.nightLights = AddLights(picture, layers.lights);
    }
    // The root gets its component before the body does, because VisualFieldObjectSprite searches
    // upwards for it in OnCreate.
    root.Add<VisualFieldObject>(std::move(parts));
    body.Add<VisualFieldObjectSprite>();
    return root;
}

NodeTemplate FindTemplate(const std::string& path) {
    const bool bodyWillDo = path.starts_with("content/");
    if (!bodyWillDo && !path.starts_with("templates/")) {
        return {};
    }
    // Cut at the first slash only, so "content/a/b" gives the name "a/b".
    const Layers layers = FindLayers(path.substr(path.find('/') + 1));
    // A lone body is enough for "content/P", but "templates/P" then yields an empty template.
    if (!layers.body || !(bodyWillDo || layers.moving || layers.lights)) {
        return {};
    }
    // Captured by value, since the function outlives this call.
    return [layers]() -> engine::Node& { return Build(layers); };
}

} // namespace

AnimatedPictures::AnimatedPictures() {
    engine::Scene::Get<NodeTemplates>().AddSource(FindTemplate);
}

} // namespace brumvale
