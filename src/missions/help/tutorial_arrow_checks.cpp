/*
 * Decides whether a touch is the one the arrow expects. The overloads compare the touched thing
 * with the target, the context or the target type, and all end in Judge, which refuses while the
 * arrow is hidden or suspended and logs a wrong touch.
 */
#include "missions/help/tutorial_arrow.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

bool TutorialArrow::IsTargetCorrect(TargetTypeEnum targetType) const {
    return IsTargetCorrect(std::vector{targetType});
}

bool TutorialArrow::IsTargetCorrect(TargetTypeEnum first, TargetTypeEnum second) const {
    return IsTargetCorrect(std::vector{first, second});
}

bool TutorialArrow::IsTargetCorrect(const std::vector<TargetTypeEnum>& targetTypes) const {
    return Judge(std::ranges::count(targetTypes, _targetType) > 0, "type", false);
}

bool TutorialArrow::IsTargetCorrect(const RecipeVOPtr& recipe) const {
    // The null test matters: ContextAs gives null for a context of another kind, and a null recipe
    // would equal it.
    return Judge(recipe && recipe == ContextAs<RecipeVO>(), "recipeVO", false);
}

bool TutorialArrow::IsTargetCorrect(const TripVOPtr& trip, TargetTypeEnum targetType) const {
    return Judge(trip && trip == ContextAs<TripVO>() && Matches(targetType), "trip", false);
}

bool TutorialArrow::IsTargetCorrect(const GameFieldObjectPtr& object) const {
    return Judge(_mode == ModeEnum::FieldObject && object && object == TargetAs<GameFieldObject>(),
                 "gameFieldObject", true);
}

bool TutorialArrow::IsTargetCorrect(const VehicleVOPtr& vehicle, TargetTypeEnum targetType) const {
    // The vehicle may be what the arrow points at or what a step in a window is about; either
    // counts.
    const bool meant = vehicle && (vehicle == ContextAs<VehicleVO>() || vehicle == TargetAs<VehicleVO>());
    return Judge(meant && Matches(targetType), "vehicle", true);
}

bool TutorialArrow::IsTargetCorrect(const LibraryItemPtr& item, TargetTypeEnum targetType) const {
    return Judge(item && item == ContextAs<LibraryItem>() && Matches(targetType), "LibraryItem", true);
}

// Any is a wildcard only as the argument. The overloads that take just types compare directly and
// do not come through here.
bool TutorialArrow::Matches(TargetTypeEnum targetType) const {
    return targetType == TargetTypeEnum::Any || targetType == _targetType;
}

bool TutorialArrow::Judge(bool correct, std::string_view what, bool showVignette) const {
    if (!Expecting()) {
        return false;
    }
    if (!correct) {
        engine::LogWarning("Click on incorrect target ({})", what);
        if (showVignette) {
            UserInterface::Instance().ShowVignetteOnArrowObject();
        }
    }
    return correct;
}

} // namespace brumvale
