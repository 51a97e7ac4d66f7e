// Missions, game events and the tutorial are not built yet: no mission is ever known or started, the tutorial
// counts as complete, and every target is allowed.

#include "engine/scene/node.h"
#include "gameplay/controller/game_controller.h"
#include "missions/events/game_event_button.h"
#include "missions/events/game_events_manager.h"
#include "missions/field/field_mission_link.h"
#include "missions/field/field_missions.h"
#include "missions/field/mission_popup.h"
#include "missions/help/can_buy_sectors.h"
#include "missions/help/reminder.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/field_object_requirements.h"
#include "missions/requirements/item_requirement.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "missions/requirements/vehicle_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "missions/ui/mission_progress_badge.h"
#include "pending/not_open_yet.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

namespace {

// What no requirement class is written for yet reads the attributes of its base and counts nothing.
struct PendingFieldObjectRequirement : AbstractMissionRequirementForFieldObject {};
struct PendingItemRequirement : AbstractMissionRequirementForItem {};
struct PendingVehicleRequirement : AbstractMissionRequirementForVehicle {};
struct PendingRequirement : MissionRequirement {};

} // namespace

// No requirement class counts yet: a mission reads whole, and is never started.
MissionRequirementPtr MissionRequirementFactory::Make(RequirementKind kind) {
    using Kind = RequirementKind;
    switch (kind) {
    case Kind::HavePlacedObject:
    case Kind::PlaceObject:
    case Kind::CollectBonus:
    case Kind::DestroyObject:
    case Kind::FinishBuilding:
    case Kind::GrowComplete:
    case Kind::Harvest:
    case Kind::HaveFinishedBuilding:
    case Kind::Withered:
        return std::make_shared<PendingFieldObjectRequirement>();
    case Kind::SendVehicle:
        return std::make_shared<PendingVehicleRequirement>();
    case Kind::NeedFinishBuildingItem:
    case Kind::CollectRevenue:
    case Kind::CollectRevenueGuest:
    case Kind::Coins:
    case Kind::Energy:
    case Kind::Level:
    case Kind::Population:
    case Kind::SpendCoins:
    case Kind::GameStart:
    case Kind::MissionComplete:
    case Kind::OnDate:
    case Kind::SharedObject:
        return std::make_shared<PendingRequirement>();
    default:
        return std::make_shared<PendingItemRequirement>();
    }
}

void MissionManager::onGameInitialized() {}
void MissionManager::afterGameInitialized() {}
void MissionManager::update() {}
void MissionManager::RegisterMission(const MissionPtr&) {}
void MissionManager::setMissionListLoaded() {}
void MissionManager::loadMissionsProgress(const OrderedMap<std::string, std::string>&) {}
std::vector<std::string> MissionManager::getActiveGlobalMissionsWithReqsIds() const {
    return {};
}
void MissionManager::parseGlobalMissionsProgress(const OrderedMap<std::string, std::string>&) {}
void MissionManager::addGiftNewItem(std::string_view, int) {}
MissionPtr MissionManager::GetMissionWithId(std::string_view) const {
    return nullptr;
}
bool MissionManager::isMissionCompleted(std::string_view) const {
    return false;
}
std::string MissionManager::getMissionTitle(std::string_view) const {
    return {};
}
int MissionManager::NewMissionsCount() const {
    return 0;
}
int MissionManager::ReadyToFinishCount() const {
    return 0;
}
bool MissionManager::InitialMissionProgressCheckComplete() const {
    return true;
}
bool MissionManager::serialPurchaseHelper(const LibraryItemPtr&) const {
    return false;
}
void MissionManager::onPopulationChanged() {}
void MissionManager::onEnergyChanged() {}
void MissionManager::onLevelChanged() {}
void MissionManager::onItemsChangedDelta(std::string_view, int) {}
void MissionManager::onPlaceObjectAction(const GameFieldObjectPtr&) {}
void MissionManager::onObjectDestroyed(const GameFieldObjectPtr&) {}
void MissionManager::onHarvest(const GameFieldObjectPtr&) {}
void MissionManager::onBuildingComplete(const GameFieldObjectPtr&) {}
void MissionManager::onCollectBonus(const GameFieldObjectPtr&) {}
void MissionManager::onProductionComplete(std::string_view, int) {}
void MissionManager::onUseInventoryObject(const LibraryItemPtr&) {}
void MissionManager::onSellCollection(const LibraryItemPtr&) {}
void MissionManager::onBuyVehicle(const VehicleVOPtr&) {}
void MissionManager::onVehicleSend(const VehicleVOPtr&) {}
void MissionManager::onSpeedUpTrip(const std::optional<std::string>&) {}
void MissionManager::onCollectRevenue(const VehicleVOPtr&, const CargoVO&) {}
void MissionManager::onCollectRevenueGuest(const VehicleVOPtr&, const PriceVO&) {}
void MissionManager::updateExchangeMissionsProgressForPrice(std::string_view) {}
void MissionManager::onRequirementSkip(MissionRequirement&) {}
PriceList MissionManager::processGeneratorsByType(std::string_view, std::string_view) {
    return {};
}

void FieldMissions::ResetState() {}
bool FieldMissions::IsFieldMission(const Mission&) {
    return false;
}
void FieldMissions::ShowWarning(const Mission&) {}
void FieldMissions::SetFieldMissionsVisible(bool) {}
void FieldMissions::OnObjectChanged(const GameFieldObjectPtr&, const GameFieldObjectPtr&) {}

engine::Node& FieldMissionLink::TakeMarker(const MissionPtr&, engine::SpritePtr) {
    return engine::Node::Create("MissionPopup");
}
void FieldMissionLink::RefreshMarker(engine::Node&) {}
void FieldMissionLink::ReturnMarker(engine::Node& marker) {
    marker.Destroy();
}

void MissionPopup::Initialize(const MissionPtr&, engine::Callback, engine::SpritePtr) {}
void MissionPopup::UpdateState() {}
void MissionProgressBadge::Show(std::string_view, const MissionPtr&) {}

void GameEventsManager::Initialize() {}
void GameEventsManager::OnGameStarted() {}
void GameEventsManager::OnMissionsChange() {}
void GameEventsManager::ShowEventProgress() {}
void GameEventButton::SetProgressText(std::string_view) {}
void GameEventButton::SetIcon(std::string_view) {}

bool TargetChecker::Check(TargetTypeEnum) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const std::vector<TargetTypeEnum>&) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const GameFieldObjectPtr&) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const RecipeVOPtr&) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const VehicleVOPtr&, TargetTypeEnum) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const TripVOPtr&, TargetTypeEnum) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::Check(const LibraryItemPtr&, TargetTypeEnum) {
    return CheckWrongActionIsPossible();
}
bool TargetChecker::CheckWrongActionIsPossible() {
    VantrelGUI::instance().killHelpArrow();
    return true;
}

void tutorial::TutorialManager::Initialize() {}
bool tutorial::TutorialManager::BlockedByTutorialArrow() const {
    return false;
}
bool tutorial::TutorialManager::ShowNextTutorialArrow() {
    return false;
}
void tutorial::TutorialManager::ContinueTutorial() {}
void tutorial::TutorialManager::UpdateSuspendedArrow() {}
void tutorial::TutorialManager::AbortCurrentTutorialEvents() {
    VantrelGUI::instance().killHelpArrow();
}

void TutorialManager::ResetInstance() {}
void TutorialManager::showVehicleNearGarage(const GameFieldObjectPtr&) {}
void TutorialManager::abortCurrentTutorialEvents() {
    VantrelGUI::instance().killHelpArrow();
}
bool TutorialManager::isCurrTutorialObligatory() const {
    return false;
}

void Reminder::reset() {}
void Reminder::setPause(bool) {}
void CanBuySectors::Show() {}
void CanBuySectors::Hide() {}

void GameController::handlerMissionStarted(const FEvent&) {}
void GameController::handlerMissionStartedAtLoad(const FEvent&) {}
void GameController::handlerMissionProgress(const FEvent&) {}
void GameController::handlerMissionFinished(const FEvent&) {}
void GameController::handlerMissionTimeout(const FEvent&) {}
void GameController::UpdateMissionsBadge() {}
std::string GameController::getClosedBeforeMissionCompleteText(const LibraryItem&) const {
    return {};
}

void UserInterface::ShowMissionsListWindow() {
    SayNotOpenYet();
}
void UserInterface::ShowMissionBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowMissionCompleteWindow(const MissionPtr&) {}
void UserInterface::OpenExchangeWindow(const MissionPtr&, bool) {}
void UserInterface::ShowEventChapterWindow(const MissionPtr&, const MissionPtr&) {}
void UserInterface::ShowFieldBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowAnimatedTutorial(const std::string&) {}

ComixWindow* UserInterface::ShowComixWindow(const std::string&, const std::string&) {
    return nullptr;
}

} // namespace brumvale
