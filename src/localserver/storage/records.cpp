/*
 * Reads and writes one account's section of the records table, each call being a single statement
 * with nothing cached, so a change shows in the next read.
 */
#include "localserver/storage/records.h"

#include "foundation/util/numbers.h"

namespace brumvale::localserver {

std::optional<std::string> Records::Find(std::string_view key) const {
    return _database.Value("SELECT value FROM records WHERE account = ? AND section = ? AND key = ?",
                           {_account, _section, key});
}

std::int64_t Records::Number(std::string_view key) const {
    return TryParseLong(Find(key).value_or("")).value_or(0);
}

std::vector<Database::Row> Records::All() const {
    return _database.Query("SELECT key, value FROM records WHERE account = ? AND section = ? ORDER BY rowid",
                           {_account, _section});
}

void Records::Set(std::string_view key, std::string_view text) {
    // Updating in place keeps the row's rowid, so a changed key keeps its position in All().
    _database.Run("INSERT INTO records VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                  {_account, _section, key, text});
}

void Records::Remove(std::string_view key) {
    _database.Run("DELETE FROM records WHERE account = ? AND section = ? AND key = ?",
                  {_account, _section, key});
}

void Records::CopyAll(Database& database, AccountId from, AccountId to) {
    // Inserting in rowid order carries the key order over. A section and key that the target
    // already has makes the whole statement fail.
    database.Run(
        "INSERT INTO records SELECT ?, section, key, value FROM records WHERE account = ? ORDER BY rowid",
        {to, from});
}

} // namespace brumvale::localserver
