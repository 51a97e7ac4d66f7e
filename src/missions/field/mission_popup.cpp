/*
 * Builds a bubble with two pictures in the same spot, the mission's own and a tick, and switches
 * between them by whether the mission's requirements are met. Build has to run first, since
 * Initialize and UpdateState go through the handles it stores. Initialize can be called again for
 * another mission, and a tap runs the callback given there.
 */
#include "missions/field/mission_popup.h"

#include "engine/animation/animator.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "fieldview/effects/on_screen_motion.h"
#include "foundation/display/symbols.h"
#include "foundation/icons/sprites_list.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "ui/facade/user_interface.h"

#include <algorithm>

namespace brumvale {
namespace {

/// The bubble of the field's state bubbles, in the colour that none of them has.
constexpr const char* kBubblePicture = "bg_blue_info_icon";

engine::Node& AddPicture(engine::Node& parent, const char* name, engine::SpritePtr sprite) {
    engine::Node& picture = parent.AddChild(name);
    picture.Add<engine::SpriteView>(std::move(sprite)).SetSortLayer(engine::SortLayer::Effects);
    picture.Add<engine::SpriteCollider>();
    return picture;
}

/// The scale at which the sprite fills the bubble's disc.
float FittingScale(const engine::Sprite& sprite) {
    // The longer side decides, so nothing sticks out and the proportions stay: a 68 by 50 sprite
    // gets 34 / 68 = 0.5. A sprite with no size keeps scale 1 instead of dividing by zero.
    const float side = std::max(sprite.width(), sprite.height());
    return side > 0.0f ? MissionPopup::kIconSide / side : 1.0f;
}

} // namespace

void MissionPopup::Build() {
    engine::Node& body = node().AddChild("Body");
    AddPicture(body, "Bubble", Res::getGuiSprite(kBubblePicture)).SetLocalPosition(kDiscCentre);
    engine::Node& icon = AddPicture(body, "MissionIcon", nullptr);
    icon.SetLocalPosition(kDiscCentre);
    _missionIcon = *icon.Get<engine::SpriteView>();
    const engine::SpritePtr check = SpritesList::Instance().Check;
    engine::Node& complete = AddPicture(body, "CompleteIcon", check);
    complete.SetLocalPosition(kDiscCentre);
    // Without a tick sprite the node is still made, so that UpdateState has something to switch.
    if (check) {
        complete.SetLocalScale(engine::Vec3(FittingScale(*check)));
    }
    _completeIcon = complete;
    node().Add<HoveringMarker>(body);
}

void MissionPopup::Initialize(const MissionPtr& mission, engine::Callback onTap, engine::SpritePtr icon) {
    _mission = mission;
    _callback = std::move(onTap);
    if (icon) {
        // Scale and rotation are set anew with the picture, so that nothing from the one before
        // carries over.
        engine::Node& iconNode = _missionIcon->node();
        iconNode.SetLocalScale(engine::Vec3(FittingScale(*icon)));
        iconNode.SetLocalRotation(0.0f);
        _missionIcon->SetSprite(std::move(icon));
    }
    UpdateState();
}

void MissionPopup::UpdateState() {
    const MissionPtr mission = _mission.lock();
    // A mission that is gone counts as not fulfilled, so the picture shows and not the tick.
    const bool fulfilled = mission && mission->checkFinishRequirements();
    _missionIcon->node().SetActive(!fulfilled);
    _completeIcon->SetActive(fulfilled);
}

void MissionPopup::OnPointerClick(const engine::PointerEvent& /*event*/) {
    if (engine::Animator* animator = node().Get<engine::Animator>()) {
        animator->SetTrigger("Show");
    }
    // The callback may return this marker to its pool.
    const engine::Callback callback = _callback;
    // From here on no member is used, only the copy and the interface singleton.
    callback();
    UserInterface::Instance().GetTutorialArrow().SetVisible(false);
}

} // namespace brumvale
