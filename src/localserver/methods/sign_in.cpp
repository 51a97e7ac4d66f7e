// Signing in. A social account is one that its network vouches for: its token is signed with the networks'
// key. Guests, and the players of a network that knows them by an id token, sign in with the tokens that
// this server issued them.

#include "localserver/api/call.h"
#include "localserver/farm/neighbour.h"
#include "services/social/network_token.h"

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

/// The secret of a token that the network signed for the uid; refused otherwise.
std::string Vouched(const Call& call, std::string_view network, std::string_view uid,
                    std::string_view token) {
    std::optional<std::string> secret = services::VouchedSecret(token, network, uid, call.signInKey);
    if (!secret) {
        throw Refusal("bad_token");
    }
    return *std::move(secret);
}

/// A token that this server issued the account.
void RequireIssuedToken(const Call& call, const Account& account, std::string_view token) {
    const bool issuedHere = account.network == "guest" || account.network == "gpgs";
    if (!issuedHere || !call.accounts().HasToken(account, token)) {
        throw Refusal("bad_token");
    }
}

/// The account of the social network's person, made on their first sign-in; a demonstration person's farm
/// that waited for them becomes theirs. A uid that this server gave to a player of another network stays
/// theirs.
Account SocialAccount(Call& call, std::string_view network, std::string_view uid, std::string_view token) {
    std::optional<Account> account = call.accounts().ByUid(call.group, uid);
    if (!account) {
        return CreateAccount(call, uid, network, token);
    }
    if (account->network != network) {
        throw Refusal("bad_token");
    }
    if (Unclaimed(call.database, *account)) {
        Claim(call.database, *account, token);
    }
    return *account;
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
    // The id token names nobody: the network's signature vouches for the secret by which it knows the player.
    const std::string identity = Vouched(call, "gpgs", "", call.packet.Word("id_token"));
    // The client has no step that moves a guest's farm to this network, so a new account takes it along.
    const bool fromGuest = call.account && call.account->network == "guest";
    IssueToken(call, "gpgs", identity, fromGuest ? call.account : std::nullopt);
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
    std::optional<Account> account;
    if (socialNetwork.empty()) {
        account = call.accounts().ByUid(call.group, uid);
        if (!account) {
            throw Refusal("bad_token");
        }
        RequireIssuedToken(call, *account, token);
    } else {
        Vouched(call, socialNetwork, uid, token);
        account = SocialAccount(call, socialNetwork, uid, token);
    }
    call.answer = {{"modules", kModules},
                   {"session", call.accounts().OpenSession(*account)},
                   {"version", kContentVersion},
                   {"server_time", call.now}};
}

void HaveFbProfile(Call& call) {
    const std::string& uid = call.packet.Word("fb_uid");
    Vouched(call, "fb", uid, call.packet.Word("fb_token"));
    call.answer["data"] = nullptr;
    if (const auto account = call.accounts().ByUid(call.group, uid)) {
        // A demonstration farm that waits for its person is no farm of theirs yet: a guest who becomes that
        // person takes their own farm along, as to a new account.
        if (Unclaimed(call.database, *account)) {
            return;
        }
        if (account->network != "fb") {
            throw Refusal("bad_token");
        }
        call.answer["data"] = {
            {"level", Farm(call.database, account->id, call.content).profile.Number("level")}};
    }
}

void CopyToFb(Call& call) {
    RequireIssuedToken(call, *call.account, call.packet.Word("token"));
    if (call.account->network != "guest") {
        throw Refusal("bad_token");
    }
    const std::string& uid = call.packet.Word("fb_uid");
    Vouched(call, "fb", uid, call.packet.Word("fb_token"));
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
