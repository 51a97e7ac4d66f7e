/*
 * Lays out one cargo card and keeps its picture, name, count and tick in step with what its owner
 * sets. Build must run first, since the setters write straight into the widgets it creates.
 */
#include "windows/trips/trips_popup_trip_item.h"

#include "content/catalogue/library_item.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {

void TripsPopupTripItem::Build() {
    using namespace kit;
    constexpr float kIconSize = 76.0f;
    const Element count =
        Row(Pill(Number().Into(_countText)), Icon("icons/check", 36).Named("Tick").Into(_cbOk)).Gap(2);
    MountRow(node(), Card(CardTitle().Into(_titleText), ItemIcon({}, kIconSize).Into(_assetIcon), count)
                         .AlignItems(Align::Center)
                         .Width(kCargoCardWidth)
                         .OnClick({this, &TripsPopupTripItem::OnClick}));
}

void TripsPopupTripItem::SetLibraryItem(const LibraryItemPtr& item) {
    _libraryItem = item;
    _assetIcon->Load(item);
    // A null item empties the name.
    SetTitleText(item ? item->title : std::string());
}

void TripsPopupTripItem::SetCount(int have, int required) {
    _have = have;
    _required = required;
    TextColorSetter::SetRequiredCount(*_countText, have, required);
    // The tick goes by the counts stored just above: 3 of 3 shows it, 2 of 3 hides it.
    _cbOk->SetActive(Enough());
}

void TripsPopupTripItem::SetTitleText(std::string text) {
    _titleText->SetText(std::move(text));
}

void TripsPopupTripItem::SetCountText(std::string text) {
    _countText->SetText(std::move(text));
}

void TripsPopupTripItem::OnClick() {
    // A tap does nothing until a handler is set.
    if (Click) {
        Click(*this);
    }
}

} // namespace brumvale
