#pragma once

#include "engine/platform/files.h"
#include "foundation/util/json.h"
#include "services/local_server_process.h"

#include <gtest/gtest.h>

#include <map>

namespace httplib {
class Client;
}

namespace brumvale::localserver {

/// "section/key" to its new text; the empty text when it is gone.
using Changes = std::map<std::string, std::string>;

inline Changes Difference(const Json& before, const Json& after) {
    Changes changes;
    for (const Json& step : Json::diff(before, after)) {
        changes[step.at("path").get<std::string>().substr(1)] = step.value("value", "");
    }
    return changes;
}

/// A client's side of the protocol: who it is and how far it has counted.
struct Session {
    std::string uid;
    std::string token;
    std::string sid;
    std::string group = "fb";
    int seq = 0;
};

/// The real server program on a small catalogue and a clock of the test's, reached over HTTPS.
class ServerTest : public testing::Test {
protected:
    /// Noon, so that an hour either way is the same day. The tests run in UTC.
    static constexpr int kNow = 1'800'014'400;
    static constexpr int kDay = 86'400;

    ServerTest();
    ~ServerTest() override;

    void Start();
    void SetTime(int time);
    /// Sets the clock to when the player did the latest of these packets, by their "optime", or to kNow when
    /// none is later: the server takes no time ahead of its own.
    void SetTimeFor(const std::vector<std::string>& packets);
    services::LocalServerProcess::Options ServerOptions() const;
    httplib::Client Client() const;

    /// What the sign-in networks vouch for their accounts with.
    static constexpr const char* kSignInKey = "the networks' key";

    Session Guest(const std::string& device = "device");
    /// The token with which `network` ("fb", "ok" or "gpgs") vouches for its account `uid`.
    static std::string VouchedToken(const std::string& network, const std::string& uid);
    /// Signed in through the group's network, which vouches for the account.
    Session Member(const std::string& uid, const std::string& group = "fb");
    /// The demonstration person that the stand-in networks count as this number, from 1, signed in through
    /// Facebook with a new farm: the guest farm of the device, taken along in place of the waiting one.
    Session DemoPerson(int number, const std::string& device);
    /// Sends "init", with the token under the given key, and returns its answer.
    Json Init(Session& session, const char* tokenKey = "token");
    /// The same, under the key that the session's network uses.
    Json InitMember(Session& session) { return Init(session, session.group == "fb" ? "fb_token" : "token"); }

    /// The request text for these packets, each written as "method key=value key=value". Unless a packet
    /// gives its own, "optime" is kNow; "optime=" sends it undated, as the game sends a few.
    std::string Compose(Session& session, const std::vector<std::string>& packets);
    /// The reply's elements; null when no reply came. Without a signature, the right one is used.
    Json Post(const std::string& data, const std::string& group = "fb", std::optional<std::string> sig = {});
    Json Send(Session& session, const std::vector<std::string>& packets);
    /// Sends them with the clock set for them, and sets it back to kNow.
    Json SendInTime(Session& session, const std::vector<std::string>& packets);
    Json Load(Session& session) { return Send(session, {"load"}).at(0); }
    /// On a new guest of that device: the packets before are taken, each sent at its own time, and then the
    /// packet, sent at the time that the clock was set to, is refused with the error and changes nothing.
    void ExpectRefusedWhole(const std::string& device, const std::vector<std::string>& before,
                            const std::string& packet, const std::string& error);

    engine::TemporaryFolder folder;
    /// What the server's clock reads.
    int clock = kNow;
    std::unique_ptr<services::LocalServerProcess> server;
};

} // namespace brumvale::localserver
