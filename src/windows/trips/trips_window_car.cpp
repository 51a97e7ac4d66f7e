#include "windows/trips/trips_window_car.h"

#include "content/catalogue/library_item.h"
#include "content/icons/asset_icon.h"
#include "engine/widgets/image.h"
#include "ui/kit/kit.h"

namespace brumvale {

kit::Element TripsWindowCar::Create(float size) {
    using namespace kit;
    // A long name takes two lines rather than a smaller size than its neighbours'.
    skin::Font titleFont = skin::Plain(21);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = 1.1f;
    // A vehicle's picture is drawn lower than its box, onto the row's baseline: the name keeps below it.
    const float lowered = -AssetIcon::OFFSET_VEHICLE.y;
    const Element car = Column(ItemIcon({}, size).Named("Picture"), Text({}, titleFont).Named("Title"))
                            .Gap(lowered)
                            .AlignItems(Align::Center)
                            .Width(size + 40);
    auto& logic = car.node().Add<TripsWindowCar>();
    logic._assetIcon = *car.node().Find("Picture")->Get<AssetIcon>();
    logic._titleText = *car.node().Find("Title")->Get<engine::Label>();
    return car;
}

void TripsWindowCar::SetLibraryItem(const LibraryItemPtr& item) {
    _libraryItem = item;
    _titleText->SetText(item ? item->title : std::string());
    _assetIcon->Load(item, {this, &TripsWindowCar::ApplyOffsets});
}

void TripsWindowCar::ApplyOffsets() {
    const IconsOffsets::Offset* entry =
        _libraryItem ? TripsCarsIconsOffsets::Instance().GetOffsetForId(_libraryItem->id) : nullptr;
    _assetIcon->SetOffset(entry ? entry->offset : engine::Vec2(0.0f));
    _assetIcon->SetScale(entry ? entry->scale : engine::Vec2(1.0f));
    SetEnabled(_enabled);
}

void TripsWindowCar::SetEnabled(bool enabled) {
    constexpr engine::Color kDisabled{0.0f, 0.0f, 0.0f, 0.5f};
    // Again once the picture is in, which takes its own colour.
    _enabled = enabled;
    if (auto* image = _assetIcon->node().GetBelow<engine::Image>()) {
        image->SetColor(enabled ? engine::Color{} : kDisabled);
    }
}

} // namespace brumvale
