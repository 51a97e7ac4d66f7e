// Missions, game events and the tutorial are not built yet: no mission is ever known or started, the tutorial
// counts as complete, and every target is allowed. Each section below is taken out as its part is built.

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
#include "missions/requirements/building_requirements.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/player_counter_requirements.h"
#include "missions/requirements/production_requirements.h"
#include "missions/requirements/vehicle_requirements.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "missions/ui/mission_progress_badge.h"
#include "pending/not_open_yet.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

// ---- the mission manager, its hooks, reports and random missions

void MissionManager::onGameInitialized() {}
// ActionStartNewMissions calls this as the last step of the background queue and then finishes by
// itself, so the queue does not depend on any work being done here.
void MissionManager::afterGameInitialized() {}
void MissionManager::update() {}
void MissionManager::Kill() {}
// The pointer is dropped, so a mission registered here is still not found by GetMissionWithId.
void MissionManager::RegisterMission(const MissionPtr&) {}
void MissionManager::setMissionListLoaded() {}
void MissionManager::loadMissionsProgress(const OrderedMap<std::string, std::string>&) {}
void MissionManager::addGiftNewItem(std::string_view, int) {}
void MissionManager::checkMission(const MissionPtr&) {}
// Answers with the state the mission already has, so a caller that compares the two sees no
// transition to carry out. The pointer is dereferenced without a check and must not be null.
int MissionManager::getMissionNextState(const MissionPtr& mission) {
    return mission->state;
}
// This setter and those below leave the mission object untouched. After setMissionStarted, for
// example, getMissionNextState still returns the state from before the call.
void MissionManager::setMissionAnnounced(const MissionPtr&, bool) {}
void MissionManager::setMissionStarted(const MissionPtr&, bool, bool) {}
void MissionManager::setMissionTimeout(const MissionPtr&) {}
void MissionManager::setMissionCompleted(const MissionPtr&, bool, bool) {}
void MissionManager::setMissionProgress(const MissionPtr&) {}
bool MissionManager::skipMission(const MissionPtr&) {
    return false;
}
// Null for every id, so a caller has to test the result before it uses the mission.
MissionPtr MissionManager::GetMissionWithId(std::string_view) const {
    return nullptr;
}
MissionList MissionManager::GetMissionsForEvent(std::string_view) const {
    return {};
}
// False even for an id that the player may have finished in saved progress, because
// loadMissionsProgress keeps nothing of what it is given.
bool MissionManager::isMissionCompleted(std::string_view) const {
    return false;
}
std::string MissionManager::getMissionTitle(std::string_view) const {
    return {};
}
// The three time queries return zero without reading the mission or a clock. Zero therefore says
// nothing about whether a mission has run out.
double MissionManager::getMissionTimeLeft(const Mission&) const {
    return 0;
}
double MissionManager::getMissionTimeLeftBeforeStart(const Mission&) const {
    return 0;
}
double MissionManager::getMissionTimeLeftBeforeTimeout(const Mission&) const {
    return 0;
}
// Stays at zero even after AddNewMission, since the three list methods below store nothing.
int MissionManager::NewMissionsCount() const {
    return 0;
}
void MissionManager::ClearNewMissionsList() {}
void MissionManager::AddNewMission(const MissionPtr&) {}
void MissionManager::RemoveNewMission(const MissionPtr&) {}
int MissionManager::ReadyToFinishCount() const {
    return 0;
}
// True, unlike the other yes-or-no answers of this class: there is no progress to go through, and
// code that waits for the check to complete would otherwise wait for ever.
bool MissionManager::InitialMissionProgressCheckComplete() const {
    return true;
}
bool MissionManager::serialPurchaseHelper(const LibraryItemPtr&) const {
    return false;
}
void MissionManager::markMissionModified(const MissionPtr&, bool) {}
void MissionManager::markMissionModifiedAndUpdateOnServer(const MissionPtr&) {}
// The result is a reference, so it needs a list that outlives the call. One static list serves all
// kinds and is emptied on each call: if a caller adds an entry through the reference it got for
// one kind, the next call for another kind wipes it. Do not call this while iterating over an
// earlier result, because clear() invalidates its iterators.
MissionRequirementList& MissionManager::GetActiveRequirements(RequirementKind) {
    static MissionRequirementList none;
    none.clear();
    return none;
}
// Nothing is recorded, so registering and unregistering need no pairing or order, and
// GetActiveRequirements stays empty after either.
void MissionManager::registerActiveRequirements(const MissionRequirementList&) {}
void MissionManager::unregisterActiveRequirements(const MissionRequirementList&) {}
// False tells the caller that no message was put on screen, so it should not expect one to be
// closed.
bool MissionManager::showMissionMessages(const MissionPtr&, std::string_view, bool) {
    return false;
}
void MissionManager::updateOnServer() {}
std::vector<std::string> MissionManager::getActiveGlobalMissionsWithReqsIds() const {
    return {};
}
bool MissionManager::CanPotentiallyStartGlobalMission(const Mission&) const {
    return false;
}
void MissionManager::parseGlobalMissionsProgress(const OrderedMap<std::string, std::string>&) {}
void MissionManager::onRequirementSkip(MissionRequirement&) {}
void MissionManager::TryToStartRandomMissions() {}
void MissionManager::registerMissionGenerators(const Mission&) {}
void MissionManager::unregisterMissionGenerators(const Mission&) {}
// An empty price list means that generators add nothing to what the player receives.
PriceList MissionManager::processGeneratorsByType(std::string_view, std::string_view) {
    return {};
}
std::vector<std::shared_ptr<MissionObjectGenerator>>
MissionManager::getGeneratorsWhichCanGenerateItem(std::string_view) const {
    return {};
}
bool MissionManager::hasGeneratorWithBonus(std::string_view, MissionRequirement&, bool) {
    return false;
}
GameFieldObjectPtr MissionManager::getRandomBuildingByGeneratorFilter(std::string_view) const {
    return nullptr;
}
// No item passes, whatever the filter text, and an empty filter is no exception.
bool MissionManager::isObjectFilterCheck(const LibraryItem&, std::string_view) {
    return false;
}
// The hooks from here to checkOnDateRequirements keep no tally. What they are told is lost, so
// counts cannot be recovered from this class afterwards.
void MissionManager::onPopulationChanged() {}
void MissionManager::onEnergyChanged() {}
void MissionManager::onLevelChanged() {}
void MissionManager::onVehiclesChanged() {}
void MissionManager::onPlacedObjectsChanged() {}
void MissionManager::onFinishedBuildingChanged() {}
void MissionManager::onItemsChangedDelta(std::string_view, int) {}
void MissionManager::onSpendCoins(int) {}
void MissionManager::onPlaceObjectAction(const GameFieldObjectPtr&) {}
void MissionManager::onMissionFinished(const MissionPtr&) {}
void MissionManager::onObjectDestroyed(const GameFieldObjectPtr&) {}
void MissionManager::onHarvest(const GameFieldObjectPtr&) {}
void MissionManager::onBuildingComplete(const GameFieldObjectPtr&) {}
void MissionManager::onCollectBonus(const GameFieldObjectPtr&) {}
void MissionManager::onProductionComplete(std::string_view, int) {}
void MissionManager::onUseInventoryObject(const LibraryItemPtr&) {}
void MissionManager::onSellCollection(const LibraryItemPtr&) {}
void MissionManager::onSendGift(const LibraryItemPtr&) {}
void MissionManager::onNeighborCollectItem(std::string_view, int) {}
void MissionManager::onBuyVehicle(const VehicleVOPtr&) {}
void MissionManager::onVehicleSend(const VehicleVOPtr&) {}
void MissionManager::onSpeedUpTrip(const std::optional<std::string>&) {}
void MissionManager::onCollectRevenue(const VehicleVOPtr&, const CargoVO&) {}
void MissionManager::onCollectRevenueGuest(const VehicleVOPtr&, const PriceVO&) {}
void MissionManager::updateExchangeMissionsProgressForPrice(std::string_view) {}
void MissionManager::UpdateFinishBuildingItems() {}
void MissionManager::updateCompletedMissionsRequirements() {}
void MissionManager::checkOnDateRequirements(std::uint32_t) {}

// ---- requirements of items, production, placement and buildings; the help that finds their targets

bool MissionRequirementSendGift::isApplicable(const LibraryItem&) const {
    return false;
}
// Returns without looking at the field, so the requirement's own data stays as it was. The same
// holds for the other update() methods in this document.
bool MissionRequirementHavePlacedObject::update() {
    return false;
}
bool MissionRequirementHaveFinishedBuilding::update() {
    return false;
}
void MissionRequirementNeedFinishBuildingItem::Update(const FinishBuildingHelper::ItemCounts&) {}

void TutorialManager::ResetInstance() {}
// The help arrow belongs to VantrelGUI, not to this class, and may have been put up by someone
// else. It is still taken down here so that aborting leaves no arrow behind.
void TutorialManager::abortCurrentTutorialEvents() {
    VantrelGUI::instance().killHelpArrow();
}
bool TutorialManager::isCurrTutorialObligatory() const {
    return false;
}
// False means that no arrow was put up. The variant for a mission answers the same and never
// touches its pointer.
bool TutorialManager::showNextTutorialArrow() {
    return false;
}
bool TutorialManager::showNextTutorialArrowForMission(const MissionPtr&) {
    return false;
}
void TutorialManager::showHelpHowToGetItem(const std::string&, MissionRequirement*) {}
// The result is a view, so it must refer to text that outlives the call. A named constant fits
// that, while a string built in the body would leave the view dangling.
std::string_view TutorialManager::showPlantWhichCanProducingItem(const std::string&, MissionRequirement*) {
    return DO_NOTHING;
}
std::string_view TutorialManager::showBuildingWhichCanProducingItem(const std::string&, MissionRequirement*) {
    return DO_NOTHING;
}
// Null whatever candidates are passed in, so the caller must be ready for no building even when
// its list is not empty.
GameFieldObjectPtr TutorialManager::getBuildingFieldObjectForProduceItem(const std::string&,
                                                                         const std::vector<LibraryItemPtr>&,
                                                                         bool) {
    return nullptr;
}
// This and the next two queries are all false for the same building. Do not infer one state from
// the others, for instance that a building is ready because it is neither producing nor under
// construction.
bool TutorialManager::isBuildingReadyForProduce(const GameFieldObject&) {
    return false;
}
bool TutorialManager::isBuildingOnProduction(const GameFieldObject&) {
    return false;
}
bool TutorialManager::isBuildingUnderConstruct(const GameFieldObject&) {
    return false;
}
bool TutorialManager::isBuildingNeedUpgradeForProduceItem(const GameFieldObject&, const std::string&) {
    return false;
}
bool TutorialManager::checkCanBuildingProduceItem(const GameFieldObject&, const std::string&) {
    return false;
}
LibraryItemPtr TutorialManager::findSuitableProductionBuildingInShop(const std::string&) {
    return nullptr;
}
bool TutorialManager::showVehicleOnDuty(const std::vector<VehicleVOPtr>&, MissionRequirement*) {
    return false;
}
bool TutorialManager::showVehicleNearGarage(const GameFieldObjectPtr&, MissionRequirement*) {
    return false;
}
void TutorialManager::showReturnFromFriendButton(MissionRequirement*) {}

void CanBuySectors::Show() {}
void CanBuySectors::Hide() {}

// ---- requirements of vehicles, trips, counters and dates; the tutorial and its gate

bool MissionRequirementHaveVehicle::update() {
    return false;
}
bool MissionRequirementLevel::update() {
    return false;
}
bool MissionRequirementEnergy::update() {
    return false;
}
bool MissionRequirementPopulation::update() {
    return false;
}

// The overloads of Check never look at their target; they all hand over to
// CheckWrongActionIsPossible. Each one therefore also removes the help arrow.
bool TargetChecker::Check(TargetTypeEnum) {
    return CheckWrongActionIsPossible();
}
// An empty list of targets is allowed just like a full one.
bool TargetChecker::Check(const std::vector<TargetTypeEnum>&) {
    return CheckWrongActionIsPossible();
}
// The pointer is not dereferenced, so null passes too. This is also true of the overloads for
// recipes, vehicles, trips and library items.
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
// The single place where the gate is decided: returning false here would refuse every target at
// once. It is not a pure query, because the arrow disappears on each call, so asking merely to
// find out has a visible effect.
bool TargetChecker::CheckWrongActionIsPossible() {
    VantrelGUI::instance().killHelpArrow();
    return true;
}

// A second class of the same name, in the nested tutorial namespace. Only the qualifier tells its
// methods from those of the TutorialManager above, so keep it when moving code between them.
void tutorial::TutorialManager::Initialize() {}
// False lets input through even while a help arrow put up elsewhere is on screen.
bool tutorial::TutorialManager::BlockedByTutorialArrow() const {
    return false;
}
bool tutorial::TutorialManager::ShowNextTutorialArrow() {
    return false;
}
bool tutorial::TutorialManager::ShowNextTutorialArrow(const MissionPtr&) {
    return false;
}
void tutorial::TutorialManager::ContinueTutorial() {}
void tutorial::TutorialManager::UpdateSuspendedArrow() {}
// Does the same as abortCurrentTutorialEvents of the other class, so it makes no difference to the
// arrow which of the two a caller uses.
void tutorial::TutorialManager::AbortCurrentTutorialEvents() {
    VantrelGUI::instance().killHelpArrow();
}

void Reminder::reset() {}
void Reminder::setPause(bool) {}
void UserInterface::ShowAnimatedTutorial(const std::string&) {}

// ---- field missions and the controller's reactions to missions

void FieldMissions::ResetState() {}
// False sends every mission down the path for ordinary ones, wherever a caller branches on this.
bool FieldMissions::IsFieldMission(const Mission&) {
    return false;
}
void FieldMissions::ShowWarning(const Mission&) {}
void FieldMissions::SetFieldMissionsVisible(bool) {}
void FieldMissions::OnObjectChanged(const GameFieldObjectPtr&, const GameFieldObjectPtr&) {}

// The reference return leaves no way to say that there is no marker, so a real node is made. Each
// call makes a new one, and the mission and the sprite are ignored. The caller should give it back
// through ReturnMarker, which destroys it.
engine::Node& FieldMissionLink::TakeMarker(const MissionPtr&, engine::SpritePtr) {
    return engine::Node::Create("MissionPopup");
}
void FieldMissionLink::RefreshMarker(engine::Node&) {}
// Markers are not kept for reuse. The caller's reference must not be used after this call, and the
// same marker must not be returned twice.
void FieldMissionLink::ReturnMarker(engine::Node& marker) {
    marker.Destroy();
}
void UserInterface::ShowFieldBriefingWindow(const MissionPtr&) {}

void GameController::handlerMissionStarted(const FEvent&) {}
void GameController::handlerMissionStartedAtLoad(const FEvent&) {}
void GameController::handlerMissionProgress(const FEvent&) {}
void GameController::handlerMissionFinished(const FEvent&) {}
void GameController::handlerMissionTimeout(const FEvent&) {}
void GameController::UpdateMissionsBadge() {}
// Empty text for each item, whether or not a mission is meant to unlock it.
std::string GameController::getClosedBeforeMissionCompleteText(const LibraryItem&) const {
    return {};
}
void GameController::onMissionIconClick(const MissionPtr&) {}
void GameController::OnMissionFinished(const MissionPtr&, bool) {}

} // namespace brumvale
