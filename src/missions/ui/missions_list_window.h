#pragma once

#include "engine/widgets/fwd.h"
#include "missions/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

namespace brumvale {

class MissionsListWindowItem;
struct StackItem;

/// The player's current missions: the pinned ones (exchanges, global and announced time-limited missions)
/// first, then the ordinary ones, those without a time limit before those with one. Field missions and the
/// chapters of events are shown elsewhere.
class MissionsListWindow : public WindowWithCloseButton, public IRefreshable {
public:
    enum class ViewMode { Full, Compact };
    static constexpr int MAX_MISSIONS_IN_COMPACT_MODE = 3;

    /// The rows of the list, in their order, and how many of each kind there are.
    struct Arrangement {
        MissionList pinned;
        MissionList line;
        /// Pinned: announced, and started.
        int global = 0;
        int timeLimited = 0;
    };
    /// Pinned missions first, then the started ones that the list shows: without a time limit before those
    /// with one, and otherwise in their order.
    static Arrangement Arrange(const MissionList& started, const MissionList& announced);

    void Build() override;
    void Refresh() override;
    void AddMissionsToContainer(const MissionList& missions, engine::Node& container);

    void beforeWindowShown() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override;

    void OnExpandClick();

    ViewMode viewMode = ViewMode::Full;

private:
    void OnMissionComplete(const MissionPtr& /*mission*/) { Refresh(); }
    /// Hides the close button while another window covers the list.
    void OnStackItemChanged(const StackItem& item);

    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<engine::Node> _attachedContainer;
    engine::Handle<engine::Node> _listContainer;
    engine::Handle<engine::Node> _disabled;
    engine::Handle<engine::Node> _btnExpand;
    RowPool<MissionsListWindowItem> _itemsCache;
    int _counterGlobal = 0;
    int _counterLine = 0;
    int _counterTimeLimited = 0;
    int _outputCounter = 0;
};

} // namespace brumvale
