#include "content/globals/game_constants.h"
#include "engine/platform/files.h"
#include "foundation/crypto/md5.h"
#include "localserver/api/api.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cmath>

namespace brumvale::localserver {
namespace {

constexpr int kNow = 1'800'000'000;
constexpr int kPacketsPerRequest = 20;
constexpr int kFirstFreeObjectId = 100'000;

/// What a request spends and earns, which is put back as it was before each, so that every request does the
/// same work however long the benchmark runs.
constexpr std::array<std::string_view, 3> kRestoredItems{GameConstants::RESOURCE_COINS,
                                                         GameConstants::RESOURCE_OIL, "item_wheat"};

/// A signed-in player on a database of their own, with the starting farm filled up to so many objects.
class Player {
public:
    explicit Player(size_t objects) {
        Json& field = _content.startingFarm["objects"];
        for (int id = 1000; field.size() < objects; ++id) {
            field[std::to_string(id)] = fmt::format("wheat|{}|0|1|0", id);
        }
        const Json account = Send({{{"method", "get_user_id"}, {"device_id", "bench"}}}).at(0);
        _uid = account.at("uid");
        _sid = Send({{{"method", "init"}, {"token", account.at("token")}}}).at(0).at("session");
        _account = Accounts(_database).ByUid("fb", _uid).value().id;
        const Farm farm(_database, _account, _content);
        for (const std::string_view item : kRestoredItems) {
            _start.push_back(farm.Held(item));
        }
    }

    /// One request that sows and harvests. Returns its seconds, or infinity when it was refused.
    double PlayOneRequest() {
        Restore();
        std::vector<Json> packets;
        for (int i = 0; i < kPacketsPerRequest / 2; ++i) {
            const std::string id = std::to_string(kFirstFreeObjectId + i);
            packets.push_back(
                {{"method", "buy_field_object"}, {"otype", "wheat"}, {"oid", id}, {"params", "0|0|1|0"}});
            packets.push_back({{"method", "harvest_field"}, {"oid", id}});
        }
        Json answers;
        const double seconds = SecondsOf([&] { answers = Send(packets); });
        return answers.back().empty() ? seconds : INFINITY;
    }

private:
    void Restore() {
        _database.Atomically([this] {
            Farm farm(_database, _account, _content);
            for (size_t i = 0; i < kRestoredItems.size(); ++i) {
                farm.Give(kRestoredItems[i], _start[i] - farm.Held(kRestoredItems[i]));
            }
        });
    }

    Json Send(std::vector<Json> packets) {
        for (Json& packet : packets) {
            packet.update({{"optime", std::to_string(kNow)},
                           {"uid", _uid},
                           {"sid", _sid},
                           {"seq", std::to_string(++_seq)}});
        }
        const std::string data = Json(packets).dump();
        return Json::parse(_api.Answer("fb", data, MD5::Md5Sum("data=" + data))).at("response");
    }

    std::filesystem::path _folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    GameContent _content{_folder, _folder / "starting_farm.json"};
    engine::TemporaryFolder _home;
    Database _database{_home.path() / "farms.sqlite"};
    Api _api{_database, _content, [] { return kNow; }};
    std::string _uid;
    std::string _sid;
    AccountId _account = 0;
    std::vector<int> _start;
    int _seq = 0;
};

/// A request on a farm of 2,500 objects should cost at most twice what it does on the starting farm.
void ServerRequest(benchmark::State& state) {
    Player beginner(0);
    Player veteran(state.range(0));
    double fastestSmall = INFINITY;
    double fastestLarge = INFINITY;
    for ([[maybe_unused]] auto round : state) {
        fastestSmall = std::min(fastestSmall, beginner.PlayOneRequest());
        const double seconds = veteran.PlayOneRequest();
        if (std::isinf(seconds) || std::isinf(fastestSmall)) {
            state.SkipWithError("the server refused a request, which then measures nothing");
            break;
        }
        fastestLarge = std::min(fastestLarge, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["times_starting_farm"] = fastestLarge / fastestSmall;
}

BENCHMARK(ServerRequest)->Arg(2500)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale::localserver
