#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/events/event_dispatcher.h"
#include "missions/fwd.h"
#include "shop/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"
#include "ui/tutorial/target_type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

namespace engine {
class Node;
}

class GameController;
struct NewsVO;

/// The game session's view of the interface. It forwards most calls to UserInterface and the help arrow, and
/// adds the mission messages, the connection messages, the camera moves that go with an arrow and the visit
/// mode. An empty id means none.
class VantrelGUI : public EventDispatcher {
public:
    static VantrelGUI& instance();
    /// After null, the next use makes a fresh one.
    static void setInstance(std::shared_ptr<VantrelGUI> instance);

    /// Set by the game controller when it is set up.
    engine::Handle<GameController> gameController;

    // ---- state

    bool visitFriendMode() const { return _visitFriendMode; }
    /// Null returns to the home HUD.
    void setVisitFriend(const PlayerPtr& friendPlayer);
    void onLevelUp(int newLevel);
    void onGameInitialized() {}

    // ---- the help arrow

    TutorialArrow& tutorialArrow() const;
    /// While it is true, callers refuse the player's other actions.
    bool blockedByTutorialArrow() const;
    void killHelpArrow();
    void showHelpArrowOnField(MissionRequirement* req, int px, int py, int sizeX, int sizeY, bool obligatory);
    void showHelpArrowOnGUIObject(MissionRequirement* req, engine::Node* targetObject,
                                  TargetTypeEnum targetType, bool obligatory,
                                  RotationEnum rotation = RotationEnum::Top);
    /// These two also move the camera there.
    void showHelpArrowOnFieldObject(MissionRequirement* req, const GameFieldObjectPtr& gameFieldObject,
                                    bool obligatory);
    void showHelpArrowOnVehicle(MissionRequirement* req, const VehicleVOPtr& vehicle, bool obligatory,
                                float time = 0.0f);

    // ---- windows on field objects

    void openDestroyConfirmWindow(const GameFieldObjectPtr& fieldObject);
    void openMoveToWarehouseConfirmWindow(const GameFieldObjectPtr& fieldObject);
    void openProductionWindow(const GameFieldObjectPtr& gameFieldObject);
    /// The plant's list of recipes, which is the production window.
    void openPackagingPlantWindow(const GameFieldObjectPtr& gameFieldObject);
    void openPackContainerWindow(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe);
    void openBuildingSpeedUpWindow(const GameFieldObjectPtr& gameFieldObject);
    void openGarageWindow(const GameFieldObjectPtr& gameFieldObject);
    void openUpgradeWindow(const GameFieldObjectPtr& gameFieldObject);
    void openStatisticsWindow(const GameFieldObjectPtr& gameFieldObject);
    /// Only for a building.
    void openFinishBuildingWindow(const GameFieldObjectPtr& gameFieldObject);
    void openBuyExtensionWindow(int extensionNumber, int coordX, int coordY);

    // ---- buying

    void openInventoryWindow(const std::string& helpItem = {}, MissionRequirement* req = nullptr,
                             const std::string& tab = {});
    void openShopWindow(const std::string& itemId = {}, MissionRequirement* req = nullptr, bool help = true,
                        bool inventory = false);
    void openShopWindowOnTab(const std::string& tab);
    /// With `store` the shop opens when the bank closes.
    void openBankWindow(bool child = false, const std::string& item = {}, bool store = false);
    void openInsufficientResourcesWindow(const std::string& resId, int needCount);
    void openCollectionElementBuyWindow(const LibraryItemPtr& collection, engine::Callback buyCallback);
    IDiscountWindow* openDiscountsWindow(const DiscountVO& discount);
    void openNewVehicleWindow(const LibraryItemPtr& libraryItem, bool shareButton, bool child);
    void openPurchaseCompleteWindow(const PaymentVO& payment);
    void openPurchaseCompleteWindow(const IBillingProduct& product, const PaymentVO& payment);
    void openPendingBonusWindow(const PendingBonusVO& bonus);
    void openFortuneWheelWindow();

    // ---- missions

    void openBriefingWindow(const MissionPtr& mission);
    void openMissionsListWindow();
    /// Closes the top window first.
    void openExchangeWindow(const MissionPtr& mission, bool child);
    /// Field missions get no window. One that completes while the player drags over the field waits until
    /// the drag is over, so that the gesture is not cut short.
    void openMissionCompleteWindow(const MissionPtr& mission);
    /// Shows a mission's message, which counts in its messagesQueueLength until it is closed.
    void openMessageNPCWindow(const MissionPtr& mission, const MessagePtr& msg,
                              bool fromMissionsList = false);

    // ---- messages

    /// Turns each written "\n" of the text into a line break. Every message can be closed.
    void openMessageWindow(const std::string& title, const std::string& text, const std::string& npc,
                           bool child = false, engine::Callback closeCallback = {}, bool canClose = true);
    void openConnectionWindow(const std::string& problem);
    /// Tells the player that the game must load again, and closes the session once that is read.
    void openResetPopUp();
    /// Only writes to the log.
    void openErrorMessageWindow(const std::optional<std::string>& text, const std::string& title = {},
                                bool critical = false, bool needRefresh = false);

    // The game has no windows for these.
    void openNewsWindow(const NewsVO& /*news*/) {}
    void openRecycleWindow(const LibraryItemPtr& /*libraryItem*/) {}

private:
    void OpenMissionsCompletedDuringDrag();

    bool _visitFriendMode = false;
    /// In the order they completed; a mission that the session no longer holds gets no window.
    std::vector<std::weak_ptr<Mission>> _completedDuringDrag;
    std::optional<std::string> _lastConnectionProblem;
};

/// The event record of VantrelGUI.
class VantrelGUIEvent : public FEvent {
public:
    static constexpr const char* WINDOW_TAB_CLICKED = "windowTabClicked";
    static constexpr const char* WINDOW_TAB_CHANGED = "windowTabChanged";
    static constexpr const char* SEND_CLICK = "sendClick";
    static constexpr const char* NOTIFICATIONS_WINDOW_CLOSED = "notificationsWindowClosed";
    static constexpr const char* NOTIFICATIONS_WINDOW_ITEM_CLICK = "notificationsWindowItemClick";
    static constexpr const char* COLLECTION_WINDOW_ITEM_ELEMENT_CLICK = "collectionWindowItemElementClick";
    static constexpr const char* COLLECTION_WINDOW_ITEM_BUY_ELEMENT_CLICK =
        "collectionWindowItemBuyElementClick";

    explicit VantrelGUIEvent(std::string_view type) : FEvent(type) {}

    std::unique_ptr<FEvent> clone() const override { return CloneOf(*this); }

    int index = 0;
    engine::Handle<engine::Tracked> fobject;
};

} // namespace brumvale
