/*
 * Holds the fixed table of demonstration people, and tells from it who counts as a friend and
 * which person the settings choose.
 */
#include "services/social/demo_people.h"

#include "services/settings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace brumvale::services {
namespace {

constexpr std::array kPeople{
    DemoPerson{"100000000000001", "Robin", "Hale"},
    DemoPerson{"100000000000002", "Sam", "Brook"},
    DemoPerson{"100000000000003", "Alex", "Reed"},
};

} // namespace

std::span<const DemoPerson> DemoPeople() {
    return kPeople;
}

bool ListsAsFriend(std::string_view uid, std::string_view other) {
    // `uid` need not be in the table: a random id has all three as friends, one of the three has
    // the other two.
    return other != uid && std::ranges::find(kPeople, other, &DemoPerson::uid) != kPeople.end();
}

const DemoPerson& ChosenDemoPerson() {
    const std::string& chosen = CurrentSettings().demoAccount;
    size_t number = 0;
    const auto [end, error] = std::from_chars(chosen.data(), chosen.data() + chosen.size(), number);
    // The whole text has to be a number: "2" gives the second person, while "2x", "0", "4" and an
    // empty text give the first.
    const bool valid = error == std::errc() && end == chosen.data() + chosen.size();
    return valid && number >= 1 && number <= kPeople.size() ? kPeople[number - 1] : kPeople.front();
}

} // namespace brumvale::services
