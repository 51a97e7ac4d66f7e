/*
 * Makes random moves with the hand, drawing the kind of move, its target and the pause after it
 * from one seeded generator, so a change to the order or number of draws changes what a seed
 * plays. Targets are sought among widgets, then field objects, then anywhere on the screen, each
 * search falling back on the next. A move is noted before it is made, so that a failure can list
 * it last. When the moves are done, the game is tidied up for the rest of the script.
 */
#include "playtest/monkey.h"

#include "content/catalogue/library_item.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "gameplay/controller/game_controller.h"
#include "playtest/field_places.h"
#include "playtest/hand.h"
#include "playtest/screen_nodes.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "ui/window/windows_manager.h"
#include "windows/account/demo_account_panel.h"

#include <fmt/ranges.h>

namespace brumvale::playtest {
namespace {

// Notes of a relaunch count too, so fewer than eight moves may be listed.
constexpr size_t kRememberedMoves = 8;
constexpr size_t kObjectTries = 10;
// Below leaves out its bound, so a pause lasts 0 to 23 frames and a skip 0 to 119 seconds.
constexpr size_t kLongestPauseFrames = 24;
constexpr size_t kLongestSkipSeconds = 120;

// Closing one thing may uncover another, hence several rounds with a pause before each.
constexpr int kTidyRounds = 6;
constexpr float kTidyPauseSeconds = 0.5f;
constexpr const char* kLoginAsGuest = "LoginPanel/GuestButton";
constexpr const char* kStoreCancelButton = "DemoAccountPanel/CancelButton";
/// For what the back key does not end.
constexpr const char* kCancelButtons[] = {"DemoAccountPanel/CancelButton",
                                          "FacebookProgressPanel/CancelButton", "BuildingModeBar/Cancel",
                                          "BuildingModeRoad/Cancel"};

// Out of a hundred moves, up to which number each kind is made; the rest let time pass.
constexpr size_t kHundred = 100;
// These are running totals and must rise in the order in which Move tests them. Draws run from 0
// to 99, which makes 74 taps, 14 drags, 3 holds, 4 escapes, 3 wheel turns and 2 skips in a
// hundred.
constexpr size_t kTaps = 74;
constexpr size_t kDrags = 88;
constexpr size_t kHolds = 91;
constexpr size_t kEscapes = 95;
constexpr size_t kWheelTurns = 98;

// The same for where it aims; the rest is anywhere.
constexpr size_t kAtWidgets = 55;
// Also a running total: 55 in a hundred go to widgets, 35 to objects and 10 anywhere.
constexpr size_t kAtObjects = 90;

} // namespace

void Monkey::Play(int moves) {
    for (int move = 1; move <= moves; ++move) {
        try {
            Move();
            _session.Step(static_cast<int>(Below(kLongestPauseFrames)));
            // A move may lead the game to ask to quit; it is then started anew and entered as a
            // guest, so that the remaining moves have something to act on.
            if (_session.game().engine().scene().quitRequested()) {
                Note("relaunch");
                _session.Quit();
                _session.Start();
                _hand.EnterAsGuest();
            }
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}\n  at move {}; the last were:\n    {}", failure.what(), move,
                                      fmt::join(_lastMoves, "\n    ")));
        }
    }
    TidyUp();
}

void Monkey::TidyUp() {
    for (int round = 0; round < kTidyRounds; ++round) {
        _session.Play(kTidyPauseSeconds);
        if (WindowsManager::Instance().IsAnyWindowOpened()) {
            _hand.PressKey(engine::Key::Escape);
        }
        for (const char* path : kCancelButtons) {
            if (const Aim aim = Target::AtPath(path)->Find(Purpose::Tap); aim.point) {
                _hand.Tap(*aim.point);
            }
        }
    }
    // The last taps may have signed the player out, which leaves the game on the login panel.
    if (Target::AtPath(kLoginAsGuest)->Find(Purpose::Tap).point) {
        Note("sign in as a guest");
        _hand.EnterAsGuest();
    }
}

void Monkey::Move() {
    _session.game();
    // Random play spends no money: what a purchase gives is the business of the scripts that buy.
    if (const Aim cancel = Target::AtPath(kStoreCancelButton)->Find(Purpose::Tap);
        cancel.point && DemoAccountPanel::AsksForPurchase()) {
        Note(fmt::format("tap {}", kStoreCancelButton));
        _hand.Tap(*cancel.point);
        // Takes the place of the random move, so nothing is drawn, yet it counts as one of the
        // moves.
        return;
    }
    const size_t kind = Below(kHundred);
    if (kind < kTaps) {
        const Spot spot = LikelySpot();
        Note("tap " + spot.name);
        _hand.Tap(spot.point);
    } else if (kind < kDrags) {
        // Drawn in two statements, because C++ does not fix the order in which a call's arguments
        // are evaluated, and the seed must give the same two spots.
        const Spot from = LikelySpot();
        const Spot to = ObjectSpot();
        Note("drag " + from.name + " " + to.name);
        _hand.Drag(from.point, to.point);
    } else if (kind < kHolds) {
        const Spot spot = LikelySpot();
        Note("hold " + spot.name);
        _hand.Hold(spot.point);
    } else if (kind < kEscapes) {
        Note("key Escape");
        _hand.PressKey(engine::Key::Escape);
    } else if (kind < kWheelTurns) {
        const float notches = Below(2) == 0 ? 2.0f : -2.0f;
        Note(fmt::format("wheel {}", notches));
        _hand.TurnWheel(notches);
    } else {
        const size_t seconds = Below(kLongestSkipSeconds);
        Note(fmt::format("skip {}", seconds));
        _session.Skip(static_cast<double>(seconds));
    }
}

void Monkey::Note(std::string move) {
    _lastMoves.push_back(std::move(move));
    if (_lastMoves.size() > kRememberedMoves) {
        _lastMoves.pop_front();
    }
}

Monkey::Spot Monkey::LikelySpot() {
    const size_t kind = Below(kHundred);
    return kind < kAtWidgets ? WidgetSpot() : kind < kAtObjects ? ObjectSpot() : AnySpot();
}

Monkey::Spot Monkey::WidgetSpot() {
    Nodes nodes = VisibleNodes();
    std::erase_if(nodes, [](const engine::Node* node) { return !Reacts(*node); });
    while (!nodes.empty()) {
        const auto node = nodes.begin() + static_cast<std::ptrdiff_t>(Below(nodes.size()));
        // A widget that can be both tapped and grabbed is aimed at for a tap.
        for (const Purpose purpose : {Purpose::Tap, Purpose::Grab}) {
            if (const Aim aim = AimAtNode(**node, purpose); aim.point) {
                return {*aim.point, ShortPath(**node)};
            }
        }
        // A node with no point to aim at is not drawn again, so the loop ends.
        nodes.erase(node);
    }
    return ObjectSpot();
}

Monkey::Spot Monkey::ObjectSpot() {
    if (!_session.game().playing()) {
        return AnySpot();
    }
    GameFieldObjects objects = GameController::Current().shownField().children();
    std::erase_if(objects, [](const GameFieldObjectPtr& object) {
        // Leaves out the land itself and whatever lies off the screen.
        return object->libraryItem()->id == FieldItems::kLand ||
               !ScreenArea().Contains(ScreenPointOf(object->cell()));
    });
    // The same object may be drawn twice. The test for an empty list also keeps Below from
    // dividing by zero.
    for (size_t attempt = 0; attempt < kObjectTries && !objects.empty(); ++attempt) {
        const Cell cell = objects[Below(objects.size())]->cell();
        if (const Aim aim = AimAtCell(cell, Purpose::Pass); aim.point) {
            return {*aim.point, fmt::format("cell {} {}", cell.x, cell.y)};
        }
    }
    return AnySpot();
}

Monkey::Spot Monkey::AnySpot() {
    const size_t x = Below(static_cast<size_t>(ScreenArea().width()));
    const size_t y = Below(static_cast<size_t>(ScreenArea().height()));
    // The name holds y as drawn, before the flip.
    return {FlipY(engine::Vec2(x, y)), fmt::format("point {} {}", x, y)};
}

} // namespace brumvale::playtest
