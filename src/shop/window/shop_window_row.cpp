/*
 * Fills the shop's horizontal row with cards taken from pools. A catalogue tab keeps a sorted list
 * in _tabItems and only enough cards for the view and its spares; as the row scrolls,
 * OnScrollChanged rotates those cards and binds them to the items now in view. The warehouse
 * leaves that list unused and gets one element per place. An empty _firstIndex means that the row
 * must be bound from scratch, and the pools have to exist before any card is asked for.
 */
#include "content/catalogue/library.h"
#include "content/player/player_self.h"
#include "gameplay/controller/game_controller.h"
#include "server/social/social_manager.h"
#include "shop/window/shop_listing.h"
#include "shop/window/shop_window.h"
#include "shop/window/shop_window_tab.h"
#include "ui/facade/templates_list.h"
#include "ui/kit/kit.h"
#include "ui/widgets/custom_layout_group.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

constexpr float kCardGap = 6.0f;
// The step from one card to the next: 178 + 6 = 184 wide. Positions and indices in the row are all
// worked out from it.
constexpr engine::Vec2 kElementSize{ShopWindowItem::kSize.x + kCardGap, ShopWindowItem::kSize.y};
/// Whole cards only: one cut at the edge would show half of its title, which reads as a text cut short. The
/// scroll bar shows that the row goes on.
constexpr int kCardsInView = 5;
// Five steps of 184 make 920; the gap after the last card is taken off, which leaves 914, and the
// margin is added on both sides.
constexpr float kListWidth = kElementSize.x * kCardsInView - kCardGap + 2.0f * skin::kListMargin;
/// Besides those that fill the view: one that leaves it and one that enters.
constexpr int kSpareCards = 2;

// The lambda captures a reference parameter by reference, which binds it to the node itself. It
// therefore stays valid after this function returns, for as long as the container lives.
template <class T>
void CreatePool(std::optional<Cache<T>>& pool, engine::Node& container) {
    pool.emplace([&container]() -> T& { return TemplatesList::Instantiate<T>(container); }, &container);
}

} // namespace

kit::Element ShopWindow::BuildList() {
    const kit::Element list = kit::BareScroller(engine::ScrollDirection::Horizontal, kListWidth).Into(_list);
    _layoutGroup = _list->content().Add<CustomLayoutGroup>(kElementSize, true);
    _list->Scrolled.Add({this, &ShopWindow::OnScrollChanged});
    return list;
}

void ShopWindow::CreatePools() {
    engine::Node& container = CreateCacheContainer(node());
    CreatePool(_cards, container);
    CreatePool(_emptySlots, container);
    CreatePool(_buySlots, container);
    CreatePool(_infoIcons, container);
    // Handlers are attached when a card is made and not when it is taken from the cache, so a card
    // used many times still reports a click once. The count tells MakeAhead when to stop.
    _cards->NewItemCreated.Add({this, [this](ShopWindowItem& card) {
                                    card.Click.Add({this, &ShopWindow::ShopItemOnClick});
                                    ++_cardsMade;
                                }});
    _buySlots->NewItemCreated.Add({this, [this](ShopWindowItemBuySlot& slot) {
                                       slot.Click.Add({this, &ShopWindow::BuySlotOnClick});
                                   }});
}

// Makes no cards: it only sets the list and the length of the row. OnScrollChanged binds the cards
// afterwards.
void ShopWindow::AddItemsForTab(const std::string& tabName) {
    const GameController& game = GameController::Current();
    _tabItems = GetItemsFromLibrary(tabName, game);
    LibraryItemsComparer(tabName, SocialManager::instance().SocialFixedUnixTime(), game).Sort(_tabItems);
    _layoutGroup->SetElementsCount(static_cast<int>(_tabItems.size()));
}

void ShopWindow::AddWarehouseItems() {
    const GameController& game = GameController::Current();
    int placed = 0;
    for (const InventoryItem* entry : GetWarehouseItems(game)) {
        ShopWindowItem& card = _cards->GetFromCache();
        card.Initialize(*entry);
        // A card from the cache may still look selected from its last use.
        card.SetSelected(false);
        PutInRow(card.node(), placed++);
    }
    // With 3 entries and a capacity of 5, cards take places 0 to 2, free places 3 and 4, and the
    // buying tile 5, so the count is 6. If the entries already reach the capacity, no free place
    // is added.
    while (placed < game.playerSelf().warehouse2CapacityWithMultiplier()) {
        PutInRow(_emptySlots->GetFromCache().node(), placed++);
    }
    PutInRow(_buySlots->GetFromCache().node(), placed++);
    _layoutGroup->SetElementsCount(placed);
}

void ShopWindow::PutInRow(engine::Node& element, int index) {
    if (element.parent() != &_list->content()) {
        element.SetParent(&_list->content());
    }
    engine::Widget::Of(element).Pin(engine::anchor::kLeft,
                                    {kElementSize.x * static_cast<float>(index), 0.0f});
    element.SetActive(true);
}

void ShopWindow::OnScrollChanged() {
    if (_tabItems.empty()) {
        return;
    }
    // At position 400 the first index is floor(400 / 184) = 2. A position below zero counts as the
    // start of the list.
    const int first = std::max(0, static_cast<int>(std::floor(_list->position() / kElementSize.x)));
    const float width = _list->ViewLength();
    if (first == _firstIndex && width == _viewportWidth) {
        return;
    }
    const bool bindAll = !_firstIndex;
    // The child at place p shows item first + p, so the children must shift by as many steps as
    // the first index did. Cards that stay in view can then keep their item.
    _layoutGroup->RotateChildren(first - _firstIndex.value_or(first));
    _firstIndex = first;
    _viewportWidth = width;

    // A row filled anew makes at once only the cards that show: the spares, out of view or past the end of
    // the list, follow over the next frames, which keeps the frame that opens the shop short.
    engine::Node& row = _list->content();
    // Near the end fewer cards are needed: with 20 items and a first index of 17, only 3.
    const int shown = std::clamp(static_cast<int>(std::ssize(_tabItems)) - first, 0, VisibleCards());
    if (bindAll && !_spareCards.running()) {
        _spareCards = StartTask(MakeSpareCards());
    }
    // A scroll that comes before the spares are done makes the rest at once, and the task then
    // finds nothing left to make.
    const int cards = bindAll && _spareCards.running() ? shown : CardsInRow(_viewportWidth);
    while (row.childCount() < cards) {
        _cards->GetFromCache().node().SetParent(&row);
    }
    for (int place = 0; place < row.childCount(); ++place) {
        BindPlace(place, bindAll);
    }
    // Cards change items as the row moves, so the selected one is looked up again.
    _selectedItem = CardOf(_selectedLibraryItem);
}

int ShopWindow::VisibleCards() const {
    return static_cast<int>(std::ceil(_viewportWidth / kElementSize.x));
}

int ShopWindow::CardsInRow(float viewLength) {
    return static_cast<int>(std::ceil(viewLength / kElementSize.x)) + kSpareCards;
}

// Does one small step per call, first the setup and then a single card, and returns false once
// there are enough cards for the view and the spares.
bool ShopWindow::MakeAhead() {
    if (!_cards) {
        Initialize();
        return true;
    }
    if (_cardsMade >= CardsInRow(_list->ViewLength())) {
        return false;
    }
    _cards->MakeAhead();
    return true;
}

// Needs _firstIndex to be set. A place past the end of the list keeps its card as a hidden child,
// ready for a scroll back.
void ShopWindow::BindPlace(int place, bool bindAll) {
    ShopWindowItem& card = *_list->content().Child(place).Get<ShopWindowItem>();
    const int index = *_firstIndex + place;
    if (index >= std::ssize(_tabItems)) {
        card.node().SetActive(false);
        return;
    }
    const LibraryItemPtr& item = _tabItems[index];
    // A hidden card is bound again even to the same item, because RefreshItems passes over hidden
    // cards and its content may be out of date.
    if (bindAll || !card.node().activeSelf() || card.GetLibraryItem() != item) {
        card.Initialize(item);
    }
    card.SetSelected(item == _selectedLibraryItem);
    PutInRow(card.node(), index);
}

// Adds one card per frame. The loop tests everything again after each wait, since the tab, the
// first index or the width may have changed meanwhile.
engine::Task ShopWindow::MakeSpareCards() {
    co_await engine::NextFrame();
    engine::Node& row = _list->content();
    // A tab without a list, or a scroll that has made them all, leaves nothing to do.
    while (!_tabItems.empty() && _firstIndex && row.childCount() < CardsInRow(_viewportWidth)) {
        _cards->GetFromCache().node().SetParent(&row);
        BindPlace(row.childCount() - 1, true);
        _selectedItem = CardOf(_selectedLibraryItem);
        co_await engine::NextFrame();
    }
}

float ShopWindow::PositionOf(const LibraryItemPtr& item) const {
    // The warehouse has no list, but a card for each of its items.
    if (const ShopWindowItem* stored = _tabItems.empty() ? CardOf(item) : nullptr) {
        return kElementSize.x * static_cast<float>(stored->node().SiblingIndex());
    }
    const auto found = std::ranges::find(_tabItems, item);
    // An item that is not in the list gives 0, the start of the row.
    return found == _tabItems.end() ? 0.0f : kElementSize.x * static_cast<float>(found - _tabItems.begin());
}

void ShopWindow::ScrollToItem(const LibraryItemPtr& item) {
    const auto found = std::ranges::find(_tabItems, item);
    const int index = found == _tabItems.end() ? -1 : static_cast<int>(found - _tabItems.begin());
    engine::LogInfo("Scroll to item: {}, idx: {}", item->id, index);
    _list->SetPosition(PositionOf(item));
    engine::LogInfo("Scroll to item: {}, idx: {}, position {}", item->id, index, _list->position());
    // Called directly so that the cards are right on return. If the scroller has already reported
    // the move, the unchanged index and width end the call early.
    OnScrollChanged();
}

ShopWindowItem* ShopWindow::CardOf(const LibraryItemPtr& item) const {
    for (ShopWindowItem* card : _cards->ActiveItems()) {
        // Hidden cards still hold the item they were last bound to, so they must not count as a
        // match. A null item matches nothing.
        if (item && card->node().activeSelf() && card->GetLibraryItem() == item) {
            return card;
        }
    }
    return nullptr;
}

void ShopWindow::RefreshItems() {
    if (!_selectedTab) {
        return;
    }
    // The warehouse may have gained or lost entries, and items of a replaced catalogue are no
    // longer the current ones, so both cases build the tab again. Otherwise the visible cards are
    // refreshed in place.
    if (_selectedTab->Type == TabWarehouse || _catalogue.get() != &Library::instance()) {
        SetSelectedTab(_selectedTab.get());
        return;
    }
    for (ShopWindowItem* card : _cards->ActiveItems()) {
        if (card->node().activeSelf()) {
            card->Refresh();
        }
    }
}

} // namespace brumvale
