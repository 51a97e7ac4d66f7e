// Missions: each one's state and progress as the client reports it, and what starting, completing, skipping
// and dropping items gives and takes.

#include "localserver/methods/missions.h"

#include "content/globals/game_constants.h"
#include "content/rules/missions.h"
#include "content/rules/random_generator.h"
#include "content/rules/requirement_types.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <map>

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

constexpr std::string_view kNew = "new";
constexpr std::string_view kActive = "active";
constexpr std::string_view kComplete = "complete";
constexpr std::string_view kTimeout = "timeout";
constexpr std::string_view kAnnounced = "announced";
constexpr char kFieldSeparator = '|';
/// Marks a requirement's entry as bought off, after its count.
constexpr std::string_view kSkipFlag = "skip";

/// One mission's stored text: "new|mreq", "active|start|mreq", "complete|start|finish", "timeout" or
/// "announced", where mreq is the requirements' entries and the payload's. A completed or timed-out mission
/// keeps its payload after those fields, for a repeat; the game reads past them.
struct StoredMission {
    std::string state{kNew};
    std::int64_t start = 0;
    std::int64_t finish = 0;
    std::vector<std::string> entries;

    static StoredMission Parse(std::string_view text) {
        std::vector<std::string> fields = StringUtils::Split(text, kFieldSeparator);
        StoredMission stored;
        stored.state = fields.front();
        std::size_t next = 1;
        const auto time = [&] { return next < fields.size() ? TryParseLong(fields[next++]).value_or(0) : 0; };
        if (stored.state == kActive) {
            stored.start = time();
        } else if (stored.state == kComplete) {
            stored.start = time();
            stored.finish = time();
        }
        if (stored.state != kAnnounced) {
            stored.SetEntries(fields, next);
        }
        return stored;
    }

    std::string Text() const {
        std::vector<std::string> fields{state};
        if (state == kActive || state == kComplete) {
            fields.push_back(std::to_string(start));
        }
        if (state == kComplete) {
            fields.push_back(std::to_string(finish));
        }
        if (state != kAnnounced) {
            fields.insert(fields.end(), entries.begin(), entries.end());
        }
        return StringUtils::Join(fields, std::string(1, kFieldSeparator));
    }

    void SetEntries(const std::vector<std::string>& fields, std::size_t from = 0) {
        entries.clear();
        for (std::size_t i = from; i < fields.size(); ++i) {
            if (!fields[i].empty()) {
                entries.push_back(fields[i]);
            }
        }
    }

    std::vector<std::string> PayloadEntries() const {
        std::vector<std::string> kept;
        std::ranges::copy_if(entries, std::back_inserter(kept), rules::IsPayloadEntry);
        return kept;
    }

    std::string Payload() const {
        return StringUtils::Join(PayloadEntries(), std::string(1, kFieldSeparator));
    }

    /// Whether the entries mark the requirement as bought off.
    bool Skipped(std::string_view requirementId) const {
        return std::ranges::any_of(entries, [&](const std::string& entry) {
            const std::vector<std::string> parts = StringUtils::Split(entry, '=');
            return parts.size() > 2 && parts[0] == requirementId && parts[2] == kSkipFlag;
        });
    }

    /// The count that the entries give the requirement; 0 without an entry.
    std::int64_t Count(std::string_view requirementId) const {
        for (const std::string& entry : entries) {
            const std::vector<std::string> parts = StringUtils::Split(entry, '=');
            if (parts.size() > 1 && parts[0] == requirementId) {
                return TryParseLong(parts[1]).value_or(0);
            }
        }
        return 0;
    }
};

const rules::MissionTerms& TermsOf(const Call& call) {
    const rules::MissionTerms* terms = call.content.Mission(call.packet.Word("mid"));
    if (!terms) {
        throw Refusal("unknown_mission");
    }
    return *terms;
}

StoredMission Stored(const Farm& farm, const rules::MissionTerms& terms) {
    const std::optional<std::string> text = farm.missions.Find(terms.id);
    return text ? StoredMission::Parse(*text) : StoredMission();
}

StoredMission Started(const Farm& farm, const rules::MissionTerms& terms) {
    StoredMission stored = Stored(farm, terms);
    if (stored.state != kActive) {
        throw Refusal("mission_not_started");
    }
    return stored;
}

/// The entries that a client reports for a mission: its requirements' counts, and a payload only as the game
/// makes one, a single extra reward of one item that the mission may name. Anything more would be a reward
/// of the client's own choosing.
std::vector<std::string> SentEntries(const rules::MissionTerms& terms, const GameContent& content,
                                     std::string_view text) {
    std::vector<std::string> entries;
    bool hasBonus = false;
    for (std::string& entry : StringUtils::Split(text, kFieldSeparator)) {
        if (entry.empty()) {
            continue;
        }
        const std::vector<std::string> parts = StringUtils::Split(entry, '=');
        if (parts[0] == "bonus") {
            const bool oneItem = parts.size() == 2 || (parts.size() == 3 && parts[2] == "1");
            if (hasBonus || !oneItem || !rules::PayloadMayGive(terms, content.library, parts[1])) {
                throw Refusal("bad_payload");
            }
            hasBonus = true;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The entries sent, in which a requirement is marked as bought off only where it was paid for: before, or
/// by this packet.
std::vector<std::string> WithPaidSkips(std::vector<std::string> entries, const StoredMission& before,
                                       std::string_view paidNow = {}) {
    for (std::string& entry : entries) {
        std::vector<std::string> parts = StringUtils::Split(entry, '=');
        if (parts.size() > 2 && parts[2] == kSkipFlag && parts[0] != paidNow && !before.Skipped(parts[0])) {
            parts.resize(2);
            entry = StringUtils::Join(parts, "=");
        }
    }
    return entries;
}

// ---- what the farm did while a mission ran

/// How many times the server applied each counted deed, by its requirement type and catalogue id.
Records Deeds(const Call& call) {
    return {call.database, call.account.value().id, "requirement_deeds"};
}

/// The count of each counted deed when a mission started, by "mission:requirement".
Records DeedsAtStart(const Call& call) {
    return {call.database, call.account.value().id, "requirement_deeds_at_start"};
}

std::string DeedKey(std::string_view requirementType, std::string_view id) {
    return std::string(requirementType) + ":" + std::string(id);
}

std::string StartKey(const rules::MissionTerms& terms, const rules::MissionRequirementTerms& requirement) {
    return terms.id + ":" + requirement.id;
}

/// The finish requirements whose deeds the server applies itself, and counts as the game does: one harvest
/// of a crop or a tree of the catalogue id.
bool CountedDeed(const rules::MissionRequirementTerms& requirement) {
    return !requirement.IsStart() && requirement.type == requirement_types::kHarvestById;
}

/// Notes the count of each counted deed as the mission starts, so that only what is done from now on counts.
void StartDeeds(const Call& call, const rules::MissionTerms& terms) {
    const Records deeds = Deeds(call);
    Records atStart = DeedsAtStart(call);
    for (const rules::MissionRequirementTerms& requirement : terms.requirements) {
        if (CountedDeed(requirement)) {
            atStart.Set(StartKey(terms, requirement),
                        deeds.Number(DeedKey(requirement.type, requirement.value)));
        }
    }
}

/// The deeds done towards a counted requirement since its mission started; none for a mission started
/// before the server counted them, which is taken as the game reports it.
std::optional<std::int64_t> DeedsSinceStart(const Call& call, const rules::MissionTerms& terms,
                                            const rules::MissionRequirementTerms& requirement) {
    const std::optional<std::string> atStart = DeedsAtStart(call).Find(StartKey(terms, requirement));
    if (!atStart) {
        return std::nullopt;
    }
    return Deeds(call).Number(DeedKey(requirement.type, requirement.value)) - ParseLong(*atStart);
}

/// What the farm holds or did towards a requirement that the server can count: the player's level, items
/// held, objects placed, vehicles owned, a mission completed, and the deeds counted since the mission
/// started. None for what only the game counts, as it happens: what was produced, collected or sent while
/// the mission ran.
std::optional<std::int64_t> FarmCount(const Call& call, const Farm& farm, const rules::MissionTerms& terms,
                                      const rules::MissionRequirementTerms& requirement) {
    const std::string& type = requirement.type;
    if (CountedDeed(requirement)) {
        return DeedsSinceStart(call, terms, requirement);
    }
    if (type == requirement_types::kLevel || type == requirement_types::kLevelLessThan) {
        return farm.profile.Number("level");
    }
    if (type == requirement_types::kCoins) {
        return farm.Held(Ids::RESOURCE_COINS);
    }
    if (type.starts_with("itemCount")) {
        return farm.Held(requirement.value);
    }
    if (type == requirement_types::kHaveVehicleById) {
        const std::vector<Database::Row> vehicles = farm.vehicles.All();
        return std::ranges::count_if(vehicles, [&](const Database::Row& row) {
            return StringUtils::Split(row.at(1), kFieldSeparator).front() == requirement.value;
        });
    }
    // The sectors of the island stand on the field from the start, and the game leaves them out of the count.
    if (type == requirement_types::kHavePlacedObjectById &&
        requirement.value != Ids::RESOURCE_OPENED_TERRITORY) {
        return farm.PlacedOfChain(requirement.value);
    }
    if (type == requirement_types::kMissionComplete) {
        const std::optional<std::string> text = farm.missions.Find(requirement.value);
        return text && StoredMission::Parse(*text).state == kComplete ? 1 : 0;
    }
    return std::nullopt;
}

/// Whether the requirement is met as far as the farm shows; one that the farm cannot count is taken as the
/// game reports it.
bool FarmMeets(const Call& call, const Farm& farm, const rules::MissionTerms& terms,
               const rules::MissionRequirementTerms& requirement) {
    const std::optional<std::int64_t> count = FarmCount(call, farm, terms, requirement);
    if (!count || requirement.cnt < 0) {
        return true;
    }
    if (requirement.type == requirement_types::kLevelLessThan) {
        return *count < requirement.cnt;
    }
    if (requirement.type.starts_with("itemCount")) {
        return rules::HeldCountMeets(requirement.type, *count, requirement.cnt);
    }
    return *count >= requirement.cnt;
}

/// Stands when what the farm did not show at the packet it shows once the request is applied: the game
/// may report what earned it after the completion.
void RequireMetAtEnd(const Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    const Farm farm = call.farm();
    for (const std::string& id : call.unsettled) {
        if (!FarmMeets(call, farm, terms, *terms.Requirement(id))) {
            throw Refusal("requirement_not_met");
        }
    }
}

/// Leaves the requirements to start or to finish that the farm does not show met, and that were not bought
/// off, to be judged at the end of the request.
void CheckRequirements(Call& call, const Farm& farm, const rules::MissionTerms& terms,
                       const StoredMission& stored, bool toStart) {
    for (const rules::MissionRequirementTerms& requirement : terms.requirements) {
        if (requirement.IsStart() == toStart && !stored.Skipped(requirement.id) &&
            !FarmMeets(call, farm, terms, requirement)) {
            call.unsettled.push_back(requirement.id);
        }
    }
    if (!call.unsettled.empty()) {
        call.checkAtEnd = RequireMetAtEnd;
    }
}

/// A random mission rests as the game has it rest: a group runs one of its missions at a time and waits
/// after the latest finish of any, a mission waits longer after its own, and a daily one a day after its
/// own start. Only the times that the farm stores count, so a mission that timed out waits for none.
void RequireRested(const Farm& farm, const GameContent& content, const rules::MissionTerms& terms,
                   const StoredMission& before, std::int64_t time) {
    const std::string_view group = rules::RandomMissionGroup(terms.id);
    if (group == rules::kDailyRandomMissions) {
        if (before.state == kActive) {
            throw Refusal("mission_running");
        }
        if (time - before.start < rules::kDailyRandomMissionCoolDown) {
            throw Refusal("mission_resting");
        }
        return;
    }
    if (time - before.finish < rules::kRandomMissionCoolDown) {
        throw Refusal("mission_resting");
    }
    for (const rules::MissionTerms& other : content.missions) {
        if (!other.random || rules::RandomMissionGroup(other.id) != group) {
            continue;
        }
        const StoredMission stored = Stored(farm, other);
        if (stored.state == kActive) {
            throw Refusal("mission_group_running");
        }
        if (time - stored.finish < rules::kRandomGroupCoolDown) {
            throw Refusal("mission_group_resting");
        }
    }
}

void Save(Farm& farm, const rules::MissionTerms& terms, const StoredMission& stored) {
    farm.missions.Set(terms.id, stored.Text());
}

/// The mission's own bonus, and what its payload adds.
void PayBonus(Farm& farm, const rules::MissionTerms& terms, const StoredMission& stored) {
    farm.Give(terms.bonus);
    farm.Give(rules::PayloadBonus(stored.Payload(), farm.content().library));
}

void Complete(Farm& farm, const rules::MissionTerms& terms, StoredMission& stored, std::int64_t time) {
    stored.state = kComplete;
    stored.finish = time;
    stored.entries = stored.PayloadEntries();
    Save(farm, terms, stored);
}

/// Only a mission that has not begun is announced: an announcement would otherwise end a mission that runs
/// or has been paid for, to be started and paid again.
void Announce(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    Farm farm = call.farm();
    if (Stored(farm, terms).state != kNew) {
        throw Refusal("mission_not_new");
    }
    StoredMission stored;
    stored.state = kAnnounced;
    Save(farm, terms, stored);
}

/// The generators of a mission draw from now on, once for each event of their kind.
void StartDraws(const Call& call, const rules::MissionTerms& terms);

/// Also a repeat, from any state but a running one and the completion of a mission that is not random, and
/// only when the farm meets what it asks to start: the requirements start again from nothing, and the payload
/// stays, or is the one sent.
void Start(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    Farm farm = call.farm();
    const StoredMission before = Stored(farm, terms);
    if (before.state == kComplete && !terms.random) {
        throw Refusal("mission_completed_before");
    }
    if (terms.random) {
        RequireRested(farm, call.content, terms, before, call.optime());
    }
    if (before.state == kActive) {
        throw Refusal("mission_running");
    }
    CheckRequirements(call, farm, terms, StoredMission(), true);
    StartDraws(call, terms);
    StartDeeds(call, terms);
    StoredMission stored;
    stored.state = kActive;
    stored.start = call.optime();
    stored.entries = call.packet.Has("payload")
                         ? WithPaidSkips(SentEntries(terms, call.content, call.packet.Text("payload")), {})
                         : before.PayloadEntries();
    Save(farm, terms, stored);
}

/// Only an announced or a running mission times out.
void TimeOut(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    Farm farm = call.farm();
    StoredMission stored = Stored(farm, terms);
    if (stored.state != kAnnounced && stored.state != kActive) {
        throw Refusal("mission_not_running");
    }
    stored.state = kTimeout;
    stored.entries = stored.PayloadEntries();
    Save(farm, terms, stored);
}

/// A report that comes after the mission ended, queued before it, changes nothing.
void Progress(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    Farm farm = call.farm();
    StoredMission stored = Stored(farm, terms);
    if (stored.state != kNew && stored.state != kActive) {
        return;
    }
    stored.entries = WithPaidSkips(SentEntries(terms, call.content, call.packet.Text("mreq")), stored);
    Save(farm, terms, stored);
}

/// Pays the bonus, and takes what its withdrawing requirements ask: all that is needed, or what is left.
/// What the farm can count must be met.
void CompleteMission(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    Farm farm = call.farm();
    StoredMission stored = Started(farm, terms);
    CheckRequirements(call, farm, terms, stored, false);
    PayBonus(farm, terms, stored);
    for (const rules::MissionRequirementTerms& requirement : terms.requirements) {
        if (!requirement.IsStart() && requirement.Withdraws() && requirement.cnt > 0) {
            farm.Take(requirement.value,
                      std::min<std::int64_t>(farm.Held(requirement.value), requirement.cnt));
        }
    }
    Complete(farm, terms, stored, call.optime());
}

/// Bought off whole: paid as if completed, but nothing is withdrawn.
void SkipMission(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    if (terms.skipCost == 0) {
        throw Refusal("mission_not_skippable");
    }
    Farm farm = call.farm();
    StoredMission stored = Started(farm, terms);
    farm.Take(Ids::RESOURCE_MONEY, std::max(0, terms.skipCost));
    PayBonus(farm, terms, stored);
    Complete(farm, terms, stored, call.optime());
}

void SkipRequirement(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    const rules::MissionRequirementTerms* requirement = terms.Requirement(call.packet.Word("reqid"));
    if (!requirement || requirement->skipCost == 0) {
        throw Refusal("requirement_not_skippable");
    }
    Farm farm = call.farm();
    StoredMission stored = Started(farm, terms);
    stored.entries =
        WithPaidSkips(SentEntries(terms, call.content, call.packet.Text("mreq")), stored, requirement->id);
    farm.Take(Ids::RESOURCE_MONEY, requirement->skipCost);
    Save(farm, terms, stored);
}

// ---- drops

/// A generator draws once on each event of its kind while its mission runs, and the server sees every such
/// event: so its draws since its mission started are at most the events since then. Each draw's number is
/// judged at the end of the request, as the game reports a harvest after what it dropped.
Records Draws(const Call& call) {
    return {call.database, call.account.value().id, "mission_draws"};
}

Records Events(const Call& call) {
    return {call.database, call.account.value().id, "drop_events"};
}

std::string DrawKey(const rules::MissionTerms& terms, const rules::MissionGeneratorTerms& generator) {
    return terms.id + ":" + generator.id;
}

void RequireEventsForDraw(const Call& call) {
    if (Events(call).Number(call.unsettled.at(0)) < ParseLong(call.unsettled.at(1))) {
        throw Refusal("no_event_for_the_draw");
    }
}

/// Numbers the draw among the events of its kind, to be judged at the end of the request.
void CountDraw(Call& call, const rules::MissionTerms& terms, const rules::MissionGeneratorTerms& generator) {
    Records draws = Draws(call);
    const std::string key = DrawKey(terms, generator);
    draws.Add(key, 1);
    call.unsettled = {generator.when, std::to_string(draws.Number(key))};
    call.checkAtEnd = RequireEventsForDraw;
}

/// The generator that a draw names, of a mission that runs.
const rules::MissionGeneratorTerms& DrawingGenerator(const Call& call, const rules::MissionTerms& terms) {
    const rules::MissionGeneratorTerms* generator = terms.Generator(call.packet.Word("genid"));
    if (!generator) {
        throw Refusal("unknown_generator");
    }
    Started(call.farm(), terms);
    return *generator;
}

/// The client draws from the table in turn, from the index that the farm holds, and reports every draw: so
/// a draw is at the index held, and moves it on by one.
int HeldRandomIndex(const Farm& farm) {
    return static_cast<int>(farm.profile.Number("random_idx"));
}

int NextRandomIndex(int index) {
    return (index + 1) % RandomGenerator::randomMax;
}

/// The index that the draw was made at must be that of the table, and its value the one drawn and below the
/// generator's chance.
void GenerateObject(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    const rules::MissionGeneratorTerms& generator = DrawingGenerator(call, terms);
    Farm farm = call.farm();
    const int index = call.packet.Count("rand_idx");
    if (index >= RandomGenerator::randomMax) {
        throw Refusal("bad_random_index");
    }
    if (index != HeldRandomIndex(farm)) {
        throw Refusal("not_the_random_index");
    }
    RandomGenerator table;
    table.setCurrentIndex(index);
    const int value = table.getRandom();
    if (value != call.packet.Count("rand")) {
        throw Refusal("not_the_random_value");
    }
    if (value >= generator.chance) {
        throw Refusal("not_a_drop");
    }
    CountDraw(call, terms, generator);
    farm.Give(generator.item, generator.quantity);
    farm.profile.Set("random_idx", NextRandomIndex(index));
}

/// A draw that dropped nothing: the index after it.
void UpdateRandomIndex(Call& call) {
    const int index = call.packet.Count("rand_idx");
    if (index >= RandomGenerator::randomMax) {
        throw Refusal("bad_random_index");
    }
    const rules::MissionTerms& terms = TermsOf(call);
    const rules::MissionGeneratorTerms& generator = DrawingGenerator(call, terms);
    Farm farm = call.farm();
    if (index != NextRandomIndex(HeldRandomIndex(farm))) {
        throw Refusal("not_the_random_index");
    }
    CountDraw(call, terms, generator);
    farm.profile.Set("random_idx", index);
}

void StartDraws(const Call& call, const rules::MissionTerms& terms) {
    Records draws = Draws(call);
    const Records events = Events(call);
    for (const rules::MissionGeneratorTerms& generator : terms.generators) {
        draws.Set(DrawKey(terms, generator), events.Number(generator.when));
    }
}

/// Each "mission:requirement" asked for, to the counts of every player of this server together. A key asked
/// for again is answered once, and the records of all the missions asked for are read in one pass, so that
/// a long list costs no more than the missions that it names.
void LoadGlobalProgress(Call& call) {
    std::map<std::string, std::vector<std::string>, std::less<>> asked;
    Json counts = Json::object();
    for (const std::string& key : StringUtils::Split(call.packet.Text("params"), ',')) {
        const std::vector<std::string> parts = StringUtils::Split(key, ':');
        if (parts.size() != 2 || counts.contains(key)) {
            continue;
        }
        const rules::MissionTerms* terms = call.content.Mission(parts[0]);
        if (!terms || !terms->Requirement(parts[1])) {
            continue;
        }
        counts[key] = 0;
        asked[terms->id].push_back(parts[1]);
    }
    Json missionIds = Json::array();
    for (const auto& [missionId, requirements] : asked) {
        missionIds.push_back(missionId);
    }
    const std::string idsText = missionIds.dump();
    for (const Database::Row& row : call.database.Query(
             "SELECT key, value FROM records WHERE section = 'missions' AND key IN (SELECT value FROM "
             "json_each(?))",
             {std::string_view(idsText)})) {
        const StoredMission stored = StoredMission::Parse(row.at(1));
        for (const std::string& requirement : asked.at(row.at(0))) {
            Json& count = counts[row.at(0) + ':' + requirement];
            count = count.get<std::int64_t>() + std::max<std::int64_t>(0, stored.Count(requirement));
        }
    }
    for (auto& [key, count] : counts.items()) {
        count = std::to_string(count.get<std::int64_t>());
    }
    call.answer["data"] = counts;
}

/// The player's share of a global mission's count, sent after the "mission_progress" that stored the player's
/// own count. A global count is reckoned from every player's stored progress (LoadGlobalProgress), so the
/// share is checked and nothing more is kept.
void GlobalProgress(Call& call) {
    const rules::MissionTerms& terms = TermsOf(call);
    if (!terms.Requirement(call.packet.Word("reqid"))) {
        throw Refusal("unknown_requirement");
    }
    call.packet.Count("qty");
}

} // namespace

void CountDropEvent(const Call& call, std::string_view event) {
    Events(call).Add(event, 1);
}

void CountDeed(const Call& call, std::string_view requirementType, std::string_view id) {
    Deeds(call).Add(DeedKey(requirementType, id), 1);
}

MethodTable MissionMethods() {
    using enum Method::Kind;
    return {
        {ServerVocabulary::METHOD_MISSION_ANNOUNCED, {Announce}},
        {ServerVocabulary::METHOD_MISSION_STARTED, {Start}},
        {ServerVocabulary::METHOD_MISSION_REPEAT, {Start}},
        {ServerVocabulary::METHOD_MISSION_TIMEOUT, {TimeOut}},
        {ServerVocabulary::METHOD_UPDATE_MISSION_PROGRESS, {Progress}},
        {ServerVocabulary::METHOD_UPDATE_GLOBAL_MISSION_PROGRESS, {GlobalProgress}},
        {ServerVocabulary::METHOD_MISSION_COMPLETED, {CompleteMission}},
        {ServerVocabulary::METHOD_MISSION_SKIP, {SkipMission}},
        {ServerVocabulary::METHOD_MISSION_SKIP_REQ, {SkipRequirement}},
        {ServerVocabulary::METHOD_MISSION_GENERATE_OBJECT, {GenerateObject}},
        {ServerVocabulary::METHOD_UPDATE_RANDOM_INDEX, {UpdateRandomIndex}},
        {ServerVocabulary::METHOD_LOAD_GLOBAL_MISSIONS_PROGRESS, {LoadGlobalProgress, Query}},
    };
}

} // namespace brumvale::localserver
