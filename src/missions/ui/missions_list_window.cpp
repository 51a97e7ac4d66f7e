/*
 * Lists the current missions in two stacked containers, pinned rows above ordinary ones. Refresh
 * does the whole job: Arrange sorts the manager's missions into the two groups, and
 * AddMissionsToContainer turns each group into pooled rows. It runs before the window is shown,
 * after the expand button is pressed and whenever a mission completes while the window listens.
 * The signal subscriptions made around showing are undone in beforeWindowHidden.
 */
#include "missions/ui/missions_list_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/utils.h"
#include "missions/field/field_missions.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/ui/missions_list_window_item.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/stack_item.h"
#include "ui/window/windows_manager.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kListWidth = 900.0f;
/// Four rows in view; more scroll.
constexpr float kListHeight = 4 * 104.0f + 3 * skin::kGap;

/// A mission without a time limit comes before one with a limit; two of a kind keep their order.
bool MissionsComparer(const MissionPtr& a, const MissionPtr& b) {
    return !a->hasTimeout() && b->hasTimeout();
}

} // namespace

void UserInterface::ShowMissionsListWindow() {
    auto& window = SingleWindow<MissionsListWindow>();
    // Set before opening, because beforeWindowShown calls Refresh, which reads the mode.
    window.viewMode = MissionsListWindow::ViewMode::Full;
    Windows().OpenMain(window);
}

void MissionsListWindow::Build() {
    using namespace kit;
    Button("+", Tone::Info, {this, &MissionsListWindow::OnExpandClick})
        .Named("ExpandButton")
        .Into(_btnExpand);
    const Element list = Column(Column().Named("Attached").Into(_attachedContainer),
                                Column().Named("Line").Into(_listContainer))
                             .AlignItems(Align::Stretch);
    Mount(Dialog({}, ScrollColumn(kListWidth, kAuto).MaxSize(kAuto, kListHeight).Add(list).Into(_scrollRect))
              .Add(Element::Create("Disabled").Hidden().Into(_disabled)));
    // The button is parked under the hidden _disabled node, whose handle is filled only by the
    // Mount expression above.
    _btnExpand->SetParent(_disabled.get());
    _itemsCache.Attach(node(), *_listContainer);
    SetTitle(VantrelGlobals::FIELD_MISSIONS_ENABLED ? Texts::TXT_SPECIAL_MISSIONS_LIST
                                                    : Texts::TXT_MISSIONS_LIST_WINDOW);
}

void MissionsListWindow::beforeWindowShown() {
    // The flag is read again at each showing, so a change since Build still reaches the title.
    SetTitle(VantrelGlobals::FIELD_MISSIONS_ENABLED ? Texts::TXT_SPECIAL_MISSIONS_LIST
                                                    : Texts::TXT_MISSIONS_LIST_WINDOW);
    MissionManager::Current().ClearNewMissionsList();
    Refresh();
    WindowsManager& windows = WindowsManager::Instance();
    // Removing before adding keeps a single subscription even if the window is shown twice without
    // being hidden in between.
    for (WindowsManager::ItemSignal* signal : {&windows.WindowActivated, &windows.WindowDeactivated}) {
        signal->Remove({this, &MissionsListWindow::OnStackItemChanged});
        signal->Add({this, &MissionsListWindow::OnStackItemChanged});
    }
}

void MissionsListWindow::afterWindowShown() {
    MissionManager::Current().MissionComplete.Add({this, &MissionsListWindow::OnMissionComplete});
}

void MissionsListWindow::beforeWindowHidden() {
    // The manager may already be gone when the window hides, and then there is nothing to
    // unsubscribe from.
    if (MissionManager* missions = MissionManager::instance()) {
        missions->MissionComplete.Remove({this, &MissionsListWindow::OnMissionComplete});
    }
    WindowsManager& windows = WindowsManager::Instance();
    windows.WindowActivated.Remove({this, &MissionsListWindow::OnStackItemChanged});
    windows.WindowDeactivated.Remove({this, &MissionsListWindow::OnStackItemChanged});
    // OnStackItemChanged may have hidden the button, and it no longer listens from here on, so the
    // next showing would otherwise start without it.
    _closeButton->node().SetActive(true);
}

void MissionsListWindow::OnStackItemChanged(const StackItem& item) {
    // A briefing opened over the list is smaller than it: the list's own close button would show beside the
    // briefing's, under the dimming, as a second way out.
    if (item.Window() == this) {
        _closeButton->node().SetActive(item.State != StackItemState::Inactive);
    }
}

// Announced missions get in only when attached. Among the started ones, event chapters are dropped
// first, and an attached mission is pinned before hideIcon or the field check is looked at, so
// neither can keep it out.
MissionsListWindow::Arrangement MissionsListWindow::Arrange(const MissionList& started,
                                                            const MissionList& announced) {
    Arrangement rows;
    for (const MissionPtr& mission : announced) {
        if (mission->Attached()) {
            rows.pinned.push_back(mission);
            ++rows.global;
        }
    }
    for (const MissionPtr& mission : started) {
        if (mission->event_id) {
            continue;
        }
        if (mission->Attached()) {
            rows.pinned.push_back(mission);
            ++rows.timeLimited;
        } else if (!mission->hideIcon && !FieldMissions::IsFieldMission(*mission)) {
            rows.line.push_back(mission);
        }
    }
    // The sort must be stable to keep the manager's order within each kind: timed A, untimed B,
    // timed C, untimed D become B, D, A, C.
    std::ranges::stable_sort(rows.line, MissionsComparer);
    return rows;
}

void MissionsListWindow::Refresh() {
    const MissionManager* missions = MissionManager::instance();
    if (!missions) {
        return;
    }
    // Copies: a row may complete its mission, which changes the manager's lists.
    const Arrangement rows = Arrange(missions->missionStarted(), missions->missionsAnnounced());
    _counterGlobal = rows.global;
    _counterLine = static_cast<int>(rows.line.size());
    _counterTimeLimited = rows.timeLimited;
    // All rows go back to the pool before any is appended, so a mission that has left the lists
    // leaves no row behind.
    _itemsCache.Clear();
    _btnExpand->SetParent(_disabled.get());
    AddMissionsToContainer(rows.pinned, _attachedContainer ? *_attachedContainer : *_listContainer);
    AddMissionsToContainer(rows.line, *_listContainer);
    const bool compact = viewMode == ViewMode::Compact;
    const int hidden = _counterLine + _counterTimeLimited - _outputCounter;
    _btnExpand->SetParent(compact ? _listContainer.get() : _disabled.get());
    _btnExpand->GetBelow<engine::Label>()->SetText(fmt::format("+{}", hidden));
    _btnExpand->SetActive(compact && hidden > 0);
}

void MissionsListWindow::AddMissionsToContainer(const MissionList& missions, engine::Node& container) {
    _outputCounter = 0;
    const double now = Utils::GetCurrentUnixTime();
    for (const MissionPtr& mission : missions) {
        ++_outputCounter;
        MissionsListWindowItem& row = _itemsCache.Append(mission->id);
        // The pool is attached to _listContainer, so a pinned row has to be moved to its own
        // container. This comes before SetMission, which starts a countdown only if the row is
        // active in the hierarchy.
        row.node().SetParent(&container);
        row.SetMission(mission);
        // A start that the device's clock has not reached yet is not recent.
        const double age = now - mission->startTime;
        // With kNewSeconds at 600, an age of 599 s is still new and 600 s is not.
        const bool recent = age >= 0 && age < MissionsListWindowItem::kNewSeconds;
        const bool over =
            mission->state == Mission::STATE_COMPLETED || mission->state == Mission::STATE_TIMEOUT;
        if (recent && !over && !mission->UserGotIntoMissionThisSession) {
            // Must follow SetMission, which hides the mark and works out the finished state that
            // ShowNew checks.
            row.ShowNew();
        }
        // Tested after the row is added, so with a limit of 3 a group of five gives three rows and
        // the loop ends on the third.
        if (viewMode == ViewMode::Compact && _outputCounter >= MAX_MISSIONS_IN_COMPACT_MODE) {
            break;
        }
    }
}

void MissionsListWindow::OnExpandClick() {
    viewMode = ViewMode::Full;
    Refresh();
}

} // namespace brumvale
