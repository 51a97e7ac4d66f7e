#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brumvale::services {

/// One of the make-believe people of a stand-in network. They are the same on every machine, so that the
/// accounts of one server find one another as friends.
struct DemoPerson {
    std::string_view uid;
    std::string_view firstName;
    std::string_view lastName;
};

/// All of them, in the order in which the setting "demo_account" counts them from 1.
std::span<const DemoPerson> DemoPeople();

/// Whether the stand-in networks list `other` among the friends of `uid`: every account of theirs knows the
/// demonstration people, and nobody else.
bool ListsAsFriend(std::string_view uid, std::string_view other);

/// The one that this machine signs in as: "demo_account", or the first when it names none of them.
const DemoPerson& ChosenDemoPerson();

} // namespace brumvale::services
