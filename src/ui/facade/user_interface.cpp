/*
 * Builds the canvas with its stack of layers and looks up the elements kept on it. OnCreate has to
 * run first, because it sets the handles that the layer getters and Windows() dereference.
 * FindElement is the lookup behind Obtain and Find. When a window has finished showing, FitWindow
 * may move the camera, and the remaining methods put timers, arrows and popups over the field.
 */
#include "ui/facade/user_interface.h"

#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/floating_timer.h"
#include "fieldview/plane/ad_plane.h"
#include "foundation/core/game.h"
#include "missions/field/mission_popup.h"
#include "missions/help/can_buy_sectors.h"
#include "ui/kit/element.h"
#include "ui/kit/skin.h"
#include "ui/widgets/screen_adapters.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

using engine::Rect;
using engine::Vec2;

/// A second tap on a crop keeps its timer up this much longer; further taps do not add up.
constexpr float kTimerExtraSeconds = 1.0f;

/// How far `inner` sticks out of `outer`, with the sign of the side.
Vec2 Overshoot(const Rect& inner, const Rect& outer) {
    Vec2 overshoot(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // With an outer range of 100 to 900, an inner range of 50 to 300 gives -50 and one of 700
        // to 950 gives +50. If both ends stick out, only the lower one counts.
        if (inner.min[axis] < outer.min[axis]) {
            overshoot[axis] = inner.min[axis] - outer.min[axis];
        } else if (inner.max[axis] > outer.max[axis]) {
            overshoot[axis] = inner.max[axis] - outer.max[axis];
        }
    }
    return overshoot;
}

} // namespace

void UserInterface::OnCreate() {
    node().SetName("UserInterface");
    node().GetOrAdd<engine::Canvas>();
    node().Add<CanvasScalerSwitcher>(skin::kReferenceSize);
    const auto layer = [this](const char* name) { return kit::Element(node().AddChild(name)).Fill(); };

    // Layers are added from the lowest to the highest, so reordering these lines changes what
    // covers what.
    layer("OnField").Into(_onFieldTransform);
    layer("Hud").With<SafeAreaResizer>().Into(_hudTransform);
    // Below the windows, because the consent window opens over it.
    layer("Loading").Into(_loadingTransform);
    _windowsManager = WindowsManager::Instance();
    kit::Element(_windowsManager->node()).Named("WindowsManager").Under(node());
    layer("Bonuses").Into(_bonusesLayer);
    layer("TopLevelWindows").Into(_topLevelWindowsTransform);
    layer("Disabled").Hidden().Into(_disabledTransform);

    _windowsManager->WindowShowFinish.Add({this, &UserInterface::FitWindow});
    Game::Facade::slots().userInterface = this;
}

CacheMulti& UserInterface::GetCacheMulti() {
    if (!_cacheMulti) {
        _cacheMulti.emplace(&Windows().CacheContainer());
    }
    return *_cacheMulti;
}

engine::Component* UserInterface::FindElement(std::type_index type) const {
    const auto found = _elements.find(type);
    // An entry stays in the map after its node is destroyed. Treating it as missing lets Obtain
    // build a new element and overwrite the entry.
    const bool alive = found != _elements.end() && found->second && !found->second->node().destroyed();
    return alive ? found->second.get() : nullptr;
}

void UserInterface::FitWindow(const StackItem& item) {
    const auto camera = Game::Facade::GetCameraController();
    const engine::Node* shown = item.WindowAs<IAutoFittingWindow>() ? item.WindowNode() : nullptr;
    engine::Widget* widget = shown ? shown->Get<engine::Widget>() : nullptr;
    if (!widget || !camera) {
        return;
    }
    const Rect window = widget->ScreenRect();
    const Rect border = Windows().GetInnerBorderWorldCorners();
    // Only a window smaller than the border on both axes can fit inside it, and it cannot stick
    // out at both ends of an axis.
    if (window.width() < border.width() && window.height() < border.height()) {
        // Subtracting the converted screen origin leaves a pure offset. A window 50 past the right
        // edge moves the camera right, so the field slides left beneath it.
        const Vec2 move(IsoMath::ScreenToWorld(Overshoot(window, border)) -
                        IsoMath::ScreenToWorld(Vec2(0.0f)));
        camera->SmoothLookAt(camera->currentPosition() + engine::Vec3(move, 0.0f));
    }
}

void UserInterface::AddFloatingTimer(const GameFieldObjectPtr& gameFieldObject) {
    FloatingTimer* shown = FloatingTimer::GetShown(gameFieldObject);
    if (!shown) {
        FloatingTimer& timer = EffectFactory::Instance().GetFloatingTimer();
        timer.node().SetParent(&OnFieldLayer());
        timer.Show(gameFieldObject);
    } else if (shown->extraDuration() < kTimerExtraSeconds) {
        shown->AddDuration(kTimerExtraSeconds);
    }
}

void UserInterface::ShowAdPlane(const std::string& text, engine::Callback onClick) {
    AdPlane& plane = AdPlane::Instance();
    plane.node().SetParent(&OnFieldLayer());
    plane.Show(text, std::move(onClick));
}

void UserInterface::ShowCanBuySectors() {
    auto& arrows = Obtain<CanBuySectors>(node());
    // Obtain adds a new element as the last child, above the layers; as the first child it lies
    // below them.
    arrows.node().MoveToFirst();
    arrows.Show();
}

MissionPopup& UserInterface::GetNewMissionPopup() {
    return TakeFromPool<MissionPopup>();
}

void UserInterface::DisposeMissionPopup(MissionPopup& popup) {
    ReturnToPool(popup);
}

} // namespace brumvale
