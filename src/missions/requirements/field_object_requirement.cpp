/*
 * Holds what requirements about field objects share: reading the target, matching objects against
 * it, choosing an icon and guiding the player's placing of a building. The target is either one
 * catalogue id or a smart group, chosen by the ending of the requirement's type. Matching and icon
 * choice try the id first and turn to the group only without one.
 */
#include "missions/requirements/field_object_requirement.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "engine/core/random.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/core/game.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/roads/road_builder.h"
#include "missions/mission/mission.h"
#include "ui/facade/vantrel_gui.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace brumvale {

MissionRequirement& AbstractMissionRequirementForFieldObject::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    const std::string value = node.attribute("value").value();
    if (reqType.ends_with(ENDING_BY_ID)) {
        if (!Library::instance().getItemById(value)) {
            throw std::runtime_error("Item not found in library '" + value + "'");
        }
        id = value;
    } else if (reqType.ends_with(ENDING_BY_SG)) {
        // Unlike an id, the group is not checked against the catalogue, so an unknown name is not
        // reported here.
        smartGroup = value;
    } else {
        throw std::runtime_error("Unknown requirement ending " + reqType);
    }
    if (const pugi::xml_attribute coords = node.attribute("tutcoords")) {
        ReadTutorialCoords(coords.value());
    }
    return *this;
}

void AbstractMissionRequirementForFieldObject::ReadTutorialCoords(std::string_view text) {
    constexpr std::size_t kAxes = 2;
    tutcoords.clear();
    // "3,4;5,6" gives the points (3, 4) and (5, 6). A point without exactly two numbers throws.
    for (const std::string& point : StringUtils::Split(text, ';')) {
        const std::vector<std::string> axes = StringUtils::Split(point, ',');
        const std::optional<double> x = axes.size() == kAxes ? TryParseDouble(axes[0]) : std::nullopt;
        const std::optional<double> y = axes.size() == kAxes ? TryParseDouble(axes[1]) : std::nullopt;
        if (!x || !y) {
            throw std::runtime_error("Wrong tutcoords parameter");
        }
        tutcoords.emplace_back(*x, *y);
    }
}

bool AbstractMissionRequirementForFieldObject::isApplicable(const GameFieldObject& fieldObject) const {
    if (id) {
        return *id == fieldObject.libraryItem()->id;
    }
    // With neither id nor group set, nothing matches.
    return smartGroup && fieldObject.libraryItem()->checkSmartGroup(*smartGroup);
}

std::optional<std::string> AbstractMissionRequirementForFieldObject::getItemForIcon() const {
    if (id) {
        return id;
    }
    // A group has no icon of its own, so it borrows that of a matching object on the field. The
    // result can differ between calls, and is none when no object matches.
    const GameFieldObjectPtr object = getRandomObjectForSmartGroup();
    return object ? std::optional(object->libraryItem()->id) : std::nullopt;
}

GameFieldObjectPtr AbstractMissionRequirementForFieldObject::getRandomObjectForSmartGroup() const {
    const GameField& field = GameController::Current().field();
    std::vector<int> positions(static_cast<std::size_t>(field.getObjectsCount()));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i] = static_cast<int>(i);
    }
    while (!positions.empty()) {
        // The draw spans one place less than there are, so the last is taken only when it is alone or the
        // draw is exactly 1: the pick that the players' missions were balanced with.
        const float draw = engine::RandomValue() * static_cast<float>(positions.size() - 1);
        // With three positions left and a random value of 0.9, the draw is 0.9 * 2 = 1.8, which
        // takes index 1.
        const auto taken = positions.begin() + TruncateToLong(draw);
        GameFieldObjectPtr object = field.getObjectByIndex(*taken);
        // Removing each position drawn means none is tried twice, so the loop ends even when
        // nothing matches.
        positions.erase(taken);
        if (object && isApplicable(*object)) {
            return object;
        }
    }
    return nullptr;
}

// True means that the player holds the required object in build mode, even if no arrow was shown
// because there are no coordinates or all are occupied.
bool AbstractMissionRequirementForFieldObject::tryShowOnTutorialCoords() {
    GameController& game = GameController::Current();
    const GameFieldObjectPtr inHand = game.objectInHand();
    if (game.gameMode() != VantrelGlobals::MODE_BUILD || !inHand) {
        return false;
    }
    // A requirement by group has no id, and an empty optional never equals a string, so it ends
    // here.
    if (inHand->libraryItem()->id != id) {
        return false;
    }
    if (!hasTutorialCoords()) {
        return true;
    }
    // Roads are not moved here: the road builder gets the requirement and checks the tutorial
    // itself.
    if (inHand->isRoad()) {
        RoadBuilder& roads = *Game::Facade::GetRoadBuilder();
        roads.SetRequirement(this);
        roads.CheckTutorial();
    } else {
        const GameFieldMask& mask = game.field().Mask();
        // Takes the first listed point whose own cell is empty on the default layer. With (3, 4)
        // built on, the help moves on to (5, 6), so the order in the missions file is the order of
        // building.
        const auto free = std::ranges::find_if(tutcoords, [&mask](const Point& point) {
            return !mask.GetObjectAt(TruncateToInt(point.x), TruncateToInt(point.y), GameFieldLayer::Default);
        });
        if (free == tutcoords.end()) {
            return true;
        }
        const int x = TruncateToInt(free->x);
        const int y = TruncateToInt(free->y);
        const LibraryItemFieldData& size = *inHand->libraryItem()->fieldData;
        VantrelGUI::instance().showHelpArrowOnField(this, x, y, size.sizeX, size.sizeY,
                                                    mission && mission->tutorial);
        inHand->setVisible(true);
        // The object in hand is itself moved to the marked place, before its icon and look are
        // updated.
        inHand->SetPositionIso(x, y);
        game.UpdateObjectInHandStateIcon();
        game.UpdateObjectInHandVisualState();
    }
    game.viewPort().centerViewOn();
    return true;
}

GameFieldObjectPtr AbstractMissionRequirementForFieldObject::getBuildingUnderConstructionByLibraryItem(
    const LibraryItem& libraryItem) {
    const std::vector<GameFieldObject*> objects = libraryItem.linkedObjects<GameFieldObject>();
    // Walks backwards, so of several unfinished buildings the last linked one is returned. Objects
    // without building data are passed over.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if ((*object)->buildingData() && !(*object)->isModifiersActiveFinished()) {
            return (*object)->SharedAs<GameFieldObject>();
        }
    }
    return nullptr;
}

} // namespace brumvale
