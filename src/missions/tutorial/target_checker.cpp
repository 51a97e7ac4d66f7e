/*
 * Compares what the player touched with the target of the help arrow and decides whether the
 * action may go ahead. Each Check overload leaves the comparison to the arrow and gives the result
 * to Pass, which suspends the arrow on a hit and turns to CheckWrongActionIsPossible on a miss.
 */
#include "missions/tutorial/target_checker.h"

#include "foundation/sound/audio_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {
namespace {

TutorialArrow& Arrow() {
    return UserInterface::Instance().GetTutorialArrow();
}

} // namespace

// Find may give null, and an arrow that does not exist or is hidden blocks nothing.
bool TargetChecker::Blocked() {
    const auto* arrow = UserInterface::Instance().Find<TutorialArrow>();
    return arrow && arrow->Visible() && arrow->Obligatory();
}

bool TargetChecker::Check(TargetTypeEnum targetType) {
    return Pass(Arrow().IsTargetCorrect(targetType));
}

bool TargetChecker::Check(const std::vector<TargetTypeEnum>& targetsTypes) {
    return Pass(Arrow().IsTargetCorrect(targetsTypes));
}

bool TargetChecker::Check(const GameFieldObjectPtr& gameFieldObject) {
    return Pass(Arrow().IsTargetCorrect(gameFieldObject));
}

bool TargetChecker::Check(const RecipeVOPtr& recipe) {
    return Pass(Arrow().IsTargetCorrect(recipe));
}

bool TargetChecker::Check(const VehicleVOPtr& vehicle, TargetTypeEnum targetType) {
    return Pass(Arrow().IsTargetCorrect(vehicle, targetType));
}

bool TargetChecker::Check(const TripVOPtr& trip, TargetTypeEnum targetType) {
    return Pass(Arrow().IsTargetCorrect(trip, targetType));
}

bool TargetChecker::Check(const LibraryItemPtr& libraryItem, TargetTypeEnum targetType) {
    return Pass(Arrow().IsTargetCorrect(libraryItem, targetType));
}

bool TargetChecker::Pass(bool isTarget) {
    if (!isTarget) {
        return CheckWrongActionIsPossible();
    }
    TutorialArrow& arrow = Arrow();
    // Suspends once; a second hit on the target leaves the suspended arrow as it is.
    if (!arrow.Suspended()) {
        arrow.SetSuspended(true);
    }
    return true;
}

bool TargetChecker::CheckWrongActionIsPossible() {
    // A refusal returns before the abort, so the arrow and the subscriptions of the current step
    // stay in place.
    if (Blocked()) {
        AudioManager::PlayWrongAction();
        return false;
    }
    tutorial::TutorialManager::Instance().AbortCurrentTutorialEvents();
    UserInterface::Instance().HideVignette();
    return true;
}

} // namespace brumvale
