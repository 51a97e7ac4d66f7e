#include "missions/field/mission_popup.h"

#include "engine/animation/animator.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "foundation/icons/sprites_list.h"
#include "missions/mission/mission.h"
#include "ui/facade/user_interface.h"
#include "ui/tutorial/tutorial_arrow.h"

namespace brumvale {

void MissionPopup::Build() {
    engine::Node& icon = node().AddChild("MissionIcon");
    _missionIcon = icon.Add<engine::SpriteView>();
    _missionIcon->SetSortLayer(engine::SortLayer::Effects);
    icon.Add<engine::SpriteCollider>();
    engine::Node& complete = node().AddChild("CompleteIcon");
    complete.Add<engine::SpriteView>(SpritesList::Instance().Check).SetSortLayer(engine::SortLayer::Effects);
    complete.Add<engine::SpriteCollider>();
    _completeIcon = complete;
}

void MissionPopup::Initialize(const MissionPtr& mission, engine::Callback onTap, engine::SpritePtr icon) {
    _mission = mission;
    _callback = std::move(onTap);
    if (icon) {
        engine::Node& iconNode = _missionIcon->node();
        float scale = kIconScale;
        if (icon->width() > kMostIconWidth) {
            scale = kMostIconWidth / icon->width();
            iconNode.SetLocalPosition(kScaledIconPosition);
        }
        _missionIcon->SetSprite(std::move(icon));
        iconNode.SetLocalScale(engine::Vec3(scale));
        iconNode.SetLocalRotation(0.0f);
    }
    UpdateState();
}

void MissionPopup::UpdateState() {
    const MissionPtr mission = _mission.lock();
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
    callback();
    UserInterface::Instance().GetTutorialArrow().SetVisible(false);
}

} // namespace brumvale
