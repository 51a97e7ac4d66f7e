#pragma once

#include "content/fwd.h"
#include "foundation/display/display_object_container.h"
#include "foundation/geometry/point.h"
#include "ui/tutorial/target_type.h"

#include <optional>
#include <string_view>

namespace brumvale {

/// The root display object of one game session. It starts the session, and turns the HUD's buttons into
/// operations of the game controller. The commands are defined in gameplay/commands/.
class Vantrel final : public FSprite {
public:
    // ---- session

    /// Puts a new root object on the stage, makes it the instance and runs its entry point.
    static std::shared_ptr<Vantrel> Create();
    /// The same up to the launch chain, for whoever fills the session by other means.
    static std::shared_ptr<Vantrel> CreateWithoutLaunch();
    /// Null outside a game session.
    static Vantrel* instance();
    static void setInstance(std::shared_ptr<Vantrel> root);

    /// The session's data is in place: connects the HUD and starts play, once the player has given consent.
    void handlerGameInitialized();
    bool IsLicenseAgreementRequired() const;
    void showResetPopUp();

    // ---- commands: the common gates

    void guiClicked();
    bool IsClickTargetCorrect(TargetTypeEnum targetType) const;

    // ---- commands: HUD buttons

    void ShopClickHandler();
    void InventoryClickHandler();
    void MissionsClickHandler();
    void FriendsClickHandler();
    void TripsClickHandler();
    void SafeClickHandler();
    void GameEventClickHandler();
    void FuelClickHandler();
    void BankClickHandler();
    void SettingsClickHandler();
    void HomeClickHandler();

    // ---- commands: building

    static void updateBottomBuildingPanel();
    void EditClickHandler();
    void ExitEditModeHandler();
    void RoadsClickHandler();
    void BuildConfirmClick();
    void BuildCancelClick();
    void handlerBuildActionCancelClicked();
    void BuildRoadConfirmClick();
    void BuildRoadCancelClick();
    void DestroyClickHandler();
    void MoveToWarehouseClickHandler();

    // ---- commands: buying

    /// Returns whether the purchase went ahead.
    bool handlerShopBuyItem(const LibraryItemPtr& item, std::optional<Point> pointForBonus,
                            std::string_view destination);
    void handlerExchageItem(const LibraryItemPtr& item, int cnt, const PriceVO& price,
                            std::optional<Point> pointForBonus);

private:
    void entryPoint();
    void Launch();
    void InitializeCommonHud();
    void InitializeHomeHud();
    void InitializeFriendHud();
    void RemoveListeners();
    void HandlerLicenceAgreementChecked();
};

} // namespace brumvale
