/*
 * Turns drag events into unpaid roads, and those into bought or removed ones. A drag moves the
 * road in hand; Draw leaves that very object on the field and takes a fresh one in hand, while
 * Erase removes an unpaid one. _addedRoads lists what is not yet paid for, and both the shown
 * price and the final ConfirmBuild or CancelBuild work from it. With a requirement that has
 * tutorial cells, OnDrag accepts only the next cell in order, and the confirm button waits until
 * none is left.
 */
#include "gameplay/roads/road_builder.h"

#include "content/globals/vantrel_globals.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "missions/mission/mission.h"
#include "missions/requirements/field_object_requirement.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/hud/panels/home_hud_build_road.h"

namespace brumvale {
namespace {

// Only for display. The actual charge is made by TakeResources in Buy, so changing this number
// does not change what a road costs.
constexpr int kShownPricePerRoad = 5;
constexpr std::string_view kHintNotOwnLand = "TXT_HUD_HINT_ROAD_NOT_OWN_LAND";
constexpr std::string_view kHintInTheWay = "TXT_HUD_HINT_ROAD_IN_THE_WAY";

HomeHudBuildRoad& Panel() {
    return UserInterface::Instance().GetHomeHud().GetHomeHudBuildRoad();
}

/// The picture of a road that lies on the field hangs in its ground sprite, which its own filter misses.
void SetLook(GameFieldObject& road, std::string_view filter) {
    road.setAlpha(VantrelGlobals::ALPHA_NORMAL);
    road.setFilter(filter);
    road.content()->setFilter(filter);
}

void TakeAway(const GameFieldObjectPtr& road) {
    GameController& game = GameController::Current();
    game.field().removeObject(road);
    // An unpaid road has taken no resources, so it has none to give back.
    game.onFieldObjectRemoved(road, false);
    road->kill();
}

// Turns an unpaid road into a bought one. Nothing is changed before the first check passes, so a
// refused road stays on the field as it was, still unpaid.
bool Buy(const GameFieldObjectPtr& road) {
    GameController& game = GameController::Current();
    if (!road || !game.checkCanBuy(road->libraryItem(), false, false)) {
        return false;
    }
    game.checkCanBuy(road->libraryItem(), false, true);
    road->generateObjectId();
    // Removes the green filter that Draw put on the road to mark it as unpaid.
    SetLook(*road, DisplayObject::CLEAR_FILTERS);
    road->killOutline();
    TransportManager::Current().addRoadToSegment(road);
    TransportManager::Current().onAddRoad();
    game.onPlaceObject(road, true);
    game.TakeResources(road);
    return true;
}

} // namespace

void RoadBuilder::Reinitialize() {
    _addedRoads.clear();
    // The road that is offered to a cut-off building is drawn without a gesture of its own.
    _mode = ModeEnum::Unknown;
    // Ends the tutorial too, since this also clears the prescribed cells.
    SetRequirement(nullptr);
    Panel().ResetHint();
}

void RoadBuilder::OnBeginDrag(engine::Vec3) {
    // The new gesture is undecided again; Draw or Erase fixes the mode at the first cell that
    // allows either.
    _mode = ModeEnum::Unknown;
}

void RoadBuilder::OnDrag(engine::Vec3 point) {
    GameController& game = GameController::Current();
    const GameFieldObjectPtr road = game.objectInHand();
    if (!road) {
        return;
    }
    // The road follows the pointer even when the checks below then keep it from being drawn.
    game.UpdatePositionObjectInHand(point);
    if (game.gameMode() == VantrelGlobals::MODE_BUILD &&
        game.buildMode() != VantrelGlobals::BUILD_MODE_ROAD) {
        return;
    }
    if (TutorialMode() && !IsOnTutorialCell(*road)) {
        return;
    }
    // Once a gesture erases, it no longer draws, so moving back over a cell just cleared does not
    // lay the road again.
    if (_mode != ModeEnum::Erase && game.field().canPlaceObject(road, true)) {
        Draw(road);
        return;
    }
    // An erasing gesture skips canPlaceObject, so this result may then be stale. It is used only
    // in the branch that excludes erasing.
    const int refusal = game.field().lastCanPlaceResult();
    const GameFieldObjectPtr unpaid = GetRoadAdded(road->isoX(), road->isoY());
    // A drawing gesture that crosses its own unpaid road matches neither branch: it neither erases
    // the road nor shows a hint.
    if (_mode != ModeEnum::Draw && unpaid) {
        Erase(unpaid);
    } else if (_mode != ModeEnum::Erase && !unpaid) {
        SayWhyNot(*road, refusal);
    }
}

void RoadBuilder::SayWhyNot(const GameFieldObject& road, int refusal) const {
    // A drag that sets out from a road's end crosses that road first; that is no refusal.
    const GameFieldObjectPtr below = GameController::Current().field().Mask().GetObjectAt(road.cell());
    if (refusal == GameField::CAN_PLACE_NO_EXTENSION) {
        Panel().SetHint(kHintNotOwnLand);
    } else if (!below || !below->isRoad()) {
        Panel().SetHint(kHintInTheWay);
    }
}

bool RoadBuilder::IsOnTutorialCell(GameFieldObject& road) const {
    const std::optional<Cell> next = GetNextRoadPosition();
    // An empty optional equals no cell, so once the tutorial cells are all filled every further
    // cell is refused.
    if (next == road.cell()) {
        return true;
    }
    if (next) {
        // A wrong cell is refused, but the road in hand is moved to the right one to show where it
        // belongs.
        road.SetPositionIso(next->x, next->y);
        UserInterface::Instance().ShowVignetteOnObject(IsoMath::ToWorld(*next));
    } else {
        UserInterface::Instance().ShowVignetteOnArrowObject();
    }
    return false;
}

void RoadBuilder::Draw(GameFieldObjectPtr road) {
    GameController& game = GameController::Current();
    _mode = ModeEnum::Draw;
    SetLook(*road, DisplayObject::FILTER_GREEN_COLOR);
    game.field().addObject(road);
    game.onFieldObjectAddedImpl(road, false, false);
    _addedRoads.push_back(road);
    ShowPrice();
    Panel().ResetHint();
    // Must come before CheckTutorial, which needs a road in hand to place on the next cell and
    // does nothing without one.
    game.takeObjectInHand(road->libraryItem());
    CheckTutorial();
}

void RoadBuilder::Erase(const GameFieldObjectPtr& road) {
    _mode = ModeEnum::Erase;
    // The road leaves the list first, so that ShowPrice counts only those that remain.
    std::erase_if(_addedRoads, [&](const auto& each) { return each.lock() == road; });
    ShowPrice();
    TakeAway(road);
    CheckTutorial();
}

void RoadBuilder::ConfirmBuild() {
    // Taken out first: a road may complete a mission, which ends the road mode.
    const auto roads = std::exchange(_addedRoads, {});
    // The search itself does the buying, in the order of drawing, and stops at the first refusal.
    // If the third of five roads is refused, two are bought, three go back into the list and the
    // price shown is 15.
    const auto unpaid = std::ranges::find_if_not(roads, [](const auto& each) { return Buy(each.lock()); });
    _addedRoads.assign(unpaid, roads.end());
    if (_addedRoads.empty()) {
        Reinitialize();
    }
    ShowPrice();
}

void RoadBuilder::CancelBuild() {
    // The list is emptied before the roads are removed. References are weak, so a road that is
    // already gone is skipped.
    for (const auto& each : std::exchange(_addedRoads, {})) {
        if (const GameFieldObjectPtr road = each.lock()) {
            TakeAway(road);
        }
    }
    Reinitialize();
    ShowPrice();
}

GameFieldObjectPtr RoadBuilder::GetRoadAdded(int x, int y) const {
    for (const auto& each : _addedRoads) {
        if (GameFieldObjectPtr road = each.lock(); road && road->cell() == Cell{x, y}) {
            return road;
        }
    }
    return nullptr;
}

void RoadBuilder::ShowPrice() const {
    Panel().SetPrice(kShownPricePerRoad * static_cast<int>(_addedRoads.size()));
}

AbstractMissionRequirementForFieldObject* RoadBuilder::Requirement() const {
    return _requirement.get();
}

void RoadBuilder::SetRequirement(AbstractMissionRequirementForFieldObject* requirement) {
    _requirement = requirement;
    // Drops the cells of the previous requirement. Without new ones the optional stays empty,
    // which is what turns tutorial mode off.
    _roadPositions.reset();
    if (requirement && requirement->hasTutorialCoords()) {
        _roadPositions.emplace();
        for (const Point& point : requirement->tutcoords) {
            _roadPositions->push_back({static_cast<int>(point.x), static_cast<int>(point.y)});
        }
    }
}

std::optional<Cell> RoadBuilder::GetNextRoadPosition() const {
    if (TutorialMode()) {
        // The order of the cells matters: with (4,7) and (5,7) prescribed and a road only on the
        // first, the answer is (5,7). Empty means either that all are filled or that there is no
        // tutorial, so confirming is always possible outside one.
        for (const Cell cell : *_roadPositions) {
            if (!TransportManager::Current().roadAtPositionExists(cell.x, cell.y)) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

void RoadBuilder::CheckTutorial() {
    const GameFieldObjectPtr road = GameController::Current().objectInHand();
    if (!TutorialMode() || !road) {
        return;
    }
    VantrelGUI& gui = VantrelGUI::instance();
    // Without a requirement or a mission the arrow is optional.
    const bool obligatory = _requirement && _requirement->mission && _requirement->mission->tutorial;
    const std::optional<Cell> next = GetNextRoadPosition();
    if (next) {
        gui.showHelpArrowOnField(Requirement(), next->x, next->y, road->isoSizeX(), road->isoSizeY(),
                                 obligatory);
        road->SetPositionIso(next->x, next->y);
        road->ShowInHandArrows(true);
    } else {
        gui.showHelpArrowOnGUIObject(Requirement(), Panel().node().FindByName("Confirm"),
                                     TargetTypeEnum::BuildConfimButton, obligatory);
    }
    Panel().SetCanConfirm(!next);
}

} // namespace brumvale
