/*
 * Gives the windows on buildings shared steps: pointing the help arrow at a button, answering a
 * tap outside, and buying several units of a good.
 */
#include "windows/common/building_windows.h"

#include "foundation/sound/audio_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "server/session/vantrel.h"
#include "ui/facade/user_interface.h"
#include "windows/common/help_arrow.h"

namespace brumvale {

void PointAtBuildingButton(MissionRequirement* requirement, engine::Node& button, TargetTypeEnum target,
                           bool obligatory, const GameFieldObjectPtr& building) {
    // The arrow gets a weak pointer, so it does not keep the building alive.
    HelpArrow().ShowOnGui(requirement, &button, target, obligatory, RotationEnum::Left,
                          std::weak_ptr(building));
}

bool AcceptTapOutside() {
    if (!TargetChecker::Instance().Check(TargetTypeEnum::CloseButton)) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
        return false;
    }
    AudioManager::PlayClick();
    return true;
}

bool BuyMissingUnits(const LibraryItemPtr& item, int count) {
    constexpr std::string_view kDestination = "finish_item";
    // A count of zero or less buys nothing and succeeds. If the third of three units is refused,
    // the first two stay bought and the result is false.
    for (int unit = 0; unit < count; ++unit) {
        Vantrel* root = Vantrel::instance();
        if (!root || !root->handlerShopBuyItem(item, std::nullopt, kDestination)) {
            return false;
        }
    }
    return true;
}

} // namespace brumvale
