#pragma once

#include "localserver/storage/records.h"

namespace brumvale::localserver {

struct Account {
    AccountId id = 0;
    std::string uid;
    /// "guest", "gpgs", "fb" or "ok".
    std::string network;
    /// The number of the last packet of its session that was applied.
    std::int64_t lastSeq = 0;
};

/// Who may sign in, and their one running session. Tokens, session ids and identities are stored as hashes.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    /// 128 random bits as hexadecimal digits.
    static std::string NewSecret();

    std::optional<Account> ByUid(std::string_view group, std::string_view uid) const;
    std::optional<Account> ByIdentity(std::string_view network, std::string_view identity) const;
    std::optional<Account> BySession(std::string_view group, std::string_view uid,
                                     std::string_view sid) const;

    Account Create(std::string_view group, std::string_view uid, std::string_view network,
                   std::string_view token);
    void SetIdentity(const Account& account, std::string_view identity);
    void SetToken(const Account& account, std::string_view token);
    bool HasToken(const Account& account, std::string_view token) const;

    /// Ends the account's earlier session and returns the id of a new one.
    std::string OpenSession(const Account& account);
    /// Notes that the packet is dealt with; an empty answer stands for plain success.
    void RecordAnswer(const Account& account, std::int64_t seq, std::string_view answer);
    /// None for a number of the session that was never dealt with.
    std::optional<std::string> EarlierAnswer(const Account& account, std::int64_t seq) const;

private:
    Database& _database;
};

} // namespace brumvale::localserver
