/*
 * Keeps a make-believe account in a small text file and turns its secret into signed tokens while
 * it is signed in. The constructor reads the file back, so a session carries over to the next
 * start. SignIn puts the question to the player, and only an accepted answer reaches Open, which
 * makes the id and secret if there is no secret yet and saves them. SignOut changes nothing but
 * the flag, so the next sign-in finds the same account.
 */
#include "services/social/demo_account.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"
#include "services/settings.h"
#include "services/social/network_token.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>
#include <utility>

namespace brumvale::services {
namespace {

constexpr const char* kFolder = "demo-accounts";
constexpr size_t kUidLength = 15;
constexpr size_t kSecretLength = 48;

/// From the system's source of randomness, not the game's: the secret is the account's.
std::string RandomText(size_t length, std::string_view alphabet) {
    std::random_device random;
    std::uniform_int_distribution<size_t> place(0, alphabet.size() - 1);
    std::string text(length, ' ');
    std::ranges::generate(text, [&] { return alphabet[place(random)]; });
    return text;
}

/// The first person keeps the network's own file, which an account made before there were several had.
std::string FileName(std::string_view network, const DemoPerson* person) {
    const auto people = DemoPeople();
    // People are told apart by address and not by uid, so `person` must point into the array that
    // DemoPeople() spans. For "fb" the first gives "fb" and the second "fb-2".
    if (!person || person == &people.front()) {
        return std::string(network);
    }
    return fmt::format("{}-{}", network, person - people.data() + 1);
}

} // namespace

DemoAccount::DemoAccount(std::string network, std::string_view code, const DemoPerson* person)
    : _network(std::move(network)), _code(code), _person(person),
      _file(engine::Scene::Get<engine::Device>().folders().data / kFolder / FileName(code, person)) {
    // Reads the three fields in the order in which Store writes them. From a missing or empty file
    // nothing is extracted, which leaves the id and secret empty and the account signed out.
    std::istringstream(engine::ReadFile(_file).value_or("")) >> _uid >> _secret >> _signedIn;
}

std::string DemoAccount::token() const {
    return _signedIn ? NetworkToken(_code, _uid, _secret, CurrentSettings().signInKey) : "";
}

std::string DemoAccount::idToken() const {
    return _signedIn ? NetworkToken(_code, "", _secret, CurrentSettings().signInKey) : "";
}

std::vector<DemoPerson> DemoAccount::friends() const {
    std::vector<DemoPerson> others;
    if (_person && _signedIn) {
        std::ranges::copy_if(DemoPeople(), std::back_inserter(others),
                             [this](const DemoPerson& other) { return &other != _person; });
    }
    return others;
}

void DemoAccount::SignIn(DemoDialog::Reply reply) {
    if (_signedIn) {
        reply(DemoAnswer::Accept);
        return;
    }
    Present({}, {this, [this, reply = std::move(reply)](DemoAnswer answer) {
                     // Accepting is not enough: when Open cannot save the account, the caller is
                     // told Fail.
                     reply(answer == DemoAnswer::Accept && !Open() ? DemoAnswer::Fail : answer);
                 }});
}

bool DemoAccount::Open() {
    if (_secret.empty()) {
        // A new one. An account kept from before keeps its id, and with it its farm.
        _uid = _person ? std::string(_person->uid) : RandomText(kUidLength, "123456789");
        _secret = RandomText(kSecretLength, "0123456789abcdef");
    }
    // Raised before Store, which writes this flag into the file, and lowered again if the write
    // fails.
    _signedIn = true;
    _signedIn = Store();
    return _signedIn;
}

void DemoAccount::SignOut() {
    // The exchange makes a second sign-out do nothing, not even write the file.
    if (std::exchange(_signedIn, false) && !Store()) {
        engine::LogError("The sign-out from {} could not be saved", _network);
    }
}

bool DemoAccount::Store() const {
    return engine::WritePrivateFile(_file, fmt::format("{}\n{}\n{:d}\n", _uid, _secret, _signedIn));
}

void DemoAccount::Present(std::string message, DemoDialog::Reply reply) const {
    if (const auto& presenter = engine::Scene::Get<DemoDialog>().presenter) {
        presenter({_network, std::move(message)}, std::move(reply));
    } else {
        reply(DemoAnswer::Fail);
    }
}

} // namespace brumvale::services
