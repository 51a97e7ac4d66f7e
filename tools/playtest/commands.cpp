/*
 * Turns one line of a playtest script into a Command: ReadCommand looks up the first word, and the
 * reader it finds takes the rest. Words are read and checked at once, often in a lambda's
 * captures, so that a badly written line fails before it is played; the lambda acts on the Stage
 * later and therefore holds copies. Waits go through the session with an Obstacle that says what
 * is still missing and is empty once the condition holds. `heldItems` and the random generator in
 * the Stage carry over from line to line.
 */
#include "playtest/commands.h"

#include "content/catalogue/library_item.h"
#include "content/player/player_self.h"
#include "engine/engine.h"
#include "field/object/game_field_object.h"
#include "foundation/util/numbers.h"
#include "gameplay/controller/game_controller.h"
#include "playtest/field_places.h"
#include "playtest/saved_state.h"
#include "playtest/screen_nodes.h"
#include "playtest/script.h"
#include "playtest/traffic_watch.h"
#include "server/session/main.h"

namespace brumvale::playtest {
namespace {

using Obstacle = Session::Obstacle;

// How long `tap?` and `drag?` look for their first target before they do nothing.
constexpr float kOptionalSeconds = 2.0f;
constexpr float kLongWaitSeconds = 60.0f;
/// More game time than a restart takes.
constexpr double kRestartSeconds = 10.0;

// ---- starting and stopping

/// How a start signs in: as a guest, not at all, or as one of the stand-ins' demonstration people.
struct SignIn {
    bool bare = false;
    std::optional<std::string> demoPerson;

    // `bare` is taken first and rules out `as`, so an `as` behind it is left for ExpectEnd to
    // find.
    static SignIn Read(Words& words) {
        SignIn signIn{.bare = words.Take("bare")};
        if (!signIn.bare && words.Take("as")) {
            signIn.demoPerson = words.Text("the number of a demonstration person");
        }
        return signIn;
    }
};

// Entering as a guest or a demonstration person waits until the farm can be played, so the caller
// may act on it at once. A bare start has no such wait.
void Start(Stage& stage, const SignIn& signIn) {
    if (signIn.demoPerson) {
        // The value is stored with quotes around it: person 3 becomes "3", quotes included.
        stage.session.SetSetting("demo_account", fmt::format("\"{}\"", *signIn.demoPerson));
    }
    stage.session.Start();
    if (signIn.demoPerson) {
        stage.hand.EnterThroughFacebook();
    } else if (!signIn.bare) {
        stage.hand.EnterAsGuest();
    }
}

Command Launch(Words& words) {
    return {[signIn = SignIn::Read(words)](Stage& stage) { Start(stage, signIn); }};
}

// `End` is what ends the running session, a member function or a lambda without captures;
// std::invoke calls either with the session. The sign-in is read now, while the end and the new
// start wait until the line is played.
template <auto End>
Command Restart(Words& words) {
    return {[signIn = SignIn::Read(words)](Stage& stage) {
        std::invoke(End, stage.session);
        Start(stage, signIn);
    }};
}

/// `crash sending` kills the game as its next request leaves, `crash sent` once the server has answered it
/// and before the game has read the answer.
Command Crash(Words& words) {
    // Take removes the word it matches, so Restart finds only the sign-in behind it: of `crash
    // sent as 3` it reads `as 3`.
    if (words.Take("sending")) {
        return Restart<[](Session& session) { session.CrashAsItSends(false); }>(words);
    }
    if (words.Take("sent")) {
        return Restart<[](Session& session) { session.CrashAsItSends(true); }>(words);
    }
    return Restart<[](Session& session) { session.Crash(); }>(words);
}

Command Reload(Words&) {
    return {[](Stage& stage) {
        stage.hand.WaitForFarm();
        Main::instance().Reload();
        stage.hand.WaitForFarm();
    }};
}

Command Server(Words& words) {
    if (words.Take("stop")) {
        return {[](Stage& stage) { stage.session.game().StopServer(); }};
    }
    if (words.Take("start")) {
        return {[](Stage& stage) { stage.session.game().StartServer(); }};
    }
    if (words.Take("wipe")) {
        return {[](Stage& stage) {
            Application& game = stage.session.game();
            // Checked when the line is played, since earlier lines may start or stop the server.
            if (game.server()) {
                throw Failure("the server must be stopped before its farms are wiped");
            }
            // SQLite's -wal file can hold committed changes that are not yet in the database, so
            // it has to go as well, with its index -shm. A file that does not exist is no error
            // for remove.
            for (const char* file : {"farms.sqlite", "farms.sqlite-wal", "farms.sqlite-shm"}) {
                std::filesystem::remove(game.ServerFolder() / file);
            }
        }};
    }
    throw Failure("the server can stop, start, or be wiped while it is stopped");
}

// ---- input

Command Tap(Words& words) {
    return {[target = Target::Read(words)](Stage& stage) {
        stage.hand.Tap(stage.hand.Reach(*target, Purpose::Tap));
    }};
}

Command TapIfThere(Words& words) {
    return {[target = Target::Read(words)](Stage& stage) {
        // Given a patience, Reach returns an Aim without a point instead of throwing, so a missing
        // target does no harm here.
        if (const Aim aim = stage.hand.Reach(*target, Purpose::Tap, kOptionalSeconds); aim.point) {
            stage.hand.Tap(*aim.point);
        }
    }};
}

Command Hold(Words& words) {
    return {[target = Target::Read(words)](Stage& stage) {
        stage.hand.Hold(stage.hand.Reach(*target, Purpose::Tap));
    }};
}

std::vector<TargetPtr> ReadDragTargets(Words& words) {
    // Braces evaluate from left to right, so the first target read is the one that is grabbed. A
    // drag needs at least two; further ones are more stops on its way.
    std::vector<TargetPtr> targets{Target::Read(words), Target::Read(words)};
    while (!words.empty()) {
        targets.push_back(Target::Read(words));
    }
    return targets;
}

Command Drag(Words& words) {
    return {[targets = ReadDragTargets(words)](Stage& stage) { stage.hand.Drag(targets); }};
}

Command DragIfThere(Words& words) {
    return {[targets = ReadDragTargets(words)](Stage& stage) {
        // Only the first target may be missing. Once it is found, Drag throws as usual for a later
        // one that it cannot find.
        if (stage.hand.Reach(*targets.front(), Purpose::Grab, kOptionalSeconds).point) {
            stage.hand.Drag(targets);
        }
    }};
}

Command Scroll(Words& words) {
    const TargetPtr target = Target::Read(words);
    // Heights count upwards here, hence the minus: 0 across and 50 down gives a shift of (0, -50).
    // The braces also fix the order in which the two numbers are read.
    const engine::Vec2 shift{words.Number("a distance across"), -words.Number("a distance down")};
    return {[=](Stage& stage) {
        const engine::Vec2 from = stage.hand.Reach(*target, Purpose::Grab);
        stage.hand.Drag(from, from + shift);
    }};
}

Command Key(Words& words) {
    const std::string name = words.Text("a key");
    const std::optional<engine::Key> key = engine::KeyNamed(name);
    if (!key) {
        throw Failure("there is no key " + name);
    }
    return {[key](Stage& stage) { stage.hand.PressKey(*key); }};
}

Command Wheel(Words& words) {
    return {[notches = words.Number("a number of notches")](Stage& stage) { stage.hand.TurnWheel(notches); }};
}

Command PlayMonkey(Words& words) {
    // The networks log a sign-in that the player turns down as an error.
    constexpr const char* kRefusedSignIn = "[AuthMethod";
    // Random taps may destroy the road that joins a garage to the main road: a van due home then waits on its
    // trip, with this error at each start, until a road is laid again (van_home_over_a_mended_road.play).
    constexpr const char* kGarageCutOff = "Finish road not found for vehicle";
    return {[moves = words.Int("a number of moves")](Stage& stage) {
                stage.monkey.Play(moves);
                stage.session.TakeErrors(kRefusedSignIn);
                // The garage error can come back at a later start, so once seen it is also
                // allowed; a refused sign-in is only taken.
                if (stage.session.TakeErrors(kGarageCutOff)) {
                    stage.session.AllowErrors(kGarageCutOff);
                }
            },
            {kRefusedSignIn, kGarageCutOff}};
}

// ---- time

Command AwaitVisible(TargetPtr target, bool visible, float seconds) {
    return {[=](Stage& stage) {
        stage.session.Until(seconds, [&]() -> Obstacle {
            // Serves both wishes: with `visible` false, a target that is not visible to begin with
            // meets the condition at once.
            if (target->IsVisible() == visible) {
                return std::nullopt;
            }
            return target->name() + (visible ? " is not on the screen" : " is still on the screen");
        });
    }};
}

Command Wait(Words& words) {
    // `wait up to 3` draws a length, `wait 2` lasts just that long, `wait for farm` waits for the
    // farm, and `wait for` with anything else waits for that target to appear.
    if (words.Take("up")) {
        if (!words.Take("to")) {
            throw Failure("wait up takes \"to\" and a number of seconds");
        }
        // In whole frames, so that a seed plays the same way again.
        const int longest = FramesIn(words.Number("a number of seconds"));
        return {[longest](Stage& stage) {
            // Both ends are included, so 0 frames is a possible draw. It is made at play time from
            // the generator that all such lines share, so adding or moving one changes the draws
            // after it.
            std::uniform_int_distribution<int> draw(0, longest);
            stage.session.Step(draw(stage.moments));
        }};
    }
    if (!words.Take("for")) {
        return {
            [seconds = words.Number("a number of seconds")](Stage& stage) { stage.session.Play(seconds); }};
    }
    if (words.Take("farm")) {
        return {[](Stage& stage) { stage.hand.WaitForFarm(); }};
    }
    return AwaitVisible(Target::Read(words), true, kLongWaitSeconds);
}

Command Skip(Words& words) {
    const float seconds = words.Number("a number of seconds");
    if (seconds < 0) {
        throw Failure("the clock does not go back");
    }
    return {[seconds](Stage& stage) { stage.session.Skip(seconds); }};
}

// ---- expectations

/// Waits for something about the farm to have this value.
Command AwaitValue(std::string subject, std::string wanted, std::function<std::string()> read) {
    return {[=](Stage& stage) {
        stage.session.Until(kPatienceSeconds, [&]() -> Obstacle {
            // The readers passed in ask the current GameController, so the farm has to be playing
            // before `read` is called.
            if (!stage.session.game().playing()) {
                return "the farm is not on the screen";
            }
            const std::string value = read();
            return value == wanted ? Obstacle() : fmt::format("{} is {}, not {}", subject, value, wanted);
        });
    }};
}

/// An amount, or with a sign before it a change since the last `expect item` or `note` of that item; each
/// remembers what the farm holds then. After random play, whose earnings vary, `note item_coin` and then
/// `expect item item_coin +10` check what the next step pays.
Command ExpectItem(Words& words) {
    const std::string id = words.Text("an item");
    const std::string amount = words.Text("an amount");
    const bool change = amount.starts_with('+') || amount.starts_with('-');
    // The sign alone marks a change, so "-5" never means a holding of minus five. Only a plus is
    // cut off before parsing: "+10" is read as "10", "-5" as it stands.
    const std::optional<int> number = TryParseInt(change && amount[0] == '+' ? amount.substr(1) : amount);
    if (!number) {
        throw Failure(fmt::format("\"{}\" is not an amount", amount));
    }
    return {[=](Stage& stage) {
        const auto held = [&] { return GameController::Current().getResourceValue(id); };
        int wanted = *number;
        if (change) {
            const auto last = stage.heldItems.find(id);
            if (last == stage.heldItems.end()) {
                throw Failure(
                    fmt::format("a change of {} needs an earlier `expect item` or `note` of it", id));
            }
            wanted += last->second;
        }
        // The lambda refers to locals of this call, which works because the temporary Command is
        // played here at once and not kept.
        AwaitValue(id, std::to_string(wanted), [&] { return std::to_string(held()); }).play(stage);
        // The farm has just held `wanted`, so this is the new base: after a note of 100, `+10`
        // waits for 110 and a second `+10` for 120.
        stage.heldItems[id] = wanted;
    }};
}

Command ExpectObject(Words& words) {
    const Cell cell{words.Int("a column"), words.Int("a row")};
    return AwaitValue(fmt::format("the object on {} {}", cell.x, cell.y), words.Text("an item"), [cell] {
        const GameFieldObjectPtr object = ObjectOn(cell);
        // `expect object 3 4 none` therefore checks that nothing but land is on the cell.
        if (!object) {
            return std::string("none");
        }
        // Something still in hand has not been placed there, whatever its footprint covers.
        const bool inHand = object == GameController::Current().objectInHand();
        // The suffix keeps an object that is carried over the cell from matching its plain id, so
        // the wait goes on until it is put down.
        return object->libraryItem()->id + (inHand ? " (in hand)" : "");
    });
}

Command ExpectError(Words& words) {
    const std::string text = words.Text("a text");
    return {[text](Stage& stage) {
                stage.session.Until(kLongWaitSeconds, [&] {
                    return stage.session.TakeErrors(text) ? Obstacle() : "no such error was logged";
                });
            },
            {text}};
}

/// `expect traffic 120` also fails unless each rule was seen at work; `expect traffic 120 held` only that
/// none was broken, for a farm whose roads random play may have changed.
Command ExpectTraffic(Words& words) {
    const float seconds = words.Number("a number of seconds");
    const bool heldOnly = words.Take("held");
    return {[seconds, heldOnly](Stage& stage) {
        TrafficWatch watch;
        // The rules are checked after each single step, so a breach that lasts one frame is caught
        // too. The count in the message starts at 1.
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            stage.session.Step();
            if (const Obstacle broken = watch.Frame()) {
                throw Failure(fmt::format("after {} frames: {}", frame + 1, *broken));
            }
        }
        if (const Obstacle unseen = watch.Unseen(); unseen && !heldOnly) {
            throw Failure(*unseen);
        }
    }};
}

/// The picture kept since the last one, painted only where it changed, is the frame painted whole, pixel for
/// pixel: nothing torn or left behind.
Command ExpectPicture() {
    return {[](Stage& stage) {
        engine::Engine& engine = stage.session.game().engine();
        // No step lies between the two captures, so both show the same moment and a difference
        // comes from the painting. The loop relies on both having the same size.
        const engine::Pixels kept = engine.Capture();
        const engine::Pixels whole = engine.CaptureWhole();
        long differing = 0;
        for (size_t i = 0; i < kept.data().size(); ++i) {
            differing += kept.data()[i] != whole.data()[i] ? 1 : 0;
        }
        if (differing > 0) {
            throw Failure(
                fmt::format("{} pixels of the picture painted where it changed differ from the frame "
                            "painted whole",
                            differing));
        }
    }};
}

Command Expect(Words& words) {
    const std::string what = words.Text("what to expect");
    if (what == "item") {
        return ExpectItem(words);
    }
    if (what == "object") {
        return ExpectObject(words);
    }
    if (what == "level") {
        return AwaitValue("the level", std::to_string(words.Int("a level")),
                          [] { return std::to_string(GameController::Current().playerSelf().level); });
    }
    if (what == "visible" || what == "hidden") {
        return AwaitVisible(Target::Read(words), what == "visible", kPatienceSeconds);
    }
    if (what == "error") {
        return ExpectError(words);
    }
    if (what == "traffic") {
        return ExpectTraffic(words);
    }
    if (what == "picture") {
        return ExpectPicture();
    }
    throw Failure("expect an item, an object, a level, an error, traffic, the picture, or that something is "
                  "visible or hidden");
}

Command Note(Words& words) {
    const std::string id = words.Text("an item");
    return {[id](Stage& stage) {
        // The amount is read once, with no wanted value to wait for, so the farm must be up first.
        stage.hand.WaitForFarm();
        stage.heldItems[id] = static_cast<int>(GameController::Current().getResourceValue(id));
    }};
}

Command Roundtrip(Words&) {
    return {[](Stage& stage) {
        Session& session = stage.session;
        stage.hand.WaitForFarm();
        // A timer that ran out during the restart would look like a fault in the save.
        session.TryUntil(kLongWaitSeconds, [] {
            return SavedState::Capture().ChangesWithin(kRestartSeconds) ? "changing" : Obstacle();
        });
        SavedState before = SavedState::Capture();
        // The day is asked about before and after the restart. If either answer is no, both states
        // drop what belongs to today, because a change of day may alter it.
        const bool sameDay = session.sameDay();
        session.Quit();
        // An empty SignIn means a guest, whose entry waits for the farm, so `after` is captured
        // from a farm that is up.
        Start(stage, SignIn{});
        SavedState after = SavedState::Capture();
        before.ForgetSafeUnlessIn(after);
        if (!sameDay || !session.sameDay()) {
            before.ForgetToday();
            after.ForgetToday();
        }
        if (const std::string difference = before.DifferenceTo(after); !difference.empty()) {
            throw Failure("the farm came back changed:" + difference);
        }
    }};
}

// ---- output

Command Shot(Words& words) {
    return {[file = words.Text("a file")](Stage& stage) { stage.session.game().engine().Screenshot(file); }};
}

Command Tree(Words&) {
    return {[](Stage&) { fmt::print("{}\n", DescribeScreen()); }};
}

Command Dump(Words& words) {
    return {[file = words.Text("a file")](Stage& stage) {
        stage.hand.WaitForFarm();
        // Without the flush a write error might show only when the stream closes, past this test.
        // A file that cannot be opened fails here too.
        if (!(std::ofstream(file) << SavedState::Capture().ToJson() << std::flush)) {
            throw Failure(file + " cannot be written");
        }
    }};
}

} // namespace

Command ReadCommand(Words& words) {
    // A new command needs a reader and an entry here. `relaunch` and `crash` share Restart and
    // differ in how the session ends.
    static const std::map<std::string, Command (*)(Words&)> kReaders = {
        {"launch", Launch},       {"relaunch", Restart<&Session::Quit>},
        {"crash", Crash},         {"reload", Reload},
        {"server", Server},       {"tap", Tap},
        {"tap?", TapIfThere},     {"hold", Hold},
        {"drag", Drag},           {"drag?", DragIfThere},
        {"scroll", Scroll},       {"key", Key},
        {"wheel", Wheel},         {"monkey", PlayMonkey},
        {"wait", Wait},           {"skip", Skip},
        {"expect", Expect},       {"note", Note},
        {"roundtrip", Roundtrip}, {"shot", Shot},
        {"tree", Tree},           {"dump", Dump},
    };
    const std::string name = words.Text("a command");
    const auto reader = kReaders.find(name);
    if (reader == kReaders.end()) {
        throw Failure("there is no command " + name);
    }
    Command command = reader->second(words);
    // Comes after the reader, because only then is a word that is left over a mistake: Reload
    // ignores its words, so the `now` of `reload now` is noticed here.
    words.ExpectEnd();
    return command;
}

} // namespace brumvale::playtest
