#pragma once

#include "localserver/storage/database.h"

namespace brumvale::localserver {

using AccountId = std::int64_t;

/// One section of an account's saved progress: texts by key, in the order in which the keys were added.
class Records {
public:
    Records(Database& database, AccountId account, std::string_view section)
        : _database(database), _account(account), _section(section) {}

    std::optional<std::string> Find(std::string_view key) const;
    /// 0 when the key is absent or holds no number.
    std::int64_t Number(std::string_view key) const;
    /// Pairs of key and text.
    std::vector<Database::Row> All() const;

    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, std::int64_t number) { Set(key, std::to_string(number)); }
    void Add(std::string_view key, std::int64_t delta) { Set(key, Number(key) + delta); }
    void Remove(std::string_view key);

    /// Gives an account that has no progress yet all sections of another's.
    static void CopyAll(Database& database, AccountId from, AccountId to);

private:
    Database& _database;
    AccountId _account;
    std::string_view _section;
};

} // namespace brumvale::localserver
