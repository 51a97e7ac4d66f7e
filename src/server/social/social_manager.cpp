/*
 * Keeps the supported social networks and directs each request to one that is signed in. The
 * supported list owns the networks; the signed list holds plain pointers into it, in the order in
 * which they signed in. Initialisation goes through the networks one after another, each
 * completion starting the next. Questions about the player go to the current network, while
 * optional features such as sharing or gifts go to the first signed network that implements the
 * matching interface.
 */
#include "server/social/social_manager.h"

#include "content/rules/economy.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/error.h"

namespace brumvale {
namespace {

using Networks = std::vector<ISocialNetwork*>;

// Tests at run time whether the network object also implements the feature's interface. With two
// candidates the one that signed in earlier wins; null means that no network offers the feature.
template <class Feature>
Feature* FirstWith(const Networks& networks) {
    for (ISocialNetwork* network : networks) {
        if (auto* feature = dynamic_cast<Feature*>(network)) {
            return feature;
        }
    }
    return nullptr;
}

// Either hands the callback to the network or answers false itself, so the caller needs no check
// beforehand. The callback is placed after the other arguments: InviteSpecific is called with the
// friend's id, then the callback. A feature method has to keep that parameter order to be routed
// here.
template <class Feature, class Signature>
void Route(const Networks& networks, Signature Feature::*operation, const SocialCallback& callback,
           const auto&... arguments) {
    if (Feature* feature = FirstWith<Feature>(networks)) {
        (feature->*operation)(arguments..., callback);
    } else {
        callback(false);
    }
}

} // namespace

void SocialManager::AddSupportedNetwork(std::unique_ptr<ISocialNetwork> socialNetwork) {
    // Codes must be unique because Find returns the first match, which would leave a second
    // network with the same code out of reach.
    if (Find(socialNetwork->GetCode())) {
        throw Error("Duplicate social network code");
    }
    _supportedNetworks.push_back(std::move(socialNetwork));
}

ISocialNetwork* SocialManager::Find(std::string_view networkCode) const {
    const auto found = std::ranges::find(_supportedNetworks, networkCode, &ISocialNetwork::GetCode);
    return found != _supportedNetworks.end() ? found->get() : nullptr;
}

void SocialManager::Initialize() {
    _index = 0;
    InitializeNext();
}

// With three networks the index runs through 0, 1 and 2, and at 3 OnInitialized is called. An
// empty list gets there at once.
void SocialManager::InitializeNext() {
    if (_index >= _supportedNetworks.size()) {
        OnInitialized();
        return;
    }
    ISocialNetwork& network = *_supportedNetworks[_index];
    engine::LogInfo("SocialManager: Initializing network {}", network.GetCode());
    network.Initialize({this, &SocialManager::SocialNetworkInitializeComplete});
}

// A network that could not sign in does not hold up the rest: it is just left out of the signed
// list, and the index moves on.
void SocialManager::SocialNetworkInitializeComplete(ISocialNetwork& network) {
    if (network.SignedIn()) {
        _signedNetworks.push_back(&network);
    }
    engine::LogInfo("SocialManager: Initializing network {} result: {}", network.GetCode(),
                    network.SignedIn() ? "True" : "False");
    ++_index;
    InitializeNext();
}

// Empties the signed list first, so no request is routed to a network that has been shut down. The
// objects themselves stay in the supported list.
void SocialManager::Kill() {
    _signedNetworks.clear();
    for (const auto& network : _supportedNetworks) {
        network->Kill();
    }
}

// The guest code is refused because it is not among the three social ones. A guest may move on to
// a social network, but a player already in one has to sign out first.
bool SocialManager::CanSignIn(std::string_view networkCode) const {
    const bool social = networkCode == SocialNetworkCode::Gpgs || networkCode == SocialNetworkCode::Ok ||
                        networkCode == SocialNetworkCode::Fb;
    return social && Find(networkCode) && (!IsAnyNetworkSignedIn() || IsGuest());
}

bool SocialManager::IsSignedIn(std::string_view networkCode) const {
    const ISocialNetwork* network = Find(networkCode);
    return network && network->SignedIn();
}

void SocialManager::SignIn(std::string_view networkCode, ISocialNetwork::SignInCallback callback) {
    ISocialNetwork* network = Find(networkCode);
    if (!network) {
        engine::LogError("Social network {} not supported. SignIn failed.", networkCode);
        callback(AuthResultEnum::Error);
        return;
    }
    // The network joins the signed list before the callback runs, so the callback can already use
    // its features. The guest network is not removed: after a guest signs in to Facebook the list
    // holds two entries, and IsGuest turns false.
    network->SignIn({this, [this, network, callback = std::move(callback)](AuthResultEnum result) {
                         if (result == AuthResultEnum::Success) {
                             _signedNetworks.push_back(network);
                         }
                         callback(result);
                     }});
}

// Takes the network off the list after its own SignOut. An unknown or unconnected network leaves
// the list as it was.
void SocialManager::SignOut(std::string_view networkCode) {
    ISocialNetwork* network = Find(networkCode);
    if (!network) {
        engine::LogError("Social network {} not supported. SignOut failed.", networkCode);
    } else if (!network->SignedIn()) {
        engine::LogError("Social network {} not connected", networkCode);
    } else {
        network->SignOut();
        std::erase(_signedNetworks, network);
    }
}

bool SocialManager::IsGuest() const {
    // The size is tested first, so Current() is not dereferenced when nobody is signed in.
    return _signedNetworks.size() == 1 && Current()->GetCode() == SocialNetworkCode::Guest;
}

// Without a current network the Facebook group is the default. SocialFixedUnixTime relies on this
// and then also subtracts the lag.
std::string SocialManager::GetServerGroup() const {
    return Current() ? Current()->GetServerGroup() : std::string(ServerGroup::Fb);
}

std::optional<std::string> SocialManager::CurrentNetworkCode() const {
    return Current() ? std::optional(Current()->GetCode()) : std::nullopt;
}

std::optional<std::string> SocialManager::ViewerId() const {
    return Current() ? std::optional(Current()->ViewerId()) : std::nullopt;
}

std::optional<std::string> SocialManager::UserId() const {
    return Current() ? std::optional(Current()->UserId()) : std::nullopt;
}

std::optional<Packet> SocialManager::CreateInitPacket() const {
    return Current() ? std::optional(Current()->CreateInitPacket()) : std::nullopt;
}

// Throws when no network is connected, unlike the getters above, which return nothing; the
// callback is not called in that case.
void SocialManager::LoadSelfInfo(ISocialNetwork::SelfInfoCallback callback) {
    if (!Current()) {
        throw Error("LoadSelfInfo without connected social network");
    }
    Current()->LoadSelfInfo(std::move(callback));
}

void SocialManager::LoadFriends(ISocialNetwork::FriendsCallback callback) {
    if (!Current()) {
        throw Error("LoadFriends without connected social network");
    }
    Current()->LoadFriends(std::move(callback));
}

// Searches all signed networks, not just the current one, and takes the first address that is not
// empty.
std::optional<std::string> SocialManager::GetGroupUrl() const {
    for (const ISocialNetwork* network : _signedNetworks) {
        if (std::string url = network->GetGroupUrl(); !url.empty()) {
            return url;
        }
    }
    return std::nullopt;
}

std::uint32_t SocialManager::SocialFixedUnixTime() const {
    const std::uint32_t now = TimeManager::Instance().UnixTimeRound();
    // With a lag of 10 seconds, a time of 1000 becomes 990 for the Facebook group and stays 1000
    // for the others.
    return GetServerGroup() == ServerGroup::Fb ? now - rules::kFbClockLagSeconds : now;
}

bool SocialManager::IsInviteAvailable() const {
    // The cast of a null pointer gives null, so the answer without a network is simply false.
    return dynamic_cast<const ISocialInvite*>(Current()) != nullptr;
}

bool SocialManager::IsAskAvailable() const {
    return FirstWith<ISocialAsk>(_signedNetworks) != nullptr;
}

void SocialManager::InviteAny(SocialCallback callback) {
    Route(_signedNetworks, &ISocialInvite::InviteAny, callback);
}

void SocialManager::InviteFew(const std::vector<std::string>& friendsIds, SocialCallback callback) {
    Route(_signedNetworks, &ISocialInvite::InviteFew, callback, friendsIds);
}

void SocialManager::InviteSpecific(const std::string& friendId, SocialCallback callback) {
    Route(_signedNetworks, &ISocialInvite::InviteSpecific, callback, friendId);
}

// Does not go through Route because this callback takes a second value, which is left empty when
// no network can ask.
void SocialManager::AskForItem(const LibraryItem& libraryItem, AskCallback callback) {
    if (auto* network = FirstWith<ISocialAsk>(_signedNetworks)) {
        network->AskForItem(libraryItem, std::move(callback));
    } else {
        callback(false, {});
    }
}

void SocialManager::ShareLevelUp(int level, SocialCallback callback) {
    Route(_signedNetworks, &ISocialShare::ShareLevelUp, callback, level);
}

// Route passes the mission on by reference, without making a copy of its own.
void SocialManager::ShareMissionComplete(const Mission& mission, SocialCallback callback) {
    Route(_signedNetworks, &ISocialShare::ShareMissionComplete, callback, mission);
}

void SocialManager::ShareNewVehicle(const LibraryItem& libraryItem, SocialCallback callback) {
    Route(_signedNetworks, &ISocialShare::ShareNewVehicle, callback, libraryItem);
}

void SocialManager::SendGiftFree(const std::string& friendId, const LibraryItem& libraryItem,
                                 SocialCallback callback) {
    Route(_signedNetworks, &ISocialGifts::SendGiftFree, callback, friendId, libraryItem);
}

void SocialManager::SendGiftPaid(const std::string& friendId, const LibraryItem& libraryItem,
                                 SocialCallback callback) {
    Route(_signedNetworks, &ISocialGifts::SendGiftPaid, callback, friendId, libraryItem);
}

void SocialManager::Wake(const std::string& friendId, SocialCallback callback) {
    Route(_signedNetworks, &ISocialWake::Wake, callback, friendId);
}

} // namespace brumvale
