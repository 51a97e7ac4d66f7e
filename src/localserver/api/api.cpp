#include "localserver/api/api.h"

#include "engine/core/log.h"
#include "foundation/crypto/md5.h"

#include <algorithm>

namespace brumvale::localserver {
namespace {

/// Thrown out of a request's transaction, undoing it, when packets did not stand at its end.
struct Recheck {
    std::map<std::size_t, std::string> refused;
};

Json ErrorElement(std::string_view reason) {
    engine::LogWarning("The server refused a packet: {}", reason);
    return {{"error", reason}};
}

std::string Text(const Json& element) {
    return element.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The reply whose elements are already written out, separated by commas.
std::string ReplyWith(std::string_view elements) {
    return fmt::format(R"({{"response":[{}]}})", elements);
}

/// The reply of one element, which stands for every packet of its request.
std::string ReplyForAll(const Json& element) {
    return ReplyWith(Text(element));
}

/// What `work` answers, or the element that says why it could not.
Json AnswerOrError(const std::function<Json()>& work) {
    try {
        return work();
    } catch (const StorageError&) {
        throw;
    } catch (const Refusal& refusal) {
        return ErrorElement(refusal.what());
    } catch (const std::logic_error&) {
        // A text inside a field that the shared parsers could not read.
        return ErrorElement("malformed_packet");
    }
}

/// The time of the farm's latest accepted operation, before which no packet is dated.
Records FarmClock(const Call& call) {
    return {call.database, call.account.value().id, "clock"};
}

constexpr std::string_view kLastOperation = "last_operation";

Json Apply(const Method& method, Call& call) {
    return AnswerOrError([&] {
        if (call.refusal) {
            throw Refusal(*call.refusal);
        }
        call.database.Atomically([&] {
            method.handle(call);
            if (call.time && method.kind == Method::Kind::Operation) {
                FarmClock(call).Set(kLastOperation, *call.time);
            }
        });
        return std::move(call.answer);
    });
}

} // namespace

Api::Api(Database& database, const GameContent& content, Clock clock, std::string storeKey,
         std::string signInKey)
    : _database(database), _content(content), _clock(std::move(clock)), _storeKey(std::move(storeKey)),
      _signInKey(std::move(signInKey)), _methods(ServerMethods()) {}

std::string Api::Answer(std::string_view group, std::string_view data, std::string_view sig,
                        std::size_t largestReply) {
    if (MD5::Md5Sum("data=" + std::string(data)) != sig) {
        return ReplyForAll(ErrorElement("bad_signature"));
    }
    // Packets are flat. Whatever lies deeper is dropped while it is read, so that it is never copied or
    // walked.
    constexpr int kFieldDepth = 2;
    const Json packets = Json::parse(
        data, [](int depth, Json::parse_event_t, Json&) { return depth <= kFieldDepth; }, false);
    if (!packets.is_array() || packets.empty()) {
        return ReplyForAll(ErrorElement("malformed_request"));
    }
    if (packets.size() > kMostPackets) {
        return ReplyForAll(ErrorElement("too_many_packets"));
    }

    const std::lock_guard lock(_mutex);
    const std::int64_t now = _clock();
    Refused refused;
    // Each pass refuses at least one more packet, so there are at most as many as there are packets.
    for (;;) {
        try {
            return ReplyWith(ApplyAll(group, packets, now, refused, std::min(largestReply, kLargestReply)));
        } catch (const Recheck& recheck) {
            refused.insert(recheck.refused.begin(), recheck.refused.end());
        } catch (const Refusal& refusal) {
            return ReplyForAll(ErrorElement(refusal.what()));
        } catch (const FileHeld& held) {
            // Asking again would only wait as long again: the player is told which file to let go of.
            return ReplyForAll(ErrorElement(held.what()));
        }
    }
}

std::string Api::ApplyAll(std::string_view group, const Json& packets, std::int64_t now,
                          const Refused& refused, std::size_t largestReply) {
    // Each answer is written out as it comes, so that the reply is never held twice.
    std::string elements;
    _database.Atomically([&] {
        std::vector<std::pair<std::size_t, Call>> toCheck;
        for (std::size_t index = 0; index < packets.size(); ++index) {
            Call call{_database, _content, group, now, Packet(packets[index])};
            call.storeKey = _storeKey;
            call.signInKey = _signInKey;
            if (const auto found = refused.find(index); found != refused.end()) {
                call.refusal = found->second;
            }
            const Json answer = AnswerOrError([&] { return AnswerPacket(call); });
            if (call.checkAtEnd && !answer.contains("error")) {
                toCheck.emplace_back(index, call);
            }
            elements += (elements.empty() ? "" : ",") + Text(answer);
            if (elements.size() > largestReply) {
                throw Refusal("reply_too_large");
            }
        }
        Recheck recheck;
        for (const auto& [index, call] : toCheck) {
            try {
                call.checkAtEnd(call);
            } catch (const Refusal& refusal) {
                recheck.refused.emplace(index, refusal.what());
            }
        }
        if (!recheck.refused.empty()) {
            throw recheck;
        }
    });
    return elements;
}

Json Api::AnswerPacket(Call& call) const {
    const Packet& packet = call.packet;
    const auto found = _methods.find(packet.Text("method"));
    if (found == _methods.end()) {
        throw Refusal("unknown_method");
    }
    const Method& method = found->second;
    if (packet.Has("sid")) {
        call.account = call.accounts().BySession(call.group, packet.Text("uid"), packet.Text("sid"));
    }
    if (!call.account && method.kind != Method::Kind::SignIn) {
        throw Refusal("bad_session");
    }
    // Refused as an answer of its own, so that the operation's number is spent and it is never applied.
    if (!call.refusal) {
        call.refusal = Date(method, call);
    }
    return method.kind == Method::Kind::Operation ? ApplyOnce(method, call) : Apply(method, call);
}

std::optional<std::string> Api::Date(const Method& method, Call& call) {
    if (method.datesItself || !call.packet.Has("optime") || !call.account) {
        return std::nullopt;
    }
    // A time that is no number is left to the method, which refuses it as a malformed field.
    const std::optional<int> optime = call.packet.TryInt("optime");
    if (!optime) {
        return std::nullopt;
    }
    if (*optime > call.now + kMostOptimeLead) {
        return "optime_ahead";
    }
    call.time =
        std::max({std::int64_t{*optime}, call.now - kMostOptimeLag, FarmClock(call).Number(kLastOperation)});
    return std::nullopt;
}

Json Api::ApplyOnce(const Method& method, Call& call) const {
    const int seq = call.packet.Count("seq");
    if (seq <= call.account->lastSeq) {
        // A number passed over was never applied: applying it now would put it after those that came later,
        // and answering it as done would report success for what was not done.
        const std::optional<std::string> earlier = call.accounts().EarlierAnswer(*call.account, seq);
        if (!earlier) {
            throw Refusal("seq_passed_over");
        }
        return earlier->empty() ? Json::object() : Json::parse(*earlier);
    }
    Json answer = Apply(method, call);
    call.accounts().RecordAnswer(*call.account, seq, answer.empty() ? "" : answer.dump());
    return answer;
}

} // namespace brumvale::localserver
