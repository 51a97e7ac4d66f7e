/*
 * Scans the grid of sectors around the opened land, takes a cached arrow for each one that can be
 * bought, and keeps the arrows over their sectors on screen until a timed task fades them and
 * hides everything. Build comes before Show, which draws on its cache. The points and the arrows
 * are two lists filled and cleared together, and PlaceArrows pairs them by index.
 */
#include "missions/help/can_buy_sectors.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "engine/animation/animator.h"
#include "engine/widgets/group.h"
#include "engine/widgets/widget.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/help_targets.h"
#include "ui/facade/templates_list.h"
#include "ui/hud/hud_kit.h"
#include "ui/kit/kit.h"

#include <algorithm>
#include <climits>

namespace brumvale {
namespace {

constexpr int kSectorCells = 8;
constexpr float kArrowScale = 0.8f;
constexpr float kFadeInSeconds = 0.2f;
/// The arrow stands over the middle of its sector, a little above the ground.
constexpr float kArrowCell = 4.0f;
constexpr float kArrowLift = 25.0f;

} // namespace

void CanBuySectorArrow::Build() {
    using namespace engine::anim;
    kit::Element(node()).Size(0).Add(kit::BobbingArrow(kArrowScale)).With<engine::Group>();
    // The fade-out lasts as long as FadeOutLater waits before it hides the arrows, so that they go
    // back to the cache fully faded.
    _animator = &Animate(node(), {State("idle", Fade({{0, 0}, {kFadeInSeconds, 1}})).Initial(),
                                  State("fadeout", Fade({{0, 1}, {CanBuySectors::kFadeSeconds, 0}}))});
}

void CanBuySectorArrow::Idle() {
    _animator->SetTrigger("idle");
}

void CanBuySectorArrow::FadeOut() {
    _animator->SetTrigger("fadeout");
}

void CanBuySectors::Build() {
    _arrowWorldOffset = IsoMath::ToWorld(kArrowCell, kArrowCell, 0) + engine::Vec3(0, kArrowLift, 0);
    engine::Node* holder = &CreateCacheContainer(node());
    _cache.emplace(
        [holder]() -> CanBuySectorArrow& { return TemplatesList::Instantiate<CanBuySectorArrow>(*holder); },
        holder);
}

void CanBuySectors::Show() {
    // Hiding first stops the running task and empties both lists; otherwise the old timer would
    // cut the new showing short and the old arrows would stay listed.
    if (_isShown) {
        Hide();
    }
    _isShown = true;
    const LibraryItemPtr land = Library::instance().getItemById(VantrelGlobals::RESOURCE_OPENED_TERRITORY);
    const GameFieldObjects opened = land ? PlacedObjects(*land) : GameFieldObjects{};
    // minmax needs at least one element. With no opened land there are no arrows, yet the task
    // still runs and ends the showing.
    if (!opened.empty()) {
        const auto [left, right] = std::ranges::minmax(opened, {}, &GameFieldObject::isoX);
        const auto [top, bottom] = std::ranges::minmax(opened, {}, &GameFieldObject::isoY);
        const GameField& field = GameController::Current().field();
        // The scan goes one sector past the opened land on every side: with isoX from 16 to 24, x
        // takes 8, 16, 24 and 32.
        for (int x = left->isoX() - kSectorCells; x <= right->isoX() + kSectorCells; x += kSectorCells) {
            for (int y = top->isoY() - kSectorCells; y <= bottom->isoY() + kSectorCells; y += kSectorCells) {
                if (!field.isSectorBuyed(x, y) && field.canBuySector(x, y)) {
                    _canBuySectorPoints.push_back(
                        IsoMath::ToWorld(static_cast<float>(x), static_cast<float>(y)));
                    CanBuySectorArrow& arrow = _cache->GetFromCache();
                    arrow.node().SetParent(&node());
                    arrow.Idle();
                    _arrowsList.emplace_back(&arrow);
                }
            }
        }
    }
    PlaceArrows();
    _crt = StartTask(FadeOutLater());
}

void CanBuySectors::Hide() {
    _crt.Stop();
    _isShown = false;
    // OnDisable calls this too, so it must also work without the cache, which only Build creates.
    if (_cache) {
        _cache->ReturnToCacheAll();
    }
    _canBuySectorPoints.clear();
    _arrowsList.clear();
}

engine::Task CanBuySectors::FadeOutLater() {
    co_await engine::Seconds(kShownSeconds);
    for (const engine::Handle<CanBuySectorArrow>& arrow : _arrowsList) {
        if (arrow) {
            arrow->FadeOut();
        }
    }
    // isShown stays true through the fade, 3 + 0.55 = 3.55 seconds in all, so OnLateFrame still
    // moves the arrows while they fade.
    co_await engine::Seconds(kFadeSeconds);
    Hide();
}

void CanBuySectors::OnLateFrame() {
    if (_isShown) {
        PlaceArrows();
    }
}

void CanBuySectors::PlaceArrows() {
    for (std::size_t i = 0; i < _arrowsList.size(); ++i) {
        if (_arrowsList[i]) {
            engine::Widget::Of(_arrowsList[i]->node())
                .SetScreenPosition(IsoMath::ToScreen(_canBuySectorPoints[i] + _arrowWorldOffset));
        }
    }
}

} // namespace brumvale
