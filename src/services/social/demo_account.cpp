#include "services/social/demo_account.h"

#include "engine/core/log.h"
#include "engine/platform/system.h"

#include <random>
#include <sstream>
#include <utility>

namespace brumvale::services {
namespace {

constexpr const char* kFolder = "demo-accounts";
constexpr size_t kUidLength = 15;
constexpr size_t kTokenLength = 48;

/// From the system's source of randomness, not the game's: whoever knows the token owns the farm.
std::string RandomText(size_t length, std::string_view alphabet) {
    std::random_device random;
    std::uniform_int_distribution<size_t> place(0, alphabet.size() - 1);
    std::string text(length, ' ');
    std::ranges::generate(text, [&] { return alphabet[place(random)]; });
    return text;
}

} // namespace

DemoAccount::DemoAccount(std::string network, std::string_view fileName)
    : _network(std::move(network)),
      _file(engine::Scene::Get<engine::Device>().folders().data / kFolder / fileName) {
    std::istringstream(engine::ReadFile(_file).value_or("")) >> _uid >> _token >> _signedIn;
}

void DemoAccount::SignIn(DemoDialog::Reply reply) {
    if (_signedIn) {
        reply(DemoAnswer::Accept);
        return;
    }
    Present({}, {this, [this, reply = std::move(reply)](DemoAnswer answer) {
                     reply(answer == DemoAnswer::Accept && !Open() ? DemoAnswer::Fail : answer);
                 }});
}

bool DemoAccount::Open() {
    if (_token.empty()) {
        _uid = RandomText(kUidLength, "123456789");
        _token = RandomText(kTokenLength, "0123456789abcdef");
    }
    _signedIn = true;
    _signedIn = Store();
    return _signedIn;
}

void DemoAccount::SignOut() {
    if (std::exchange(_signedIn, false) && !Store()) {
        engine::LogError("The sign-out from {} could not be saved", _network);
    }
}

bool DemoAccount::Store() const {
    return engine::WritePrivateFile(_file, fmt::format("{}\n{}\n{:d}\n", _uid, _token, _signedIn));
}

void DemoAccount::Present(std::string message, DemoDialog::Reply reply) const {
    if (const auto& presenter = engine::Scene::Get<DemoDialog>().presenter) {
        presenter({_network, std::move(message)}, std::move(reply));
    } else {
        reply(DemoAnswer::Fail);
    }
}

} // namespace brumvale::services
