/*
 * Shows one page of entries in either of two forms, chosen once in Initialize. The grid keeps a
 * row for each entry, while the collection list keeps just enough cards to cover the view and
 * gives them new data and places as it scrolls. Both forms use the same scroll view handle, and
 * ScrollToItem serves both. Initialize has to come first, because the other methods rely on the
 * handles it fills.
 */
#include "windows/inventory/inventory_window_pane.h"

#include "content/catalogue/library_item.h"
#include "content/player/inventory_item.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/layout.h"
#include "missions/help/tutorial_arrow.h"
#include "ui/kit/kit.h"
#include "ui/widgets/custom_layout_group.h"
#include "windows/common/help_arrow.h"
#include "windows/inventory/collection_widget.h"

#include <cmath>

namespace brumvale {
namespace {

constexpr engine::Vec2 kPaneSize{946.0f, 424.0f};
constexpr int kColumns = 7;
/// Besides those that fill the view: one above it, and one that is partly in it.
constexpr int kSpareWidgets = 2;

} // namespace

void InventoryWindowPane::Initialize(engine::Delegate<InventoryWindowItem&> itemClickCallback,
                                     bool isCollections) {
    using namespace kit;
    _itemClickCallback = std::move(itemClickCallback);
    _isCollections = isCollections;
    const Element pane = Element(node()).With<engine::Stack>(Align::Center, Align::Center);
    if (isCollections) {
        pane.Add(
            BareScroller(engine::ScrollDirection::Vertical, kPaneSize.x, kPaneSize.y).Into(_listScrollRect));
        _layoutGroup = _listScrollRect->content().Add<CustomLayoutGroup>(CollectionWidget::kSize, false);
        _listScrollRect->Scrolled.Add({this, &InventoryWindowPane::OnScrollChanged});
    } else {
        pane.Frame(skin::kWell)
            .Add(ScrollGrid(kColumns, kPaneSize.x, kPaneSize.y).Gap(10).Pad(12).Into(_listScrollRect),
                 Text({}, skin::Plain(27, skin::kFaintInk)).Into(_emptyText));
        _rows.Attach(node(), _listScrollRect->content());
    }
}

void InventoryWindowPane::AddItem(InventoryItem& entry) {
    if (_isCollections) {
        return;
    }
    InventoryWindowItem& row = _rows.Append(entry.libraryItemId);
    row.SetData(entry);
    row.Callback = _itemClickCallback;
    // Clear shows the empty text again, so the two calls together keep it visible only while the
    // grid has no rows.
    _emptyText->node().SetActive(false);
}

void InventoryWindowPane::Clear() {
    if (!_isCollections) {
        _rows.Clear();
        _emptyText->SetText(VantrelTexts::TXT_INVENTORY_EMPTY);
        _emptyText->node().SetActive(true);
    }
}

// Lays the list out again on each call; for a whole set, SetItems does that once.
void InventoryWindowPane::AddItem(const LibraryItemPtr& collection) {
    _libItems.push_back(collection);
    Refresh();
}

void InventoryWindowPane::SetItems(LibraryItemList collections) {
    _libItems = std::move(collections);
    Refresh();
}

void InventoryWindowPane::Refresh() {
    if (_isCollections) {
        _layoutGroup->SetElementsCount(static_cast<int>(_libItems.size()));
        // Without this reset, OnScrollChanged would return early at an unchanged position and the
        // cards would go on showing the old data.
        _minIndexPrev.reset();
        OnScrollChanged();
    }
}

void InventoryWindowPane::OnScrollChanged() {
    const float height = _layoutGroup->ElementSize().y;
    // Starts one row above the view. With rows 200 high and a position of 450, row 2 is the
    // topmost in view and first is 1. At the top, first is -1, and positions below zero give the
    // same result.
    const int first = std::max(0, static_cast<int>(std::floor(_listScrollRect->position() / height))) - 1;
    // An empty optional equals no number, so after a reset this test never ends the update.
    if (first == _minIndexPrev) {
        return;
    }
    TutorialArrow& arrow = HelpArrow();
    // The arrow points at a card that may be about to show another collection, so it has to go
    // before the cards are reused.
    if (arrow.Visible() && arrow.TargetType() == TargetTypeEnum::INVENTORY_ITEM) {
        arrow.Kill();
    }
    // Turns the order of the cards by as many rows as the list has moved, for example by 2 when
    // first goes from 1 to 3, and by 0 when there is no earlier index.
    _layoutGroup->RotateChildren(first - _minIndexPrev.value_or(first));
    _minIndexPrev = first;

    engine::Node& list = _listScrollRect->content();
    const int visible = static_cast<int>(std::ceil(_listScrollRect->ViewLength() / height));
    // A view of 424 over rows 200 high gives 3 visible and so 5 cards. Cards are only added here;
    // surplus ones stay and are filled or switched off below.
    while (list.childCount() < visible + kSpareWidgets) {
        TemplatesList::Instantiate<CollectionWidget>(list);
    }
    for (int place = 0; place < list.childCount(); ++place) {
        engine::Node& card = list.Child(place);
        const int index = first + place;
        // Both ends can run past the list: index -1 at the top, and indices from the size upwards
        // at the bottom. Those cards are switched off.
        const bool listed = index >= 0 && index < std::ssize(_libItems);
        card.SetActive(listed);
        if (listed) {
            engine::Widget::Of(card).Pin(engine::anchor::kTop, {0.0f, -height * static_cast<float>(index)});
            card.Get<CollectionWidget>()->SetData(_libItems[index]);
        }
    }
}

engine::Node* InventoryWindowPane::ScrollToItem(const LibraryItem& item) {
    if (_isCollections) {
        return ScrollToCollection(item);
    }
    for (const InventoryWindowItem* row : _rows.Rows()) {
        const InventoryItem* entry = row->GetInventoryItem();
        if (entry && entry->libraryItemId == item.id) {
            _listScrollRect->Reveal(engine::Widget::Of(row->node()));
            return &row->node();
        }
    }
    return nullptr;
}

engine::Node* InventoryWindowPane::ScrollToCollection(const LibraryItem& item) {
    // Compares addresses, not ids, so the item must be the very object that the list holds.
    const auto found = std::ranges::find(_libItems, &item, &LibraryItemPtr::get);
    const int index = found == _libItems.end() ? -1 : static_cast<int>(found - _libItems.begin());
    engine::LogInfo("Scroll to item: {}, idx: {}", item.id, index);
    _listScrollRect->SetPosition(_layoutGroup->ElementSize().y * static_cast<float>(index));
    engine::LogInfo("Scroll to item: {}, idx: {}, position {}", item.id, index, _listScrollRect->position());
    // Brings the cards up to date before the search below. If the scroll view has already reported
    // the move, this returns early.
    OnScrollChanged();
    for (engine::Node* card : _listScrollRect->content().children()) {
        // A card that is switched off keeps the collection it showed last, so its id alone would
        // not prove a match.
        if (card->activeSelf() && card->Get<CollectionWidget>()->CollectionId() == item.id) {
            return card;
        }
    }
    return nullptr;
}

engine::ScrollView& InventoryWindowPane::ListScrollRect() const {
    return *_listScrollRect;
}

} // namespace brumvale
