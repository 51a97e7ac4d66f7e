/*
 * Lets the player pick a gift for one friend from two tabbed lists and sends it through the game
 * controller. ShowSendGiftsWindow fills the window before opening it, and a card's button brings
 * its item to HandlerSend, which sends it as free or paid according to the selected tab.
 * HandlerTabClick keeps tabs, lists and warning in step, on clicks as well as when the window is
 * filled. The _sent flag carries the outcome to afterWindowHidden, which emits Abandoned when
 * nothing was sent.
 */
#include "friends/windows/send_gifts_window.h"

#include "content/catalogue/library.h"
#include "content/player/player.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "friends/windows/send_gifts_window_item.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/templates_list.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/window_tab.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr int kCardsShown = 4;
/// Stands in for a tab's title until the texts are there.
constexpr const char* kTitleUntilLoaded = "-";

} // namespace

void UserInterface::ShowSendGiftsWindow(const PlayerPtr& player, bool child) {
    auto& window = SingleWindow<SendGiftsWindow>();
    window.Initialize(player);
    Windows().Open(window, child);
}

void SendGiftsWindow::Build() {
    using namespace kit;
    constexpr float kCardWidth = SendGiftsWindowItem::kWidth;
    // Room for exactly kCardsShown cards, the gaps between them and a margin at both ends. Four
    // cards of 236 take 944, plus three gaps and two margins.
    const float listWidth = kCardsShown * kCardWidth + (kCardsShown - 1) * skin::kGap + 2 * skin::kListMargin;
    const Element free = ScrollRow(listWidth).Named("FreeGifts");
    const Element paid = ScrollRow(listWidth).Named("PaidGifts");
    const Element tabFree = Tab({}, kTitleUntilLoaded).Named("FreeTab").Into(_tabFree).Into(_tabFreeTitle);
    const Element tabPaid = Tab({}, kTitleUntilLoaded).Named("PaidTab").Into(_tabPaid).Into(_tabPaidTitle);
    _tabFree->Click.Add({this, &SendGiftsWindow::HandlerTabClick});
    _tabPaid->Click.Add({this, &SendGiftsWindow::HandlerTabClick});
    const Element warning = Element::Create("Warning").Hidden();
    _sendGiftWarning = warning.node().Add<SendGiftWarning>();
    _sendGiftWarning->Build();
    Mount(TabbedDialog({}, Row(tabFree, tabPaid), Layers(free, paid, warning)));
    _containerFree = free.node();
    _containerPaid = paid.node();
    _freeRows.Attach(node(), free.Get<engine::ScrollView>().content());
    _paidRows.Attach(node(), paid.Get<engine::ScrollView>().content());
}

void SendGiftsWindow::Initialize(const PlayerPtr& player) {
    _sendGiftWarning->node().SetActive(false);
    _sendGiftWarning->Callback = {this, [this] { HandlerTabClick(*_tabPaid); }};
    SetTitle(VantrelTexts::TXT_SEND_GIFT_TITLE);
    _tabFreeTitle->SetText(VantrelTexts::TXT_SEND_GIFT_TAB_FREE);
    _tabPaidTitle->SetText(VantrelTexts::TXT_SEND_GIFT_TAB_PAID);
    _player = player;
    _sent = false;
    Fill(_freeRows, Library::instance().gifts(), false);
    Fill(_paidRows, Library::instance().giftsPaid(), true);
    // Comes last because HandlerTabClick reads _player to decide on the warning. If the friend
    // can't be sent a free gift now, the window starts on the paid tab.
    HandlerTabClick(player->canSendGift() ? *_tabFree : *_tabPaid);
}

void SendGiftsWindow::Fill(RowPool<SendGiftsWindowItem>& rows, const LibraryItemList& gifts, bool paid) {
    rows.Clear();
    for (const LibraryItemPtr& item : gifts) {
        // Items without shop data get no card, so the list may show fewer gifts than the catalogue
        // returns.
        if (item->shopData) {
            SendGiftsWindowItem& row = rows.Append("Gift");
            row.SetData(item, paid);
            row.Callback = {this, &SendGiftsWindow::HandlerSend};
        }
    }
}

void SendGiftsWindow::HandlerTabClick(WindowTab& tab) {
    _sendGiftWarning->node().SetActive(false);
    const bool free = &tab == _tabFree.get();
    _containerFree->SetActive(free);
    _containerPaid->SetActive(!free);
    _tabFree->SetSelected(free);
    _tabPaid->SetSelected(!free);
    // The free list stays active beneath the warning. _player is tested because it is null until
    // Initialize has run.
    if (free && _player && !_player->canSendGift()) {
        _sendGiftWarning->node().SetActive(true);
        _sendGiftWarning->OnShow();
    }
}

void SendGiftsWindow::HandlerSend(const LibraryItemPtr& item) {
    GameController& game = GameController::Current();
    if (_tabPaid->Selected()) {
        // A refused paid gift leaves the window open and _sent false, so the player can choose
        // another or give up.
        if (!game.sendGiftPaid(_player, item)) {
            AudioManager::PlayWrongAction();
            return;
        }
    } else {
        game.sendGiftFree(_player, item);
    }
    // Set before closing, because afterWindowHidden reads it and would otherwise emit Abandoned
    // for a gift that was sent.
    _sent = true;
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
}

void SendGiftsWindow::afterWindowHidden() {
    if (!_sent) {
        Abandoned.Emit();
    }
}

} // namespace brumvale
