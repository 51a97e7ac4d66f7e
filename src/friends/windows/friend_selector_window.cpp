/*
 * Lets the player pick friends to ask for an item, up to the number of calls left. Init stores the
 * request, and showing the window then builds or resets the rows and connects their clicks. Clicks
 * toggle rows in the selection, and filling or leaving the last free place fades or restores the
 * others. The search only hides rows and leaves the selection alone. Confirming sends one request
 * for each selected row and closes the window, which drops the callback and the selection.
 */
#include "friends/windows/friend_selector_window.h"

#include "content/player/player_kind.h"
#include "content/player/player_list.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/text_field.h"
#include "foundation/util/string_utils.h"
#include "friends/windows/player_avatar.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr float kListWidth = 560.0f;
constexpr float kListHeight = 330.0f;
constexpr float kRowWidth = 520.0f;
constexpr float kAvatarSize = 60.0f;
constexpr float kFaded = 0.2f;

// Leaves out the player, virtual players and those who cannot be asked at present.
bool Askable(const PlayerPtr& player) {
    return !IsSelf(*player) && !IsVirtual(*player) && player->can_ask;
}

} // namespace

void UserInterface::ShowAskForItemFriendsWindow(
    const LibraryItemPtr& item, int callsLeft, engine::Delegate<const std::vector<std::string>&> callbackOk) {
    auto& window = SingleWindow<FriendSelectorWindow>();
    // Init must come before the window opens, because beforeWindowShown fills the info line from
    // the values stored here.
    window.Init(item, callsLeft, std::move(callbackOk));
    Windows().OpenChild(window);
}

void FriendSelectorWindowItem::Build() {
    using namespace kit;
    MountRow(node(), Strip(Disc(ItemIcon({}, kAvatarSize - 12).Into(_avatar), kAvatarSize),
                           Text({}, skin::kHeading).Named("Name").Into(_textName).Grow(),
                           Icon(skin::kTick, 36).Named("Picked").Into(_tick))
                         .Width(kRowWidth)
                         .OnClick({this, &FriendSelectorWindowItem::OnClick})
                         .Into(_backImage));
}

void FriendSelectorWindowItem::SetPlayer(const PlayerPtr& player) {
    _player = player;
    _textName->SetText(player->displayName);
    SetSelected(false);
    LoadPlayerAvatar(*_avatar, *player);
    // Kept in lower case so that a search need not convert each name again at every keystroke.
    _displayNameLowerCase = StringUtils::ToLower(player->displayName);
    _isActive = true;
}

void FriendSelectorWindowItem::SetSelected(bool selected) {
    _selected = selected;
    _tick->SetActive(selected);
    kit::Element(*_backImage).Frame(selected ? skin::kCardSelected : skin::kCard);
}

// Switching a row off also deselects it, so callers must pass over rows whose selection should
// stay. The fading does not block clicks by itself; HandlerItemClick refuses them by the count.
void FriendSelectorWindowItem::SetActive(bool active) {
    _isActive = active;
    if (!active) {
        SetSelected(false);
    }
    const float alpha = active ? 1.0f : kFaded;
    _avatar->image().SetAlpha(alpha);
    _textName->SetAlpha(alpha);
}

void FriendSelectorWindow::Build() {
    using namespace kit;
    const Element list = ScrollColumn(kListWidth, kListHeight).Named("Friends");
    Mount(Dialog({}, Column(TextInput().Named("Search").Into(_inputField), list, Caption().Into(_textInfo),
                            Button({}, Tone::Primary, {this, &FriendSelectorWindow::OnButtonOkClick})
                                .Named("OkButton")
                                .Into(_buttonOk))));
    _inputField->Changed.Add({this, &FriendSelectorWindow::OnSearchInputTextChanged});
    _itemsCache.Attach(node(), list.Get<engine::ScrollView>().content());
}

void FriendSelectorWindow::Init(const LibraryItemPtr& target, int callsLeft, Chosen callbackOk) {
    SetTitle(VantrelTexts::TXT_FRIENDS_ASK_ITEM_TITLE);
    _buttonOk->SetTitle(VantrelTexts::TXT_BTN_OK);
    _inputField->SetPlaceholder(VantrelTexts::TXT_INPUT_SEARCH);
    _callsLeftText = VantrelTexts::TXT_ASK_FOR_ITEM_CALLSLEFT;
    _target = target;
    _callsLeft = callsLeft;
    _callbackOk = std::move(callbackOk);
}

void FriendSelectorWindow::beforeWindowShown() {
    // A new game session has a new list of players, whose rows are made afresh.
    if (_rowsMadeFor.get() != &PlayerList::getInstance()) {
        _rowsMadeFor = PlayerList::getInstance();
        _itemsCache.Clear();
        // These are plain pointers to rows in the cache, so they must be dropped together with it.
        _friendItems.clear();
        for (const PlayerPtr& player : PlayerList::getInstance().players()) {
            if (Askable(player)) {
                FriendSelectorWindowItem& row = _itemsCache.Append("Friend");
                row.SetPlayer(player);
                _friendItems.push_back(&row);
            }
        }
    }
    for (FriendSelectorWindowItem* row : _friendItems) {
        // A kept row may belong to a player who can no longer be asked, so this is checked at each
        // opening.
        row->node().SetActive(row->player()->can_ask);
        // Removing first keeps the handler from being attached twice, which would make one click
        // select a row and deselect it again.
        row->Click.Remove({this, &FriendSelectorWindow::HandlerItemClick});
        row->Click.Add({this, &FriendSelectorWindow::HandlerItemClick});
        row->SetSelected(false);
        row->SetActive(true);
    }
    RefreshInfo();
}

void FriendSelectorWindow::beforeWindowHidden() {
    // Releases whatever the callback holds; the next Init supplies a new one.
    _callbackOk = {};
}

void FriendSelectorWindow::afterWindowHidden() {
    for (FriendSelectorWindowItem* row : _friendItems) {
        row->Click.Remove({this, &FriendSelectorWindow::HandlerItemClick});
    }
    // Must be empty before the next opening, whose RefreshInfo reads its size for the text and the
    // button.
    _selectedItems.clear();
    _filteredItems.clear();
}

void FriendSelectorWindow::HandlerItemClick(FriendSelectorWindowItem& row) {
    const auto picked = std::ranges::find(_selectedItems, &row);
    if (row.isSelected() && picked != _selectedItems.end()) {
        _selectedItems.erase(picked);
        row.SetSelected(false);
        // True only when the selection was full before this click. With 3 calls left, going from 3
        // picks to 2 gives 3 == 2 + 1, and the faded rows come back.
        if (_callsLeft == static_cast<int>(_selectedItems.size()) + 1) {
            SetAllActive(true);
        }
    } else if (!row.isSelected() && static_cast<int>(_selectedItems.size()) < _callsLeft &&
               picked == _selectedItems.end()) {
        _selectedItems.push_back(&row);
        row.SetSelected(true);
        // The last free place has been taken, so the rows that were not picked fade.
        if (static_cast<int>(_selectedItems.size()) == _callsLeft) {
            SetAllActive(false);
        }
    }
    RefreshInfo();
}

void FriendSelectorWindow::SetAllActive(bool active) {
    for (FriendSelectorWindowItem* row : _friendItems) {
        // Switching on touches only the faded rows. Switching off passes over the selected ones,
        // since SetActive(false) would deselect them while they are still in the selection.
        if (active ? !row->isActive() : !row->isSelected()) {
            row->SetActive(active);
        }
    }
}

void FriendSelectorWindow::OnSearchInputTextChanged(const std::string& text) {
    _filteredItems.clear();
    const std::string search = StringUtils::ToLower(text);
    if (!search.empty()) {
        for (FriendSelectorWindowItem* row : _friendItems) {
            if (row->displayNameLowerCase().find(search) != std::string::npos) {
                _filteredItems.insert(row);
            }
        }
    }
    for (FriendSelectorWindowItem* row : _friendItems) {
        // An empty result shows every row, which covers both a cleared search box and a text that
        // matches no name.
        row->node().SetActive(_filteredItems.empty() || _filteredItems.contains(row));
    }
}

void FriendSelectorWindow::OnButtonOkClick() {
    GameController& game = GameController::Current();
    // Goes through the rows in list order, not in the order of the picks. A selected row that the
    // search has hidden is still asked, and the callback runs once per friend with a single id.
    for (FriendSelectorWindowItem* row : _friendItems) {
        if (!row->isSelected()) {
            continue;
        }
        const std::string uid = row->player()->userId();
        game.onAskItem(uid, _target);
        if (_callbackOk) {
            _callbackOk({uid});
        }
    }
    // Closing comes last, because hiding the window clears the callback used above.
    OnCloseClick();
}

void FriendSelectorWindow::RefreshInfo() {
    _textInfo->SetText(FillText(_callsLeftText, _callsLeft, _selectedItems.size()));
    // With nothing selected there is nobody to ask, so the button is off.
    _buttonOk->SetInteractable(!_selectedItems.empty());
}

} // namespace brumvale
