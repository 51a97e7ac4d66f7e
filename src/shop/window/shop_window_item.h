#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <string>

namespace brumvale {

class InventoryItem;
class ItemStage;

/// The card of one catalogue item: its picture, its price or what locks it, and how many the player has. Make
/// one with TemplatesList::Instantiate; it can be bound to one item after another.
class ShopWindowItem : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{178.0f, 300.0f};
    /// Of the icons of its price.
    static constexpr float kPriceIconSize = 36.0f;

    engine::Signal<ShopWindowItem&> Click;

    void Build();
    /// It can be clicked only if the item has a price.
    void Initialize(const LibraryItemPtr& libraryItem);
    /// Nothing for an entry that the catalogue lacks.
    void Initialize(const InventoryItem& inventoryItem);
    void Refresh();
    void RefreshNewMark();
    void InitializeIcon();
    void InitializePrice();

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    /// The player has chosen it, so it is new no longer.
    void OnSelect();
    void OnClick() { Click.Emit(*this); }

    const LibraryItemPtr& GetLibraryItem() const { return _libraryItem; }
    /// Owned of this level and the later ones.
    virtual int Quantity() const;
    virtual int Limit() const;
    bool LimitReached() const { return Limit() >= 1 && Quantity() >= Limit(); }

    void SetTitle(std::string title);
    /// Null hides the plate.
    void SetObjectBackground(engine::SpritePtr sprite);
    void SetConditionBlockEnabled(bool enabled);
    void SetConditionText(std::string text);
    void SetLimitBlockEnabled(bool enabled);
    void SetLimitText(std::string text);
    void SetInventoryBlockEnabled(bool enabled);
    void SetInventoryText(std::string text);
    void SetContainsBlockEnabled(bool enabled);
    void SetContainsIcon(engine::SpritePtr sprite);
    void SetContainsText(std::string text);
    void SetPriceBlockEnabled(bool enabled);
    void SetActionBlockEnabled(bool enabled);
    void SetActionText(std::string text);

private:
    kit::Element BuildStage();
    kit::Element BuildFooter();
    void Bind(const LibraryItemPtr& item, bool clickable);
    void ShowFrame();

    engine::Handle<engine::Button> _button;
    engine::Handle<ItemStage> _stage;
    engine::Handle<engine::Label> _titleText;
    engine::Handle<engine::Node> _conditionBlock;
    engine::Handle<engine::Label> _conditionText;
    engine::Handle<engine::Node> _limitBlock;
    engine::Handle<engine::Label> _limitText;
    engine::Handle<engine::Node> _inventoryBlock;
    engine::Handle<engine::Label> _inventoryText;
    engine::Handle<engine::Node> _containsBlock;
    engine::Handle<engine::Image> _containsIcon;
    engine::Handle<engine::Label> _containsText;
    engine::Handle<PriceSprite> _priceSprite;
    engine::Handle<engine::Node> _actionBlock;
    engine::Handle<engine::Label> _actionText;
    engine::Handle<NewMark> _textNew;
    engine::Handle<NewMark> _newMark;

    LibraryItemPtr _libraryItem;
    bool _isBooster = false;
    bool _selected = false;
};

/// A free place of the second warehouse.
class ShopWindowItemEmpty : public engine::Component {
public:
    void Build();
    void OnCreate() override;

private:
    engine::Handle<engine::Label> _emptyText;
};

/// The tile that leads to more places.
class ShopWindowItemBuySlot : public engine::Component {
public:
    engine::Signal<> Click;

    void Build();
    void OnClick() { Click.Emit(); }
};

} // namespace brumvale
