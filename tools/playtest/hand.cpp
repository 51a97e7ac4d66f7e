/*
 * Plays the part of the player's pointer, keys and wheel, and makes sure of a target before acting
 * on it. Reach looks for it again and again until it stands still, and scrolls, leafs through
 * lists and closes offers on the way. Gestures are built from Press, MoveTo and Release, which
 * share `_position`: Press has to come first, and Release lets go at the last point reached. Each
 * of them steps the session, so game time passes during a gesture.
 */
#include "playtest/hand.h"

#include <cstring>

#include "content/globals/vantrel_globals.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "playtest/field_places.h"
#include "playtest/screen_nodes.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "shop/safe/safe_manager.h"
#include "ui/window/windows_manager.h"

namespace brumvale::playtest {
namespace {

using engine::Vec2;

constexpr float kLaunchSeconds = 30.0f;
constexpr float kPixelsPerFrame = 16.0f;
/// A target that moves less than this in a frame is at rest.
constexpr float kRestPixels = 0.25f;
/// One that never rests, as a bouncing button, is taken after this many frames.
constexpr int kRestlessFrames = 60;
/// The pointer stands still this long before it lets go of a drag, so that nothing glides on.
constexpr int kSettleFrames = 12;
constexpr int kFramesBetweenScrolls = 10;
constexpr int kFramesBeforeLeafing = 150;
constexpr float kExtraHoldSeconds = 0.3f;

/// A long list only makes the entries that are in view, so the one that is wanted may be a page further on.
void LeafThroughLists() {
    for (engine::Node* node : VisibleNodes()) {
        auto* list = node->Get<engine::ScrollView>();
        if (list && AimAtNode(*node, Purpose::Grab).point) {
            // At the end the list goes back to 0, so entries before the place where the leafing
            // began get their turn too.
            list->SetPosition(list->position() < list->Range() ? list->position() + list->ViewLength()
                                                               : 0.0f);
        }
    }
}

/// Until it has finished, a window cannot be closed.
bool IsWindowAppearing() {
    const WindowsManager& windows = WindowsManager::Instance();
    return windows.WindowOnTop() && !windows.IsWindowOnTopAndActive(*windows.WindowOnTop());
}

/// The windows in which the game offers something to buy, each with a close button.
constexpr std::string_view kOfferWindows[] = {"MoneyOfferWindow", "CoinsOfferWindow", "PromoPackOfferWindow",
                                              "BoosterOfferWindow"};

/// The offer window that covers a target, when that is what keeps the hand from it.
std::optional<std::string_view> OfferInTheWay(const Target& target, const std::string& obstacle) {
    // Relies on the wording that Cover writes, so the two texts must change together. A target
    // inside the offer itself gives nothing, which lets a script press the offer's own buttons.
    const std::size_t covered = obstacle.find("is covered by ");
    if (covered == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view cover = std::string_view(obstacle).substr(covered + std::strlen("is covered by "));
    for (const std::string_view window : kOfferWindows) {
        if (cover.starts_with(window) && !target.name().starts_with(window)) {
            // A view of the constant, not of `obstacle`, so it stays valid when the caller
            // replaces that text.
            return window;
        }
    }
    return std::nullopt;
}

Session::Obstacle FarmObstacle(Session& session) {
    if (!session.game().playing() || InputEventManager::Instance().StartZoom()) {
        return "the farm does not appear";
    }
    if (GameController::Current().GetSafeManager().IsLoading()) {
        return "the safe is loading";
    }
    return std::nullopt;
}

} // namespace

Aim Hand::Reach(const Target& target, Purpose purpose, float patienceSeconds) {
    Aim aim;
    int framesMissed = 0;
    int framesInReach = 0;
    _session.TryUntil(patienceSeconds, [&]() -> Session::Obstacle {
        // `before` is the point of the previous look, empty after a miss, so a target must be
        // found twice in a row to count as resting.
        const std::optional<Vec2> before = std::exchange(aim, target.Find(purpose)).point;
        if (aim.point) {
            const bool rests =
                before && !IsWindowAppearing() && engine::Length(*aim.point - *before) < kRestPixels;
            // Restless frames add up even across misses, and the 61st is accepted. If patience
            // ends earlier, the last point found is still returned.
            return rests || ++framesInReach > kRestlessFrames ? Session::Obstacle() : "moving";
        }
        if (_session.options().closeOffers) {
            if (const std::optional<std::string_view> offer = OfferInTheWay(target, aim.obstacle)) {
                const TargetPtr close = Target::AtPath(std::string(*offer) + "/CloseButton");
                if (const Aim closing = close->Find(Purpose::Tap); closing.point && !IsWindowAppearing()) {
                    Tap(*closing.point);
                }
                // The tap has stepped the session, so the target is looked for afresh; these
                // rounds do not count as misses.
                return aim.obstacle;
            }
        }
        // Misses 10, 20 and so on scroll. From 150 on the lists are leafed through too, but not
        // while the target is visible, since that could carry it away.
        if (++framesMissed % kFramesBetweenScrolls == 0) {
            target.BringIntoView();
            if (framesMissed >= kFramesBeforeLeafing && !target.IsVisible()) {
                LeafThroughLists();
            }
        }
        return aim.obstacle;
    });
    return aim;
}

Vec2 Hand::Reach(const Target& target, Purpose purpose) {
    const Aim aim = Reach(target, purpose, kPatienceSeconds);
    if (!aim.point) {
        throw Failure(aim.obstacle);
    }
    return *aim.point;
}

void Hand::Press(Vec2 point) {
    _position = point;
    _session.input().MoveMouse(point);
    _session.input().PressMouse(point);
    _session.Step();
}

void Hand::MoveTo(Vec2 point) {
    const Vec2 from = _position;
    // 100 pixels give 7 frames, the last of which ends on `point`. A distance of 0 gives none, so
    // the division by `frames` is not reached.
    const float frames = std::ceil(engine::Length(point - from) / kPixelsPerFrame);
    for (float frame = 1; frame <= frames; ++frame) {
        _session.input().MoveMouse(from + (point - from) * (frame / frames));
        _session.Step();
    }
    _position = point;
    _session.Step();
}

void Hand::Release() {
    _session.input().ReleaseMouse(_position);
    _session.Step(2);
}

void Hand::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Hand::Hold(Vec2 point) {
    Press(point);
    _session.Play(VantrelGlobals::SelectionPushDownTime + kExtraHoldSeconds);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(to);
    _session.Step(kSettleFrames);
    Release();
}

void Hand::Drag(const std::vector<TargetPtr>& targets) {
    // Reaching the first target may scroll it into view, so the cells are judged only afterwards.
    // If one lies outside, the camera moves to the middle of them all, and the first target has to
    // be reached anew before the press.
    Reach(*targets.front(), Purpose::Grab);
    std::vector<Cell> cells;
    bool inView = true;
    for (const TargetPtr& target : targets) {
        if (target->cell()) {
            cells.push_back(*target->cell());
            inView = inView && target->Find(Purpose::Pass).point;
        }
    }
    if (!inView) {
        LookAt(cells);
    }
    Press(Reach(*targets.front(), Purpose::Grab));
    for (const TargetPtr& target : std::span(targets).subspan(1)) {
        // Each stop is looked up just before the pointer goes there, because the picture may have
        // shifted since the press.
        const Aim aim = target->Find(Purpose::Pass);
        if (!aim.point) {
            throw Failure(aim.obstacle);
        }
        MoveTo(*aim.point);
    }
    _session.Step(kSettleFrames);
    Release();
}

void Hand::PressKey(engine::Key key) {
    // If the window is still appearing when patience ends, the key is pressed all the same.
    _session.TryUntil(kPatienceSeconds,
                      [] { return IsWindowAppearing() ? "appearing" : Session::Obstacle(); });
    _session.input().PressKey(key);
    _session.Step();
    _session.input().ReleaseKey(key);
    _session.Step();
}

void Hand::TurnWheel(float notches) {
    _session.input().MoveMouse(ScreenArea().center());
    _session.input().TurnWheel(notches);
    _session.Step();
}

void Hand::EnterAsGuest() {
    EnterBy({Target::AtPath("LoginPanel/GuestButton"), Target::AtPath("AgreeButton")});
}

void Hand::EnterThroughFacebook() {
    EnterBy({Target::AtPath("LoginPanel/FacebookButton"), Target::AtPath("DemoAccountPanel/OkButton"),
             Target::AtPath("AgreeButton")});
}

void Hand::EnterBy(const std::vector<TargetPtr>& buttons) {
    _session.Until(kLaunchSeconds, [&] {
        for (const TargetPtr& button : buttons) {
            // A button that is not there is passed over and tried again next round, so a panel may
            // come late or not at all; only the farm ends the wait.
            if (button->Find(Purpose::Tap).point) {
                Tap(Reach(*button, Purpose::Tap));
            }
        }
        return FarmObstacle(_session);
    });
}

void Hand::WaitForFarm() {
    _session.Until(kLaunchSeconds, [&] { return FarmObstacle(_session); });
}

} // namespace brumvale::playtest
