/*
 * Keeps accounts and the answers of their current session in SQLite. Tokens, session ids and
 * identities are hashed on the way in and again for each comparison, so the database sees only
 * digests. The lookups select the same four columns, which one helper turns into an Account by
 * position. Opening a session clears the packet count and the answers that recording then builds
 * up again.
 */
#include "localserver/storage/accounts.h"

#include "foundation/util/numbers.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>

namespace brumvale::localserver {
namespace {

std::string Hash(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    // Two digits for each byte keep leading zeros: the bytes 10 and 255 give "0aff". A digest is
    // thus 64 characters long, and stored hashes match only while this format stays the same.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The network is part of the hashed text, so the same identity on two networks gives two hashes:
// "fb:42" and "ok:42".
std::string IdentityHash(std::string_view network, std::string_view identity) {
    return Hash(fmt::format("{}:{}", network, identity));
}

std::optional<Account> FirstAccount(const std::vector<Database::Row>& rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    // Fields are read by position, so each query must select id, uid, network and last_seq in this
    // order.
    const Database::Row& row = rows.front();
    return Account{ParseLong(row[0]), row[1], row[2], ParseLong(row[3])};
}

} // namespace

std::string Accounts::NewSecret() {
    std::array<unsigned char, 16> bytes{};
    // On failure the array could still hold its zeros, which would make a predictable secret.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw StorageError("no random numbers are to be had");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Account> Accounts::ByUid(std::string_view group, std::string_view uid) const {
    return FirstAccount(_database.Query(
        "SELECT id, uid, network, last_seq FROM accounts WHERE server_group = ? AND uid = ?", {group, uid}));
}

std::optional<Account> Accounts::ByIdentity(std::string_view network, std::string_view identity) const {
    return FirstAccount(_database.Query("SELECT id, uid, network, last_seq FROM accounts WHERE identity = ?",
                                        {IdentityHash(network, identity)}));
}

std::optional<Account> Accounts::BySession(std::string_view group, std::string_view uid,
                                           std::string_view sid) const {
    // An account that has never opened a session has NULL here, which equals no hash.
    return FirstAccount(_database.Query(
        "SELECT id, uid, network, last_seq FROM accounts WHERE server_group = ? AND uid = ? AND session = ?",
        {group, uid, Hash(sid)}));
}

Account Accounts::Create(std::string_view group, std::string_view uid, std::string_view network,
                         std::string_view token) {
    // A uid that the group already has breaks the UNIQUE constraint and throws, so no existing
    // account is overwritten.
    _database.Run("INSERT INTO accounts (server_group, uid, network, token) VALUES (?, ?, ?, ?)",
                  {group, uid, network, Hash(token)});
    // Read back for the id that SQLite assigned.
    return ByUid(group, uid).value();
}

void Accounts::SetIdentity(const Account& account, std::string_view identity) {
    // The identity column is unique: one that another account holds makes this throw.
    _database.Run("UPDATE accounts SET identity = ? WHERE id = ?",
                  {IdentityHash(account.network, identity), account.id});
}

void Accounts::SetToken(const Account& account, std::string_view token) {
    _database.Run("UPDATE accounts SET token = ? WHERE id = ?", {Hash(token), account.id});
}

bool Accounts::HasToken(const Account& account, std::string_view token) const {
    return _database.Value("SELECT 1 FROM accounts WHERE id = ? AND token = ?", {account.id, Hash(token)})
        .has_value();
}

std::string Accounts::OpenSession(const Account& account) {
    std::string sid = NewSecret();
    // An account has one session column, so the new hash shuts out the former session id.
    _database.Run("UPDATE accounts SET session = ?, last_seq = 0 WHERE id = ?", {Hash(sid), account.id});
    // Packet numbers start again with the session. An old answer 1 would otherwise be found for
    // the new packet 1, and recording the new one would break UNIQUE (account, seq).
    _database.Run("DELETE FROM answers WHERE account = ?", {account.id});
    return sid;
}

void Accounts::RecordAnswer(const Account& account, std::int64_t seq, std::string_view answer) {
    // The number and the answer stand or fall together only within Database::Atomically, which the
    // caller has to provide.
    _database.Run("UPDATE accounts SET last_seq = ? WHERE id = ?", {seq, account.id});
    _database.Run("INSERT INTO answers VALUES (?, ?, ?)", {account.id, seq, answer});
}

std::optional<std::string> Accounts::EarlierAnswer(const Account& account, std::int64_t seq) const {
    return _database.Value("SELECT body FROM answers WHERE account = ? AND seq = ?", {account.id, seq});
}

} // namespace brumvale::localserver
