#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "field/safe_target.h"
#include "foundation/display/display_object_container.h"
#include "foundation/geometry/point.h"
#include "foundation/geometry/rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}
class ConstructionController;
class EffectFactoryItem;
class Mission;
class StatePopUp;
class VisualFieldObject;
struct AdditionalBonusVO;

/// The flat part of an object, such as a road's surface, which the field draws under all standing objects.
class GameFieldGroundSprite : public FSprite {
public:
    explicit GameFieldGroundSprite(GameFieldObject& owner);

    /// Null once the object is gone.
    GameFieldObjectPtr gameFieldObject() const;

private:
    engine::Handle<GameFieldObject> _gameFieldObject;
};

/// One thing on a field, both its record and the node that draws it: a crop, a building, a road piece, a
/// fence, a bought sector. What it does comes from at most one kind extension (grow, building, road or
/// connectable), chosen from its catalogue item. Make it with make_shared.
///
/// Each section below is defined in the game_field_object_<duty>.cpp that it names.
class GameFieldObject : public FSprite, public ISafeTarget {
public:
    static constexpr int DISPLAY_MODE_NONE = 0;
    static constexpr int DISPLAY_MODE_NORMAL = 1;
    static constexpr int DISPLAY_MODE_CONSTRUCTION_SITE = 2;

    static constexpr int ASSET_NOT_LOADING = 0;
    static constexpr int ASSET_LOADING = 1;
    static constexpr int ASSET_LOAD_ERROR = 2;
    static constexpr int ASSET_LOADED = 3;

    static constexpr double HIDDEN_OBJECT_ALPHA = 0.1;
    /// The bob of an object in hand, in world units and radians a second.
    static constexpr float BouncingHeight = 5.0f;
    static constexpr float BouncingSpeed = 2.0f;

    /// Logs an error and throws for a null item and for one without field data.
    explicit GameFieldObject(LibraryItemPtr libraryItem);
    ~GameFieldObject() override;

    /// The owning pointer to this object; null while it is being constructed or destroyed.
    GameFieldObjectPtr Shared();
    const LibraryItemPtr& libraryItem() const { return _libraryItem; }

    /// The field it was last added to.
    engine::Handle<GameField> field;
    /// It was added without taking up room.
    bool fieldNoMask = false;
    /// It stands on a friend's field. Set this before its saved line is read.
    bool isFriendOwner = false;
    /// It carries the daily-bonus badge.
    bool hasDailyBonus = false;

    /// Both counters outlast a game session.
    static std::uint32_t LAST_RUNTIME_ID();
    static std::uint32_t MAX_OBJECT_ID();
    /// Keeps generateObjectId from handing out this id. Call it for every saved line, even one that is
    /// skipped.
    static void ReserveObjectId(std::uint32_t id);
    std::uint32_t runtimeId() const { return _runtimeId; }
    /// The id that the server knows it by; 0 while it has none.
    std::uint32_t objectId() const { return _objectId; }
    void setLoadedObjectId(std::uint32_t id);
    void generateObjectId();
    /// Takes over the id of the building that it replaces.
    void setUpgradedObjectId(std::uint32_t id) { _objectId = id; }

    /// The corner cell of the footprint. The setters change the record alone; an object must be off the mask
    /// while it is moved.
    int isoX() const { return _isoPosition.x; }
    int isoY() const { return _isoPosition.y; }
    int isoZ() const { return _isoPosition.z; }
    void setIsoX(int x) { _isoPosition.x = x; }
    void setIsoY(int y) { _isoPosition.y = y; }
    void setIsoZ(int z) { _isoPosition.z = z; }
    Cell cell() const { return {_isoPosition.x, _isoPosition.y}; }
    void setCell(Cell cell) { _isoPosition = {cell.x, cell.y, _isoPosition.z}; }
    /// Moves the picture too.
    void SetPositionIso(int x, int y);
    int isoSizeX() const { return _isoSize.x; }
    int isoSizeY() const { return _isoSize.y; }
    int isoSizeZ() const { return _isoSize.z; }
    CellRect footprint() const { return {cell(), {_isoSize.x, _isoSize.y}}; }
    /// The display box of footprint and height, counted from the object's own position.
    const Rectangle& boundingRect() const { return _boundingRect; }
    /// Its display index in its parent; -1 without one.
    int depth() const;

    /// Each is null where it does not apply; `kill` drops the first three.
    const GameFieldObjectGrowDataPtr& growData() const { return _growData; }
    const GameFieldObjectBuildingDataPtr& buildingData() const { return _buildingData; }
    const GameFieldObjectRoadDataPtr& roadData() const { return _roadData; }
    GameFieldObjectConnectable* connectable() const { return _connectable.get(); }
    GameFieldObjectModifiersData* modifiersData() const { return _modifiersData.get(); }
    bool isRoad() const { return _roadData != nullptr; }
    bool isConnectable() const { return _connectable != nullptr; }
    /// Whether what it gives to the town counts: always, unless it is a building that is not open.
    bool isModifiersActiveFinished() const;

    /// Called by the field as the last step of adding it.
    void AddedToField();
    /// The tick of a construction site, and of the object in hand.
    void update();
    /// Takes down its construction site and its kind extension, once it has left the field for good.
    void kill();

    // ---- display

    /// Position and visibility reach the ground sprite too; alpha and material, the animated picture.
    void setX(double value) override;
    void setY(double value) override;
    void setVisible(bool value) override;
    void setAlpha(double value) override;
    void SetMaterial(const engine::MaterialPtr& material) override;

    /// Holds the picture.
    const FSpritePtr& content() const { return _content; }
    /// Null unless the object lies flat.
    const GameFieldGroundSpritePtr& groundSprite() const { return _groundSprite; }
    bool groundSpriteRequired() const;
    void moveContentToAnotherLayer(DisplayObjectContainer& container);
    void returnContentToPlace();

    int displayMode() const { return _displayMode; }
    /// Setting the construction site anew rebuilds it.
    void setDisplayMode(int mode);
    /// Null unless a construction site is shown.
    ConstructionController* GetConstructionController() const { return _constructionController.get(); }

    bool inHand() const { return _inHand; }
    void setInHand(bool value);
    bool highlighted() const { return _highlighted; }
    void setHighlighted(bool value);
    /// 0 is shown, 1 faded out; only the whole part counts.
    double hideProgress() const { return _hideProgress; }
    void setHideProgress(double value);
    /// Does nothing while roads are being built.
    void setContentAlpha(double value);

    /// Gives it the normal material of field objects.
    void UpdateRendererMaterial();
    /// Switches its night lights for the time of day.
    void UpdateLights();
    /// Its moving parts stand still while it is carried or being upgraded.
    void RefreshVisualObjectAnimation();

    // ---- picture

    /// Shows "content/<url>", or the animated "templates/<url>" where there is one and animation is on. Both
    /// offsets move a flat picture, only the first an animated one. An empty url keeps what is shown.
    void setCustomAssetURL(std::string_view url, std::optional<Point> offsetPoint = {},
                           std::optional<Point> bitmapOffsetPoint = {});
    /// The url that was last asked for.
    const std::string& pictureUrl() const { return _pictureUrl; }
    /// Chooses anew between the flat and the animated picture.
    void RefreshCustomAsset();
    /// Moves the loaded picture right and down.
    void setCustomOffset(double x, double y);
    /// One of ASSET_*.
    int assetState() const { return _assetState; }
    void setAssetState(int state) { _assetState = state; }
    bool animationEnabled() const { return _animationEnabled; }
    void setAnimationEnabled(bool enabled);
    /// The catalogue's offsets of the picture.
    double offsetX() const;
    double offsetY() const;
    const BitmapPtr& bitmap() const { return _bitmap; }
    /// Null unless an animated picture is shown.
    VisualFieldObject* visualObject() const { return _visualObject.get(); }

    // ---- params

    /// Applies a saved line, split at "|": item, x, y, state, time, extra, delivered. Throws on a malformed
    /// one, before anything has changed.
    void deserializeParams(const std::vector<std::string>& parameters);
    /// "x|y", and "|state|time" for a building or a plant: the "params" of the packets that place it.
    std::string serializeParams() const;

    // ---- markers

    /// Shows a bubble made of StatePopUp's icon and background numbers; icon 0 removes it. `product` is an
    /// item id and `playerUid` a friend, or empty. Asking for the bubble that is shown changes nothing.
    void setStatePopUp(int icon, int bg = 0, bool filler = false, std::string_view product = {},
                       bool animation = false, std::string_view playerUid = {}, bool stroke = false);
    /// Null when there is no bubble, or only the small coin.
    const std::shared_ptr<StatePopUp>& statePopUpIcon() const { return _statePopUp; }
    bool HasCoinPopup() const { return static_cast<bool>(_coinCollectPopup); }
    void statePopUpRestore();
    void updateStatePopupPosition();
    Point getObjectStateIconPoint() const;

    /// Shows the mission's marker with the picture of that catalogue item, once that has loaded.
    void SetMissionPopup(const std::shared_ptr<Mission>& mission, std::string_view actionObjectId);
    /// A null mission removes the marker. A bubble takes precedence over it.
    void SetMissionPopup(const std::shared_ptr<Mission>& mission, engine::SpritePtr iconSprite, bool visible);
    bool HasMissionPopup() const;
    void ShowMissionPopupWarning();

    void ShowInHandArrows(bool on);
    /// Tints it with a colour key of Outline2D.
    void setOutline(std::string_view key);
    void killOutline();
    /// Stands the vehicle in the middle of the footprint.
    void AddAttachedVehicleSprite(const FieldVehicleSpritePtr& sprite);

    // ---- animations

    bool showingAnimation() const { return _showingAnimation; }
    /// Turns the working animation on or off, unless it already is.
    void showWorkingAnimation(bool value);
    /// Call only on a change: turning it on twice stops it.
    void ShowProductionAnimation(bool enabled);
    void ToggleConstructionAnimation(bool enabled);
    void ShowBuildingPopAnimation();
    /// The pop, as soon as the picture is there.
    void ShowEffectAfterLoading();
    void ShowChangeStateAnimation(bool growEffectEnabled);
    void ShowStartHarvestAnimation() { ShowChangeStateAnimation(false); }
    /// Concerns water decorations only.
    void RefreshFloatingOnWaveAnimation(bool enableFloating);

    // ---- bonuses: what a building offers besides its own output

    bool SafeBonusGenerated() const override { return _safeBonusGenerated; }
    void SetSafeBonusGenerated(bool generated) override;

    /// A friend has left a bonus on it; none takes that away.
    void setFriendVisited(const std::optional<std::string>& friendUid);
    GameFieldObjectFriendData* visitedFriendData() const { return _visitedFriendData.get(); }

    /// Only a building takes one.
    void addAdditionalBonus(const AdditionalBonusVO& bonus);
    void removeFirstAdditionalBonus();
    /// The oldest that waits, or null.
    const AdditionalBonusVO* additionalBonus() const;
    /// One of AdditionalBonusVO::STATE_*.
    int additionalBonusState() const;
    void setAdditionalBonusState(int state);

private:
    void updateBoundingRect();
    void CreateKindExtension();
    void Bounce();
    void BuildConstructionSite();
    void RemoveConstructionSite();

    void setCustomAsset(const AssetPtr& newAsset);
    void AssetClean();
    void ClearPicture();
    void AssetLoaded(Asset& asset);
    void AssetLoadError();
    void AnimatedAssetClean();
    void LoadSpriteAsset(const engine::SpritePtr& sprite);
    void LoadTemplateAsset(const AssetTemplate& asset);
    void PlaceBitmap(const engine::SpritePtr& sprite);
    void StartFloating(engine::Node& picture);

    /// The middle of the footprint, in its own node's space.
    engine::Vec3 LocalCenter() const;
    /// Puts the mission marker, if there is one, over the building and clear of its bubbles and coin.
    void PlaceMissionMarker();
    void ShowCoinPopup();
    void RemoveMissionPopup();
    bool StartProductionEffect();
    void StartWorkingShape();
    /// Whatever it has borrowed would otherwise be destroyed with its node.
    void ReturnPooledChildren();
    static void ReturnEffect(engine::Handle<EffectFactoryItem>& effect);
    void RefreshStateIcon();

    Cell3 _isoPosition;
    Cell3 _isoSize;
    std::uint32_t _runtimeId = 0;
    std::uint32_t _objectId = 0;
    LibraryItemPtr _libraryItem;
    Rectangle _boundingRect;

    GameFieldObjectGrowDataPtr _growData;
    GameFieldObjectBuildingDataPtr _buildingData;
    GameFieldObjectRoadDataPtr _roadData;
    std::unique_ptr<GameFieldObjectConnectable> _connectable;
    std::unique_ptr<GameFieldObjectModifiersData> _modifiersData;
    std::unique_ptr<GameFieldObjectFriendData> _visitedFriendData;
    std::unique_ptr<GameFieldObjectAdditionalBonusData> _additionalBonusData;
    bool _safeBonusGenerated = false;

    FSpritePtr _content;
    GameFieldGroundSpritePtr _groundSprite;
    std::unique_ptr<ConstructionController> _constructionController;
    int _displayMode = DISPLAY_MODE_NONE;
    double _hideProgress = 0;
    bool _inHand = false;
    bool _highlighted = false;

    std::string _pictureUrl;
    /// Whichever of the two below is shown.
    AssetPtr _asset;
    AssetPtr _assetStatic;
    AssetTemplatePtr _assetAnimated;
    int _assetState = ASSET_NOT_LOADING;
    bool _animationEnabled = true;
    std::optional<Point> _customAssetOffset;
    std::optional<Point> _bitmapOffset;
    BitmapPtr _bitmap;
    engine::Handle<VisualFieldObject> _visualObject;
    std::string _outlineKey;

    std::shared_ptr<StatePopUp> _statePopUp;
    engine::Handle<engine::Node> _missionPopUp;
    engine::Handle<EffectFactoryItem> _coinCollectPopup;
    engine::Handle<EffectFactoryItem> _inHandArrows;
    engine::Handle<EffectFactoryItem> _productionEffect;
    engine::Handle<engine::Animator> _floatingOnWaterAnimator;
    bool _showingAnimation = false;
    bool _popWhenLoaded = false;
};

} // namespace brumvale
