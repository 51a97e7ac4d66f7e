#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

namespace engine {
class Animator;
}

/// One level of a building: its name, and its picture on land or water.
class UpgradeWindowItem : public engine::Component {
public:
    void Build(const char* frame);
    /// Takes a LibraryItem::fieldBackFrame.
    void SetBack(int frame);
    void SetSprite(const LibraryItemPtr& item);
    void SetText(std::string text);
    void SetDescription(std::string text);

private:
    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _desctiption;
    engine::Handle<engine::Node> _waterBack;
    engine::Handle<engine::Node> _grassBack;
    engine::Handle<ShopAssetIcon> _itemImage;
};

/// Offers the next level of a building: both levels side by side, what the upgrade brings, and its price.
class UpgradeWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const GameFieldObjectPtr& gameFieldObject);
    void SetGameFieldObject(const GameFieldObjectPtr& building);
    /// What upgrading any level of the item's chain is good for; may be empty.
    static std::string GetDescription(const LibraryItem& libraryItem);

    void OnUpgradeClick();
    /// The next level is not within the player's reach yet.
    void OnLockedUpgradeClick();
    void afterWindowShown() override;

private:
    static void FillItem(UpgradeWindowItem& card, const LibraryItemPtr& libraryItem);

    engine::Handle<UpgradeWindowItem> _itemSource;
    engine::Handle<UpgradeWindowItem> _itemTarget;
    engine::Handle<engine::Label> _reqLevel;
    engine::Handle<engine::Label> _reqLevelCaption;
    engine::Handle<engine::Label> _description;
    engine::Handle<engine::Node> _speech;
    engine::Handle<ButtonWithPriceSprite> _buttonUpgrade;
    engine::Handle<engine::Animator> _npcAnimator;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    LibraryItemPtr _nextLibraryItem;
};

} // namespace brumvale
