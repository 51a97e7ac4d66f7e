#pragma once

#include "localserver/api/call.h"

#include <mutex>

namespace brumvale::localserver {

/// The game's API, apart from HTTP: checks a request, applies its packets in one transaction and answers
/// each. A packet that is refused gets an "error" element and changes nothing. One that can be judged only
/// at the end of its request is judged there: when it does not stand, the request is applied again with it
/// refused, so that it leaves nothing and the others keep what they did. Safe to call from several threads.
class Api {
public:
    /// Gives the unix second.
    using Clock = std::function<std::int64_t()>;

    /// The game sends in one request what the player did in a second or two, and a launch its few calls: a
    /// request of more is refused whole, before anything is applied.
    static constexpr std::size_t kMostPackets = 1'000;
    /// Some forty times the launch of a farm of 10,000 objects, the largest reply that the game asks for. A
    /// request whose answers come to more, or to more than its caller has room for, is refused whole, and
    /// what it had applied is undone.
    static constexpr std::size_t kLargestReply = std::size_t{16} << 20;
    /// How far a packet's "optime" may lie ahead of this server's clock. The game's clock starts from the
    /// "server_time" of its "init", truncated, and runs on the device's own counter: it lags this clock by
    /// the reply's way, and gets ahead only by that counter's drift, a few seconds a day. A packet dated
    /// further ahead would collect a trip or a production, or fill the safe, before its time, and is refused.
    /// A time behind is the game's own, but is taken only as far back as the farm's last accepted operation:
    /// a few packets carry the second at which a part of the game last read the clock, a second or so before
    /// that of packets already sent, and are dated as that operation. Dated further back, a packet would
    /// send a trip or fill the safe in the past.
    static constexpr std::int64_t kMostOptimeLead = 60;
    /// How far behind this server's clock a packet's "optime" is still taken as it stands; one further back
    /// is dated this far back. Packets wait in the game's queue while a request is on its way or is being
    /// asked again, which takes well under a minute.
    static constexpr std::int64_t kMostOptimeLag = 300;

    /// Receipts of the store are checked with `storeKey`, and the sign-in networks' tokens with `signInKey`;
    /// without a key, none is accepted.
    Api(Database& database, const GameContent& content, Clock clock, std::string storeKey = {},
        std::string signInKey = {});

    /// The reply to the form fields "data" and "sig". What it acknowledges is on disk when it returns; when
    /// it throws, nothing has changed. While another program holds the farms file, every packet is refused
    /// with an error that names the file.
    std::string Answer(std::string_view group, std::string_view data, std::string_view sig,
                       std::size_t largestReply = kLargestReply);
    /// The unix second of the server's clock.
    std::int64_t Now() const { return _clock(); }

private:
    /// Why packets, by their place in the request, are refused before they are applied.
    using Refused = std::map<std::size_t, std::string>;

    /// The answers, already written out. Throws a Recheck, having changed nothing, when a packet does not
    /// stand at the end.
    std::string ApplyAll(std::string_view group, const Json& packets, std::int64_t now,
                         const Refused& refused, std::size_t largestReply);
    Json AnswerPacket(Call& call) const;
    /// Sets the time at which the server takes the packet to have been made, and says why it is refused;
    /// none when it is taken, or when the method reads no time of the player's.
    static std::optional<std::string> Date(const Method& method, Call& call);
    Json ApplyOnce(const Method& method, Call& call) const;

    Database& _database;
    const GameContent& _content;
    Clock _clock;
    std::string _storeKey;
    std::string _signInKey;
    MethodTable _methods;
    std::mutex _mutex;
};

} // namespace brumvale::localserver
