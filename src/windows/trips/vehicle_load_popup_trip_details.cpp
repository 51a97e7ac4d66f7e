/*
 * Shows one trip in a panel and reports a tap on its send button. SetData stores the trip with its
 * callback and writes the texts and the reward; Show then makes the panel visible and fades it in.
 * The two are separate calls, and SetData goes first so that the fade shows the new trip.
 */
#include "windows/trips/vehicle_load_popup_trip_details.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/animation/tracks.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

/// Short enough that a player who taps Send at once finds the button there.
constexpr float kShowSeconds = 0.15f;

} // namespace

void VehicleLoadPopupTripDetails::Build() {
    using namespace kit;
    const Element send = Button({}, Tone::Primary, {this, &VehicleLoadPopupTripDetails::OnSendClick});
    MountRow(
        node(),
        Well(Text().Hidden().Into(_title),
             Row(Row().Named("Reward").Into(_rewardContainer), Stat("icons/time").Into(_timerText),
                 Stat(skin::kOilIcon).Into(_tripOil), send.Named("SendButton").Into(_sendButton)),
             Row(Caption().Into(_levelBonusCaption), PriceTag(28).Into(_levelBonus)).Into(_levelBonusLine))
            .Gap(skin::kSmallGap));
    using namespace engine::anim;
    // Opacity runs from 0 to 1 in 0.15 seconds. Show triggers the state by this name, so the two
    // strings must stay the same.
    _animator = Animate(node(), {State("ShowDetails", Fade({{0, 0}, {kShowSeconds, 1}}))});
}

void VehicleLoadPopupTripDetails::Show() {
    node().SetActive(true);
    _animator->SetTrigger("ShowDetails");
}

// The trip is read at once, so it must not be null.
void VehicleLoadPopupTripDetails::SetData(const TripVOPtr& trip, SendCallback callback) {
    _trip = trip;
    _callback = std::move(callback);
    SetReward(trip->reward);
    _timerText->SetText(Utils::secondsLeftToHuman3(trip->time));
    _tripOil->SetText(std::to_string(trip->fuel));
    _levelBonusCaption->SetText(VantrelTexts::TXT_LEVEL_BONUS);
    _sendButton->SetTitle(VantrelTexts::TXT_TRIPS_SEND_BTN);
}

void VehicleLoadPopupTripDetails::SetTitle(std::string title) {
    // Build leaves the title hidden; only a text that is not empty brings it up.
    _title->node().SetActive(!title.empty());
    _title->SetText(std::move(title));
}

void VehicleLoadPopupTripDetails::SetReward(const PriceList& reward) {
    using Globals = VantrelGlobals;
    constexpr engine::Color kBoosted = engine::Color::Hex(0xFFCC00);
    _rewardContainer->SetActive(!reward.empty());
    // The elements of the trip shown before are used again, as the player taps from trip to trip; only those
    // missing are made, and those left over are hidden.
    engine::Node& container = *_rewardContainer;
    // With two elements left from before and three rewards, one more is made; a next trip with one
    // reward then shows place 0 and hides places 1 and 2.
    while (container.childCount() < std::ssize(reward)) {
        kit::PriceTag().Under(container);
    }
    for (int place = 0; place < container.childCount(); ++place) {
        container.Child(place).SetActive(place < std::ssize(reward));
    }
    int levelBonus = 0;
    for (int place = 0; place < std::ssize(reward); ++place) {
        const PriceVO& entry = reward[static_cast<std::size_t>(place)];
        const bool coins = entry.item == Globals::RESOURCE_COINS;
        // Only coins are multiplied; other rewards keep their plain count and the normal text
        // colour.
        const std::uint32_t multiplier = coins ? Globals::BOOST_MULTIPLIER_BONUS_COINS : 1;
        PriceElement& element = *container.Child(place).Get<PriceElement>();
        element.Initialize({entry.item, entry.cnt * multiplier});
        if (multiplier != 1) {
            element.SetTextColor(kBoosted);
        } else {
            // A reused element may still have the boosted colour from a trip that had coins at
            // this place.
            element.ResetTextColor();
        }
        if (coins) {
            // Worked out from the count before the multiplier, so the boost does not raise the
            // level bonus as well.
            levelBonus = Globals::GetTripBonusCoinsForLevel(static_cast<int>(entry.cnt),
                                                            GameController::Current().playerSelf().level);
        }
    }
    // Stays hidden for a reward without coins, as the bonus is then still 0.
    _levelBonusLine->SetActive(levelBonus != 0);
    _levelBonus->Initialize({Globals::RESOURCE_COINS, static_cast<std::uint32_t>(levelBonus)});
}

engine::Node& VehicleLoadPopupTripDetails::sendButton() const {
    return _sendButton->node();
}

void VehicleLoadPopupTripDetails::OnSendClick() {
    // Copies, since the callback may fill the panel anew.
    const auto [callback, trip] = std::pair(_callback, _trip);
    callback(trip);
}

} // namespace brumvale
