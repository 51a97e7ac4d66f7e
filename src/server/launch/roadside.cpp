/*
 * Lists the walls, signs and boards along the main road as item ids with cells, and builds
 * catalogue items for them. RoadsidePieces works out the layout from fixed rows and columns and a
 * given range, without touching a field or the library. Its ids can be looked up once
 * RegisterRoadsideItems has run or the catalogue itself has them.
 */
#include "server/launch/roadside.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"

#include <pugixml.hpp>

#include <algorithm>

namespace brumvale {
namespace {

/// An item that is one cell wide.
struct Decor {
    const char* id;
    const char* url;
    int sizeY;
    int offsetX;
    int offsetY;
};

constexpr Decor kBoard{"road_decor_sign_board", "roads/decor/sign_board.png", 1, -122, -2};
constexpr Decor kBoardPart{"road_decor_sign_board_part", "roads/decor/sign_board_part.png", 1, -11, 32};
constexpr Decor kBoardBack{"road_decor_sign_board_back", "roads/decor/sign_board_back.png", 1, -122, -2};
constexpr Decor kFrontWall{"road_decor_wall_front", "roads/decor/wall_front.png", 1, -21, 21};
constexpr Decor kBackWall{"road_decor_wall_back", "roads/decor/wall_back.png", 1, -34, 10};
constexpr Decor kLongFrontWall{"road_decor_wall_front_8x", "roads/decor/wall_front_8x.png", 8, -245, 77};
constexpr Decor kLongBackWall{"road_decor_wall_back_8x", "roads/decor/wall_back_8x.png", 8, -258, 66};
constexpr Decor kBackWallStart{"road_decor_wall_back_start", "roads/decor/wall_back_start.png", 1, -31, 12};
constexpr Decor kBackWallEnd{"road_decor_wall_back_end", "roads/decor/wall_back_end.png", 1, -37, 11};
constexpr Decor kFrontWallStart{"road_decor_wall_front_start", "roads/decor/wall_front_start.png", 1, -19,
                                23};
constexpr Decor kFrontWallEnd{"road_decor_wall_front_end", "roads/decor/wall_front_end.png", 1, -29, 22};
constexpr Decor kMainRoadSign{"road_decor_sign_mainroad", "roads/decor/sign_mainroad.png", 1, -29, -8};
constexpr Decor kSpeedSign{"road_decor_sign_speed", "roads/decor/sign_speed.png", 1, -29, -8};
constexpr Decor kRightSign{"road_decor_sign_right", "roads/decor/sign_right.png", 1, -29, -8};
constexpr Decor kMainRoadSignBack{"road_decor_sign_mainroad_back", "roads/decor/sign_mainroad_back.png", 1,
                                  -1, 36};
constexpr Decor kRoundSignBack{"road_decor_sing_circle_back", "roads/decor/sign_circle_back.png", 1, -1, 36};

// RegisterRoadsideItems walks this table, so a new Decor has to be entered here too: without an
// item in the library, FieldStep::addFieldObject returns null for its id.
constexpr Decor kAllDecor[] = {kBoard,       kBoardPart,      kBoardBack,        kFrontWall,
                               kBackWall,    kLongFrontWall,  kLongBackWall,     kBackWallStart,
                               kBackWallEnd, kFrontWallStart, kFrontWallEnd,     kMainRoadSign,
                               kSpeedSign,   kRightSign,      kMainRoadSignBack, kRoundSignBack};

// The columns on the two sides of the road.
constexpr int kFrontSignX = GameConstants::MAIN_ROAD_1_CELL_X - 2;
// On both sides the walls stand one column nearer to the road than the signs.
constexpr int kFrontWallX = GameConstants::MAIN_ROAD_1_CELL_X - 1;
constexpr int kBackWallX = GameConstants::MAIN_ROAD_2_CELL_X + 2;
constexpr int kBackSignX = GameConstants::MAIN_ROAD_2_CELL_X + 3;

// What stands around the crossing.
constexpr RoadsidePiece kCrossingFront[] = {
    {kMainRoadSignBack.id, {kFrontSignX, 5}}, {kBoardPart.id, {kFrontSignX, 6}},
    {kFrontWallStart.id, {kFrontWallX, 7}},   {kFrontWallEnd.id, {kFrontWallX, 10}},
    {kBoardPart.id, {kFrontSignX, 11}},       {kRoundSignBack.id, {kFrontSignX, 12}}};
// Uses the same rows as the front. The wall pieces at rows 7 and 10 finish the long walls that end
// at row 6 and begin at row 11, which leaves rows 8 and 9 open.
constexpr RoadsidePiece kCrossingBack[] = {
    {kSpeedSign.id, {kBackSignX, 5}},     {kBoardBack.id, {kBackSignX, 6}},
    {kBackWallStart.id, {kBackWallX, 7}}, {kBackWallEnd.id, {kBackWallX, 10}},
    {kBoard.id, {kBackSignX, 11}},        {kMainRoadSign.id, {kBackSignX, 12}}};

/// The rows at which the long walls begin. Short pieces continue them to both ends of the road.
constexpr int kLongWallRows[] = {-9, -1, 11, 19};
// A long wall covers eight rows, so the four reach from -9 to -2, -1 to 6, 11 to 18 and 19 to 26.
// The last row is 19 + 8 - 1 = 26, and both bounds must change together with the table above.
constexpr int kFirstLongWallRow = -9;
constexpr int kLastLongWallRow = 26;

/// The signs keep clear of the crossing's rows. On each side of it they alternate at even distances, counted
/// from a row at which the speed limit would stand.
constexpr int kFirstCrossingRow = 4;
constexpr int kLastCrossingRow = 10;
constexpr int kSignOriginBeforeCrossing = -13;
constexpr int kSignOriginAfterCrossing = 10;
constexpr int kRowsBetweenSigns = 10;

const Decor* SignAt(int y) {
    if (y >= kFirstCrossingRow && y <= kLastCrossingRow) {
        return nullptr;
    }
    // Row -3 lies 10 from its origin -13, and row 20 lies 10 from its origin 10. Row 10 itself
    // belongs to the crossing and gets no sign.
    const int distance = y - (y < kFirstCrossingRow ? kSignOriginBeforeCrossing : kSignOriginAfterCrossing);
    if (distance % kRowsBetweenSigns != 0) {
        return nullptr;
    }
    // Distances that are multiples of 20 give the speed sign, the other tens the right sign: rows
    // -13 and 30 get the first, -3 and 20 the second. Negative distances work too, as row -33 at
    // -20 leaves no remainder.
    return distance % (2 * kRowsBetweenSigns) == 0 ? &kSpeedSign : &kRightSign;
}

LibraryItemPtr MakeItem(const Decor& decor) {
    // The values go through XML so that LibraryItem's own parser fills the item in. The document
    // lasts only for this call.
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("item");
    element.append_attribute("id") = decor.id;
    element.append_attribute("title") = "";
    element.append_attribute("url") = decor.url;
    pugi::xml_node fieldData = element.append_child("fieldData");
    fieldData.append_attribute("sizeX") = 1;
    fieldData.append_attribute("sizeY") = decor.sizeY;
    fieldData.append_attribute("offsetX") = decor.offsetX;
    fieldData.append_attribute("offsetY") = decor.offsetY;

    auto item = std::make_shared<LibraryItem>();
    item->parseFromXML(element, /*serverGroup=*/"");
    return item;
}

} // namespace

std::vector<RoadsidePiece> RoadsidePieces(int fromY, int toY) {
    std::vector<RoadsidePiece> pieces(std::begin(kCrossingFront), std::end(kCrossingFront));
    for (int y = fromY; y < toY; ++y) {
        // Rows from -9 to 26 that begin no long wall get none here: an earlier long wall covers
        // them, or they are the crossing's rows 7 to 10. A long wall is listed with its first row,
        // so a range from -5 does not include the one that begins at -9.
        if (y < kFirstLongWallRow || y > kLastLongWallRow) {
            pieces.push_back({kFrontWall.id, {kFrontWallX, y}});
            pieces.push_back({kBackWall.id, {kBackWallX, y}});
        } else if (std::ranges::count(kLongWallRows, y) > 0) {
            pieces.push_back({kLongFrontWall.id, {kFrontWallX, y}});
            pieces.push_back({kLongBackWall.id, {kBackWallX, y}});
        }
        if (const Decor* sign = SignAt(y)) {
            pieces.push_back({kRoundSignBack.id, {kFrontSignX, y}});
            pieces.push_back({sign->id, {kBackSignX, y}});
        }
    }
    // The crossing's pieces are in the result for any range, even an empty one: the front ones at
    // the start, the back ones at the end.
    pieces.insert(pieces.end(), std::begin(kCrossingBack), std::end(kCrossingBack));
    return pieces;
}

void RegisterRoadsideItems(Library& library) {
    for (const Decor& decor : kAllDecor) {
        // An item from the catalogue keeps its own picture and offsets; the table supplies those
        // that are absent.
        if (!library.getItemById(decor.id)) {
            library.registerItem(MakeItem(decor));
        }
    }
}

} // namespace brumvale
