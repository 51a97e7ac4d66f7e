// Signing in. No social network can be asked from here whose token is whose, so a social account belongs to
// the token with which it was first seen.

#include "localserver/api/call.h"
#include "localserver/farm/neighbour.h"

namespace brumvale::localserver {
namespace {

/// The features that the client is to switch on.
constexpr std::array kModules{"island", "nightMode", "initial_defined_extensions", "safe", "ads"};
/// Loader, client, catalogue, missions, texts. There is one edition of each file, served under any number.
constexpr std::string_view kContentVersion = "1.1.1.1.1";

/// Starts from the progress of `origin` or, without one, from the starting farm.
Account CreateAccount(Call& call, std::string_view uid, std::string_view network, std::string_view token,
                      const std::optional<Account>& origin = {}) {
    Account account = call.accounts().Create(call.group, uid, network, token);
    if (origin) {
        Records::CopyAll(call.database, origin->id, account.id);
    } else {
        Farm(call.database, account.id, call.content).Found();
    }
    return account;
}

void RequireToken(const Call& call, const Account& account, std::string_view network,
                  std::string_view token) {
    const bool issuedHere = account.network == "guest" || account.network == "gpgs";
    const bool networkFits = network.empty() ? issuedHere : account.network == network;
    if (!networkFits || !call.accounts().HasToken(account, token)) {
        throw Refusal("bad_token");
    }
}

/// Answers with the account that belongs to the identity, and a new token for it.
void IssueToken(Call& call, std::string_view network, std::string_view identity,
                const std::optional<Account>& origin) {
    constexpr size_t kUidDigits = 12;
    const std::string token = Accounts::NewSecret();
    std::optional<Account> account = call.accounts().ByIdentity(network, identity);
    if (account) {
        call.accounts().SetToken(*account, token);
    } else {
        account = CreateAccount(call, Accounts::NewSecret().substr(0, kUidDigits), network, token, origin);
        call.accounts().SetIdentity(*account, identity);
    }
    call.answer = {{"uid", account->uid}, {"token", token}};
}

void GetUserId(Call& call) {
    IssueToken(call, "guest", call.packet.Word("device_id"), std::nullopt);
}

void AuthPlayGames(Call& call) {
    // The client has no step that moves a guest's farm to this network, so a new account takes it along.
    const bool fromGuest = call.account && call.account->network == "guest";
    IssueToken(call, "gpgs", call.packet.Word("id_token"), fromGuest ? call.account : std::nullopt);
}

void Init(Call& call) {
    const bool facebook = call.packet.Has("fb_token");
    const std::string_view socialNetwork = facebook ? "fb" : call.group == "ok" ? "ok" : "";
    const std::string& uid = call.packet.Word("uid");
    const std::string& token = call.packet.Word(facebook ? "fb_token" : "token");

    // The neighbour's uid is the server's own, and no network may claim it before the neighbour is made.
    if (uid == kNeighbourUid) {
        throw Refusal("bad_token");
    }
    std::optional<Account> account = call.accounts().ByUid(call.group, uid);
    if (account && account->network == socialNetwork && Unclaimed(call.database, *account)) {
        Claim(call.database, *account, token);
    } else if (account) {
        RequireToken(call, *account, socialNetwork, token);
    } else if (socialNetwork.empty()) {
        throw Refusal("bad_token");
    } else {
        account = CreateAccount(call, uid, socialNetwork, token);
    }
    call.answer = {{"modules", kModules},
                   {"session", call.accounts().OpenSession(*account)},
                   {"version", kContentVersion},
                   {"server_time", call.now}};
}

void HaveFbProfile(Call& call) {
    call.answer["data"] = nullptr;
    if (const auto account = call.accounts().ByUid(call.group, call.packet.Word("fb_uid"))) {
        // A demonstration farm that waits for its person is no farm of theirs yet: a guest who becomes that
        // person takes their own farm along, as to a new account.
        if (Unclaimed(call.database, *account)) {
            return;
        }
        RequireToken(call, *account, "fb", call.packet.Word("fb_token"));
        call.answer["data"] = {
            {"level", Farm(call.database, account->id, call.content).profile.Number("level")}};
    }
}

void CopyToFb(Call& call) {
    RequireToken(call, *call.account, "guest", call.packet.Word("token"));
    const std::string& uid = call.packet.Word("fb_uid");
    const std::optional<Account> existing = call.accounts().ByUid(call.group, uid);
    if (existing && existing->network == "fb" && Unclaimed(call.database, *existing)) {
        ClaimWith(call.database, *existing, call.packet.Word("fb_token"), call.account->id);
        return;
    }
    if (uid == kNeighbourUid || existing) {
        throw Refusal("profile_exists");
    }
    CreateAccount(call, uid, "fb", call.packet.Word("fb_token"), call.account);
}

} // namespace

MethodTable SignInMethods() {
    using enum Method::Kind;
    return {
        {ServerVocabulary::METHOD_GUEST, {GetUserId, SignIn}},
        {ServerVocabulary::MethodAuthGooglePlayGames, {AuthPlayGames, SignIn}},
        {ServerVocabulary::METHOD_INIT, {Init, SignIn}},
        {ServerVocabulary::METHOD_HAVE_FB_PROFILE, {HaveFbProfile, Query}},
        {ServerVocabulary::METHOD_COPY_PROGRESS, {CopyToFb}},
    };
}

} // namespace brumvale::localserver
