#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"

#include <set>

namespace brumvale {

class AssetIcon;

/// One friend who may be asked: avatar and name, tinted while picked and faded while no more can be picked.
class FriendSelectorWindowItem : public engine::Component {
public:
    void Build();

    const PlayerPtr& player() const { return _player; }
    void SetPlayer(const PlayerPtr& player);
    bool isSelected() const { return _selected; }
    void SetSelected(bool selected);
    bool isActive() const { return _isActive; }
    void SetActive(bool active);
    const std::string& displayNameLowerCase() const { return _displayNameLowerCase; }

    engine::Signal<FriendSelectorWindowItem&> Click;

private:
    void OnClick() { Click.Emit(*this); }

    engine::Handle<AssetIcon> _avatar;
    engine::Handle<engine::Label> _textName;
    engine::Handle<engine::Node> _tick;
    engine::Handle<engine::Node> _backImage;
    PlayerPtr _player;
    std::string _displayNameLowerCase;
    bool _selected = false;
    bool _isActive = true;
};

/// Lets the player pick, in the game, the friends to ask for an item: those who may be asked today, found by
/// name, up to a number at once. OK asks each one picked.
class FriendSelectorWindow : public WindowWithCloseButton {
public:
    using Chosen = engine::Delegate<const std::vector<std::string>&>;

    void Build() override;
    void Init(const LibraryItemPtr& target, int callsLeft, Chosen callbackOk);

    void beforeWindowShown() override;
    void beforeWindowHidden() override;
    void afterWindowHidden() override;
    void onFaderClick() override { OnCloseClick(); }
    bool CanClose() const override { return true; }

    void HandlerItemClick(FriendSelectorWindowItem& row);
    void OnSearchInputTextChanged(const std::string& text);
    void OnButtonOkClick();

    const std::vector<FriendSelectorWindowItem*>& friendItems() const { return _friendItems; }

private:
    void RefreshInfo();
    void SetAllActive(bool active);

    engine::Handle<engine::TextField> _inputField;
    engine::Handle<engine::Label> _textInfo;
    engine::Handle<ButtonWithText> _buttonOk;
    RowPool<FriendSelectorWindowItem> _itemsCache;
    engine::Handle<PlayerList> _rowsMadeFor;
    std::vector<FriendSelectorWindowItem*> _friendItems;
    std::set<FriendSelectorWindowItem*> _filteredItems;
    std::vector<FriendSelectorWindowItem*> _selectedItems;
    LibraryItemPtr _target;
    int _callsLeft = 0;
    std::string _callsLeftText;
    Chosen _callbackOk;
};

} // namespace brumvale
