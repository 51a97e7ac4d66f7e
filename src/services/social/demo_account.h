#pragma once

#include "engine/scene/scene.h"
#include "services/social/demo_people.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brumvale::services {

enum class DemoAnswer { Accept, Cancel, Fail };

/// What a stand-in shows in place of its network's own dialog.
struct DemoQuestion {
    /// As the player knows the network.
    std::string network;
    /// What would have been posted or sent, or the price of a purchase; empty for a sign-in.
    std::string message;
    /// A purchase in the store, for which nothing is charged.
    bool purchase = false;
};

/// How the stand-ins reach the player. The application connects it to the interface.
struct DemoDialog : engine::System {
    using Reply = engine::Delegate<DemoAnswer>;

    engine::Delegate<const DemoQuestion&, Reply> presenter;
};

/// This machine's make-believe account in one social network: it has no password, and nobody is contacted.
/// Its id and secret are made once and outlast a sign-out, in a file that only its owner can read; its tokens
/// are the secret as the network vouches for it with the key of the settings, which the game server checks.
/// As one of the demonstration people it has the others as friends; without one it has a random id and no
/// friends.
class DemoAccount : public engine::Tracked {
public:
    static constexpr const char* kFirstName = "Demo";
    static constexpr const char* kLastName = "Player";
    static constexpr const char* kFailure = "the demonstration account is not available";

    DemoAccount(std::string network, std::string_view code, const DemoPerson* person = nullptr);

    std::string_view firstName() const { return _person ? _person->firstName : kFirstName; }
    std::string_view lastName() const { return _person ? _person->lastName : kLastName; }
    /// The other demonstration people, while it is signed in.
    std::vector<DemoPerson> friends() const;

    bool signedIn() const { return _signedIn; }
    /// These are empty while it is signed out.
    std::string uid() const { return _signedIn ? _uid : ""; }
    /// Vouches for the account under its uid.
    std::string token() const;
    /// Vouches for the account without naming its uid, as an id token does.
    std::string idToken() const;

    /// Asks the player, unless it is signed in. Fails too when the account cannot be kept.
    void SignIn(DemoDialog::Reply reply);
    void SignOut();
    /// Shows what the network would have been given.
    void Present(std::string message, DemoDialog::Reply reply) const;

private:
    bool Open();
    bool Store() const;

    std::string _network;
    /// As the game server knows the network: "fb", "ok" or "gpgs".
    std::string _code;
    const DemoPerson* _person;
    std::filesystem::path _file;
    std::string _uid;
    std::string _secret;
    bool _signedIn = false;
};

} // namespace brumvale::services
