// The messages of VantrelGUI: those of missions, and those about the connection and the session.

#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "foundation/util/string_utils.h"
#include "missions/field/field_missions.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/message.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/startup/loading_screen.h"
#include "ui/startup/progress_bar.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// The missions in which closing one message leads the player's eye somewhere.
constexpr std::string_view kMissionBeforeFirstMarker = "t008_v2";
// The mission looked up and pointed at once the second finish message of the one before it is
// closed.
constexpr std::string_view kFirstMarkerMission = "t009_v2";
constexpr std::string_view kMissionBeforeList = "t014_v2";
constexpr std::string_view kEventSiteMission = "w20181220_4";
constexpr engine::Vec3 kEventSiteCell{80.0f, 32.0f, 0.0f};

/// These pages bring a background of their own.
constexpr std::string_view kWeeklyComixFolder = "comix\\week";
constexpr engine::Color kClearFader{1.0f, 1.0f, 1.0f, 0.0f};
constexpr engine::Color kComixFader{0.0f, 0.0f, 0.0f, 0.5f};

// Tells whether the message stands at this index, counted from 0, among those the mission has for
// the moment. A moment without messages, or an index past the end, gives false. The pointers are
// compared, so another message with the same text does not match.
bool IsMessage(const Mission& mission, const MessagePtr& msg, const std::string& moment, std::size_t index) {
    const auto found = mission.messages.find(moment);
    return found != mission.messages.end() && index < found->second.size() && found->second[index] == msg;
}

// Runs after a text message has been closed. At most one branch applies, and for other missions
// and messages nothing happens.
void FollowUp(const Mission& mission, const MessagePtr& msg) {
    const MissionManager* missions = MissionManager::instance();
    // Without a manager none of the follow-ups happen, not even the camera move, which makes no
    // use of it.
    if (!missions) {
        return;
    }
    // Index 1 is the second finish message, so closing the first does nothing yet.
    if (mission.id == kMissionBeforeFirstMarker && IsMessage(mission, msg, Message::AT_FINISH, 1)) {
        if (const MissionPtr next = missions->GetMissionWithId(kFirstMarkerMission)) {
            FieldMissions::ShowWarning(*next);
        }
    } else if (mission.id == kMissionBeforeList && IsMessage(mission, msg, Message::AT_FINISH, 0)) {
        UserInterface::Instance().GetHomeHud().ShowMissionsButtonPopupEffeft();
    } else if (mission.id == kEventSiteMission && IsMessage(mission, msg, Message::AT_START, 0)) {
        Game::Facade::GetCameraController()->SmoothLookAt(IsoMath::ToWorld(kEventSiteCell));
    }
}

} // namespace

void VantrelGUI::openMessageWindow(const std::string& title, const std::string& text, const std::string& npc,
                                   bool child, engine::Callback closeCallback, bool /*canClose*/) {
    UserInterface::Instance().ShowMessageWindow(title, text, npc, child, std::move(closeCallback));
}

void VantrelGUI::openMessageNPCWindow(const MissionPtr& mission, const MessagePtr& msg,
                                      bool fromMissionsList) {
    if (!mission || !msg) {
        throw std::invalid_argument("A mission message needs its mission and its text");
    }
    // The callback holds the message by its own pointer but the mission by a raw one, so the
    // mission must still be alive when this runs.
    const auto onClosed = [speaking = mission.get(), msg] {
        // Lowered before the test for zero below, so that the message just closed no longer
        // counts.
        --speaking->messagesQueueLength;
        if (!msg->comix_url) {
            FollowUp(*speaking, msg);
        }
        // The windows manager reports the last window closed before this window's own close, so a tutorial
        // step whose last message this was is shown from here.
        if (speaking->tutorial && speaking->messagesQueueLength == 0 &&
            !WindowsManager::Instance().IsAnyWindowOpened()) {
            tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
        }
    };
    UserInterface& ui = UserInterface::Instance();
    // Counted before the window opens, so that the close finds its own message in the count. With
    // two messages open the count is 2, and the first close leaves 1, which still holds the
    // tutorial arrow back.
    ++mission->messagesQueueLength;
    if (msg->comix_url) {
        const bool weekly = StringUtils::Contains(*msg->comix_url, kWeeklyComixFolder);
        // A weekly page gets a fader with alpha 0, any other page one of half-transparent black.
        ui.Windows().SetBackgroundColor(weekly ? kClearFader : kComixFader);
        ui.ShowAnnouncementWindow(*msg->comix_url, msg->message(), mission->title, {mission.get(), onClosed},
                                  fromMissionsList);
    } else {
        ui.ShowMessageWindow(mission->title, msg->message(), msg->npc, false, {mission.get(), onClosed});
    }
}

// A problem is logged when it differs from the last one, but a window is asked for on each call.
// Told "lost", "lost" and then "update_required", this logs two warnings and asks for three
// windows.
void VantrelGUI::openConnectionWindow(const std::string& problem) {
    // A channel that has given up reports it with every frame.
    if (std::exchange(_lastConnectionProblem, problem) != problem) {
        engine::LogWarning("Connection problem: {}", problem);
    }
    UserInterface& ui = UserInterface::Instance();
    if (problem == "update_required") {
        ui.ShowMessageWindow(VantrelTexts::TXT_UPDATE_REQUIRED_TITLE,
                             VantrelTexts::TXT_UPDATE_REQUIRED_MESSAGE, NPC::SECRETARY, false,
                             &Game::Facade::OpenMarketForUpdate);
    } else {
        ui.ShowConnectionWindow(problem);
    }
    // Reached from both branches: the help arrow and the loading screen go, whichever window was
    // asked for.
    killHelpArrow();
    ui.GetLoadingScreen().HideLoading();
}

// Writes to the log and opens no window. A missing text is logged as "null", while an empty one
// stays empty; the title and the refresh flag are not used.
void VantrelGUI::openErrorMessageWindow(const std::optional<std::string>& text, const std::string& /*title*/,
                                        bool critical, bool /*needRefresh*/) {
    engine::LogError("error {}{}", critical ? "critical " : " ", text.value_or("null"));
}

} // namespace brumvale
