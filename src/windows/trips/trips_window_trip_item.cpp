/*
 * Builds and fills the row of one trip, with its cargo block as a component of its own. Initialize
 * stores the trip, then Refresh writes the cargo count and UpdateVisualState draws the parts that
 * stay fixed for that trip: pictures, reward, fuel and time. The split lets Refresh be called
 * often without rebuilding the price tags. A press on the button inside the cargo block comes back
 * to the row, which emits SendClick with itself as the argument.
 */
#include "windows/trips/trips_window_trip_item.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_car.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {
namespace {

constexpr float kCarSize = 72.0f;
constexpr engine::Color kBoosted = engine::Color::Hex(0xFFCC00);

} // namespace

kit::Element TripsWindowTripCargo::Create(engine::Callback onSend) {
    using namespace kit;
    const Element count = Row(Pill(Number().Named("Count")), Icon("icons/check", 32).Named("Tick")).Gap(2);
    // Room for a count such as "60/10" and its tick, so that the Send buttons of the rows line up; a longer
    // count widens its own row rather than running under the button.
    constexpr float kCargoWidth = 140.0f;
    const Element block = Row(Column(ItemIcon({}, 56).Named("Cargo"), count)
                                  .Gap(0)
                                  .AlignItems(Align::Center)
                                  .MinSize(kCargoWidth),
                              kit::Button({}, Tone::Primary, std::move(onSend)).Named("SendButton"))
                              .Gap(skin::kSmallGap);
    // The component finds its parts by the names given above, so a name changed in one place must
    // change in the other, or the lookup returns nothing to dereference.
    auto& logic = block.node().Add<TripsWindowTripCargo>();
    logic._assetIcon = *block.node().FindByName("Cargo")->Get<AssetIcon>();
    logic._countText = *block.node().FindByName("Count")->Get<engine::Label>();
    logic._button = *block.node().FindByName("SendButton")->Get<ButtonWithText>();
    logic._cbOk = *block.node().FindByName("Tick");
    logic.SetButtonText(VantrelTexts::TXT_TRIPS_SEND_BTN);
    return block;
}

void TripsWindowTripCargo::SetLibraryItem(const LibraryItemPtr& item) {
    _libraryItem = item;
    _assetIcon->Load(item);
}

// Stores both numbers before the tick is set, since Enough reads them. Having exactly the required
// amount counts: 10 of 10 shows the tick, 9 of 10 hides it.
void TripsWindowTripCargo::SetCount(int have, int required) {
    _have = have;
    _required = required;
    TextColorSetter::SetRequiredCount(*_countText, have, required);
    _cbOk->SetActive(Enough());
}

void TripsWindowTripCargo::SetButtonText(std::string text) {
    _button->SetTitle(std::move(text));
}

engine::Node& TripsWindowTripCargo::Button() const {
    return _button->node();
}

void TripsWindowTripItem::Build() {
    using namespace kit;
    const auto group = [](engine::Handle<engine::Label>& caption, engine::Handle<engine::Node>& container) {
        return Column(Caption().Into(caption), Row().Gap(skin::kSmallGap).Into(container)).Gap(2);
    };
    // The containers for reward and fuel start empty here; UpdateVisualState puts the price tags
    // in once a trip is known.
    MountRow(node(), Strip(TripsWindowCar::Create(kCarSize).Into(_tripsWindowCar),
                           TripsWindowTripCargo::Create({this, &TripsWindowTripItem::OnSendClick})
                               .Into(_tripsWindowTripCargo),
                           group(_produceText, _produceContainer), group(_requireText, _requireContainer),
                           Spacer(), Pill(Icon("icons/time", 32), Number().Named("Time").Into(_timerText)))
                         .Gap(skin::kGap)
                         .Size(kTripsRowSize.x, kTripsRowSize.y));
    _produceText->SetText(VantrelTexts::TXT_TRIPS_REWARD);
    _requireText->SetText(VantrelTexts::TXT_TRIPS_REQUIRE);
}

void TripsWindowTripItem::Initialize(const TripVOPtr& trip, const VehicleVOPtr& vehicle) {
    // Rows are reused for other trips. Without clearing this flag, UpdateVisualState would return
    // early and leave the former trip's pictures and prices in place.
    _iconInitialized = false;
    _trip = trip;
    _vehicle = vehicle;
    _produceText->SetText(VantrelTexts::TXT_TRIPS_REWARD);
    _requireText->SetText(VantrelTexts::TXT_TRIPS_REQUIRE);
    _tripsWindowTripCargo->SetButtonText(VantrelTexts::TXT_TRIPS_SEND_BTN);
    Refresh();
    UpdateVisualState();
}

// Touches the count alone, as the stock of cargo can change while the row is shown. A row without
// a trip keeps what it has.
void TripsWindowTripItem::Refresh() {
    if (_trip) {
        _tripsWindowTripCargo->SetCount(GameController::Current().getResourceValue(_trip->cargoId),
                                        static_cast<int>(_trip->cnt));
    }
}

void TripsWindowTripItem::UpdateVisualState() {
    using namespace kit;
    // With no trip the flag stays false, so a later call can still draw the row once a trip has
    // been set.
    if (_iconInitialized || !_trip) {
        return;
    }
    _iconInitialized = true;
    const Library& library = Library::instance();
    _tripsWindowCar->SetLibraryItem(library.getItemById(_trip->vehicleId));
    _tripsWindowTripCargo->SetLibraryItem(library.getItemById(_trip->cargoId));
    // The tags are added as children, so those of the previous trip have to go first or the
    // rewards would pile up.
    _produceContainer->DestroyChildren();
    for (const PriceVO& entry : _trip->reward) {
        const bool coins = entry.item == VantrelGlobals::RESOURCE_COINS;
        // The multiplier applies to coins alone. If it were 2, a reward of 50 coins would read
        // 100, while 3 of another item would still read 3. This changes the displayed amount and
        // leaves the trip's own reward as it was.
        const std::uint32_t multiplier = coins ? VantrelGlobals::BOOST_MULTIPLIER_BONUS_COINS : 1;
        auto& icon = PriceTag(32).Under(*_produceContainer).Get<PriceElement>();
        icon.Initialize({entry.item, entry.cnt * multiplier});
        // The highlight marks a raised amount, so a multiplier of 1 keeps coins in the normal
        // colour.
        if (multiplier != 1) {
            icon.SetTextColor(kBoosted);
        }
    }
    _requireContainer->DestroyChildren();
    // Fuel is shown as the trip states it, with no multiplier; the pane's oil check uses the same
    // field.
    PriceTag(32)
        .Under(*_requireContainer)
        .Get<PriceElement>()
        .Initialize({VantrelGlobals::RESOURCE_OIL, _trip->fuel});
    _timerText->SetText(Utils::secondsLeftToHuman2(_trip->time));
}

// The pane hands this node to the oil check along with the trip's fuel.
engine::Node& TripsWindowTripItem::CargoElement() const {
    return _tripsWindowTripCargo->node();
}

} // namespace brumvale
