#pragma once

#include "content/fwd.h"
#include "content/records/price_vo.h"
#include "field/fwd.h"
#include "foundation/core/cache.h"
#include "foundation/core/singleton.h"
#include "missions/fwd.h"
#include "shop/fwd.h"
#include "transport/fwd.h"
#include "ui/facade/templates_list.h"
#include "ui/fwd.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace brumvale {

class BankWindow;
class BankWindow2;
class ComixWindow;
class ConnectionLostPanel;
class FriendsWindow;
class IFriendHud;
class InputEventManager;
class LoadingScreen;
class MessageWindow;
class ShopWindow;

/// The one way to put something on the interface. It owns the canvas and its layers, makes each element when
/// it is first needed and keeps it across game sessions.
///
/// An opener is defined next to the window that it opens. With `child` a window opens over the current one;
/// otherwise it waits until no other is open. An empty id means none.
class UserInterface : public Singleton<UserInterface> {
public:
    /// Is told the price paid and the count that was needed.
    using QuickBuyCallback = engine::Delegate<int, int>;

    /// Builds the canvas and fills the facade's slot.
    void OnCreate() override;

    // ---- layers, lowest first; each covers the screen

    /// For what follows the field.
    engine::Node& OnFieldLayer() const { return *_onFieldTransform; }
    /// Keeps to the safe area.
    engine::Node& HudLayer() const { return *_hudTransform; }
    engine::Node& LoadingLayer() const { return *_loadingTransform; }
    /// For flying rewards, above the windows.
    engine::Node& BonusesLayer() const { return *_bonusesLayer; }
    /// For the start-up panels.
    engine::Node& TopLevelWindowsLayer() const { return *_topLevelWindowsTransform; }
    /// Never shown: where windows are made.
    engine::Node& DisabledLayer() const { return *_disabledTransform; }

    // ---- making elements

    /// The one T, made under `layer` if there is none yet.
    template <class T>
    T& Obtain(engine::Node& layer) {
        if (!Find<T>()) {
            _elements[typeid(T)] = &TemplatesList::Instantiate<T>(layer);
        }
        return *Find<T>();
    }

    /// The one T if it has been made, else null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindElement(typeid(T)));
    }

    /// The window of which there is one, reused at every opening.
    template <class T>
    T& SingleWindow() {
        return Obtain<T>(DisabledLayer());
    }

    /// One of a pool, for what can be open several times at once. Give a window back in afterWindowHidden.
    template <class T>
    T& TakeFromPool() {
        return GetCacheMulti().GetFromCache(&MakeHidden<T>);
    }

    template <class T>
    void ReturnToPool(T& element) {
        GetCacheMulti().ReturnToCache(&MakeHidden<T>, element);
    }

    /// A window for one opening: let it destroy its node in afterWindowHidden.
    template <class T>
    T& NewWindow() {
        return MakeHidden<T>();
    }

    CacheMulti& GetCacheMulti();
    WindowsManager& Windows() const { return *_windowsManager; }
    InputEventManager& EventManager();

    // ---- HUDs

    IHomeHud& GetHomeHud();
    IFriendHud& GetFriendHud();
    /// Null until the friend HUD is first asked for.
    IFriendHud* FindFriendHud() const;
    CommonHud& GetCommonHud();
    void SetHomeHudMode();
    void SetFriendHudMode();
    /// Makes nothing.
    void HideHuds();

    // ---- start-up panels

    LoadingScreen& GetLoadingScreen();
    ConnectionLostPanel& GetConnectionLostPanel();
    /// The callback gets the code of the chosen network.
    void ShowLoginPanel(engine::Delegate<const std::string&> callback);
    void HideLoginPanel();
    void ShowFacebookProgressPanel();
    void HideFacebookProgressPanel();

    // ---- the help arrow and the vignette

    TutorialArrow& GetTutorialArrow();
    /// Holds the help arrow back while a window of the start-up covers what it points at.
    void SuspendTutorialArrow(bool suspended);
    /// These two do nothing once the tutorial is complete.
    void ShowVignetteOnArrowObject();
    void ShowVignetteOnObject(engine::Vec3 worldPosition);
    void ShowVingetteOnVehicle(const VehicleVOPtr& vehicle);
    /// Closes all windows first.
    void FocusOnSpeedUpVehicle(const VehicleVOPtr& vehicle);
    void HideVignette();

    // ---- over the field

    void ShowInteractiveContainer(const LibraryItemPtr& resourceToUse, const GameFieldObjectPtr& firstTarget);
    void ShowInteractiveContainerForHarvest(const GameFieldObjectPtr& firstTarget,
                                            engine::Delegate<const GameFieldObjectPtr&> callBack);
    void HideInteractiveContainer();
    /// Null hides the arrow.
    void ShowPlantHelperArrow(engine::Node* target);
    /// Shows the object's timer, or keeps it up a little longer.
    void AddFloatingTimer(const GameFieldObjectPtr& gameFieldObject);
    void ShowCanBuySectors();
    void ShowAdPlane(const std::string& text, engine::Callback onClick);
    MissionPopup& GetNewMissionPopup();
    void DisposeMissionPopup(MissionPopup& popup);
    /// The speed-up window closes by itself.
    void CloseBuildingSpeedupIfExists() {}

    // ---- windows on field objects

    void ShowProductionWindow(const GameFieldObjectPtr& gameFieldObject);
    void ShowPackagingPlantWindow(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe);
    void ShowStatisticsWindow(const GameFieldObjectPtr& gameFieldObject);
    void ShowUpgradeWindow(const GameFieldObjectPtr& gameFieldObject);
    void ShowBuildingSpeedupWindow(const GameFieldObjectPtr& gameFieldObject);
    void ShowFinishBuildingPopup(const GameFieldObjectPtr& gameFieldObject);
    void ShowRefillBuildingWindow(const GameFieldObjectPtr& gameFieldObject, bool child);
    void ShowDestroyConfirmWindow(const GameFieldObjectPtr& fieldObject);
    void ShowMoveToWarehouseConfirmWindow(const GameFieldObjectPtr& fieldObject);
    void ShowInsufficientStorageWindow(const LibraryItemPtr& item);
    void OpenBuyExtensionWindow(int extensionNumber, int areaX, int areaY);
    void OpenBuyObjectInForestWindow(const LibraryItemPtr& libraryItem);

    // ---- buying and resources

    void ShowBuyItemsWindow(const PriceList& neededItems, engine::Callback callback, bool child);
    void ShowBuyCollectionItemWindow(const PriceList& neededItems, engine::Callback callback, bool child);
    void ShowBuyOilWindow(bool child);
    void ShowBuyFertilizerWindow(bool child);
    void ShowOilRefillPopUp(engine::Callback refillSuccessCallback, engine::Node* parentElement,
                            std::uint32_t requiredValue);
    void ShowQuickBuyItemPopup(const std::string& itemId, int cnt, QuickBuyCallback callback,
                               engine::Node* parentElement);
    /// `idx` is a row of the fertiliser purchase table.
    void ShowQuickBuyBoosterPopup(const std::string& itemId, int idx, QuickBuyCallback callback,
                                  engine::Node* parentElement);
    /// Without a resource it opens on the premium currency. The callback runs when the bank closes.
    void ShowBankWindow(const std::string& resourceId, engine::Callback callback, bool child);
    BankWindow& GetBankWindow();
    BankWindow2& GetBankWindow2();
    void ShowInventoryWindow(const std::string& helpItem = {}, MissionRequirement* req = nullptr,
                             const std::string& tab = {});
    void ShowCollectionsWindow(const std::string& helpItem = {});
    ShopWindow& GetShopWindow();
    /// Whether the shop is open, under other windows or on top.
    bool IsShopWindowInStack();
    bool IsShopWindowOnTop();
    void ShowShopWindow(const std::string& itemId, MissionRequirement* requirement, bool showArrow,
                        bool inventory);
    void ShowShopWindowOnTab(const std::string& tabName);
    void ShowShopWindowFromGarage(int garageType);
    IDiscountWindow* ShowDiscountWindow(const DiscountVO& discount);

    // ---- transport

    void ShowTripPopup(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& gameFieldObject);
    void ShowGaragePopup(const GameFieldObjectPtr& garageObject, const VehicleVOPtr& showVehicle,
                         MissionRequirement* requirement);
    void ShowCargoSelectPopup(const GameFieldObjectPtr& garage, const VehicleVOPtr& vehicleObject,
                              engine::Delegate<const VehicleVOPtr&, const TripVOPtr&> callback);
    void ShowTripsWindowOnVehicle(const VehicleVOPtr& vehicle, bool showArrow, MissionRequirement* req);
    void OpenNewVehicleWindow(const LibraryItemPtr& vehicle, bool shareButton, bool child);
    /// The overview of trips, vehicles and the vehicle collection; an empty tab name opens the trips.
    void ShowTripsWindow(const std::string& tabName = {});

    // ---- missions and events

    void ShowMissionsListWindow();
    void ShowMissionBriefingWindow(const MissionPtr& mission);
    void ShowLevelUpWindow(int level);
    void ShowMissionCompleteWindow(const MissionPtr& mission);
    ComixWindow* ShowComixWindow(const std::string& url, const std::string& text);
    void ShowAnnouncementWindow(const std::string& url, const std::string& text, const std::string& title,
                                engine::Callback closeCallback = {}, bool fromMissionsList = false);
    void OpenExchangeWindow(const MissionPtr& mission, bool child);
    void ShowEventChapterWindow(const MissionPtr& starterMission, const MissionPtr& currentMission);
    void ShowFieldBriefingWindow(const MissionPtr& mission);
    void ShowAnimatedTutorial(const std::string& TutorialID);

    // ---- friends

    FriendsWindow& GetFriendsWindow();
    void ShowFriendsWindow();
    void ShowSendGiftsWindow(const PlayerPtr& player, bool child);
    void ShowAskForItemFriendsWindow(const LibraryItemPtr& item, int callsLeft,
                                     engine::Delegate<const std::vector<std::string>&> callbackOk);
    void ShowNotificationsWindow(const std::vector<NotificationVO>& notifications);
    /// With the session's notifications, if there are any.
    void ShowNotificationsWindow();

    // ---- offers and purchases

    void ShowMoneyOfferWindow(const IBillingProductPtr& product);
    void ShowCoinsOfferWindow(const IBillingProductPtr& product);
    void ShowPromoPackOfferWindow(const IBillingProductPtr& product);
    void ShowBoosterOfferWindow(const LibraryItemPtr& booster);
    void ShowFreeOilWindow(std::uint32_t startTime, std::uint32_t duration);
    void ShowSafeWindow();
    void OpenFortuneWheelWindow();
    void OpenPurchaseCompleteWindow(const std::string& itemId, std::uint32_t total, std::uint32_t bonus,
                                    std::uint32_t coupons, const std::optional<PriceVO>& gift, bool child);
    void OpenPurchaseCompleteWindow(const IBillingProduct& product, const PaymentVO& payment, bool child);
    void OpenPurchaseCompleteWindow(const PriceVO& product, const PriceList& additionalProducts, bool child);
    void ShowPendingBonusWindow(const PendingBonusVO& bonus);

    // ---- settings, signing out and the system

    void ShowSettingsWindow();
    void ShowDailyBonusWindow(int day);
    void OpenExitWindow();
    void OpenLogoutWindow(engine::Callback callback);
    /// Each call replaces the callback.
    void ShowGDPRWindow(engine::Callback onAgree);
    /// Over the window on top.
    void ShowPageWindow(const std::string& title, const std::string& text);
    /// May be asked for every frame: it does not bring back a window that is disappearing.
    void ShowConnectionWindow(const std::string& reason);
    /// `size` is in bytes. Closing the window is left to the callbacks.
    void ShowDownloadConfirmationWindow(std::int64_t size, engine::Callback callback,
                                        engine::Callback cancelCallback);
    void ShowWaitTimer();
    /// A character speaks, over a row of amounts if there are any.
    void ShowMessageWindow(const std::string& title, const std::string& text, const std::string& npc,
                           bool child, engine::Callback closeCallback = {}, const PriceList& price = {});
    /// A message window reports that it starts to hide.
    void OnMessageWindowClose(MessageWindow& window);

private:
    template <class T>
    static T& MakeHidden() {
        return TemplatesList::Instantiate<T>(Instance().DisabledLayer());
    }

    engine::Component* FindElement(std::type_index type) const;
    void FitWindow(const StackItem& item);
    RoundVingetteController& ActiveVignette();

    engine::Handle<engine::Node> _onFieldTransform;
    engine::Handle<engine::Node> _hudTransform;
    engine::Handle<engine::Node> _loadingTransform;
    engine::Handle<engine::Node> _topLevelWindowsTransform;
    engine::Handle<engine::Node> _disabledTransform;
    engine::Handle<engine::Node> _bonusesLayer;
    engine::Handle<WindowsManager> _windowsManager;
    std::map<std::type_index, engine::Handle<engine::Component>> _elements;
    std::optional<CacheMulti> _cacheMulti;
    /// Asked for, and not yet hiding.
    int _openMessageWindows = 0;
};

} // namespace brumvale
