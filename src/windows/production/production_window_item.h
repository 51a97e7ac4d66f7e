#pragma once

#include "content/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "ui/fwd.h"

#include <string_view>

namespace brumvale {

class ShopWindowInfoIcon;

/// One recipe of the production window: what it takes, what it makes and how long that takes. A locked one
/// offers the building's upgrade instead of the production.
class ProductionWindowItem : public engine::Component {
public:
    void Build();
    void SetData(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe, bool itemEnabled);
    /// Shows how much of each ingredient the player has now.
    void Refresh();
    bool HasProduct(std::string_view itemId) const;
    void ShowHelpArrow(MissionRequirement* requirement, bool obligatory, engine::ScrollView& scrollRect);

    void handlerProduceClick();
    void handlerUpgradeClick();

private:
    void ShowIngredients();

    engine::Handle<ShopWindowInfoIcon> _result;
    engine::Handle<ShopWindowInfoIcon> _source1;
    engine::Handle<ShopWindowInfoIcon> _source2;
    engine::Handle<engine::Node> _plus;
    engine::Handle<engine::Label> _productTitle;
    engine::Handle<engine::Label> _timer;
    engine::Handle<engine::Node> _backgroundImage;
    engine::Handle<ButtonWithText> _produceButton;
    engine::Handle<ButtonWithText> _upgradeButton;
    engine::Handle<engine::Node> _upgradeGroup;
    engine::Handle<engine::Label> _upgradeText;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    RecipeVOPtr _recipe;
    /// The recipe's only ingredient is a container, which is filled with any goods.
    bool _packs = false;
};

} // namespace brumvale
