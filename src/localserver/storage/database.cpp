#include "localserver/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace brumvale::localserver {
namespace {

constexpr std::string_view kSchemaVersion = "1";

constexpr const char* kSchema[] = {
    // Secrets are kept as hashes only. `identity` is what a guest or a store account signs in with.
    R"(CREATE TABLE accounts (
           id INTEGER PRIMARY KEY, server_group TEXT NOT NULL, uid TEXT NOT NULL, network TEXT NOT NULL,
           identity TEXT UNIQUE, token TEXT NOT NULL, session TEXT, last_seq INTEGER NOT NULL DEFAULT 0,
           UNIQUE (server_group, uid)))",
    // The saved progress, in the sections and texts of the "load" reply.
    R"(CREATE TABLE records (
           account INTEGER NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
           UNIQUE (account, section, key)))",
    // The current session's answers, for repeated packets; an empty body stands for plain success.
    R"(CREATE TABLE answers (
           account INTEGER NOT NULL, seq INTEGER NOT NULL, body TEXT NOT NULL, UNIQUE (account, seq)))",
    "PRAGMA user_version = 1",
};

} // namespace

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
    : _file(file), _connection(nullptr, sqlite3_close_v2) {
    try {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(file.c_str(), &connection);
        _connection.reset(connection);
        Require(result == SQLITE_OK);
        sqlite3_busy_timeout(connection, static_cast<int>(lockWait.count()));
        // SQLite opens a file that it may not write to for reading only, and every operation would then fail.
        if (sqlite3_db_readonly(connection, "main") == 1) {
            throw StorageError("the file is read-only");
        }
        CheckOrCreateSchema();
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA synchronous = FULL");
    } catch (const StorageError& error) {
        throw StorageError(
            fmt::format("The saved farms in {} cannot be used: {}. The file was left as it is.",
                        file.string(), error.what()));
    }
}

void Database::CheckOrCreateSchema() {
    if (Value("PRAGMA quick_check") != "ok") {
        throw StorageError("the file is damaged");
    }
    const std::optional<std::string> version = Value("PRAGMA user_version");
    if (version == "0" && !Value("SELECT name FROM sqlite_schema")) {
        Atomically([this] {
            for (const char* statement : kSchema) {
                Run(statement);
            }
        });
    } else if (version != kSchemaVersion) {
        throw StorageError("the file is from a newer version of the game, or from another program");
    }
}

std::vector<Database::Row> Database::Query(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);

    int index = 0;
    for (const auto& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        const int result = text ? sqlite3_bind_text64(statement, ++index, text->empty() ? "" : text->data(),
                                                      text->size(), SQLITE_STATIC, SQLITE_UTF8)
                                : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter));
        Require(result == SQLITE_OK);
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    Require(result == SQLITE_DONE);
    return rows;
}

std::optional<std::string> Database::Value(const char* sql, Parameters parameters) {
    const std::vector<Row> rows = Query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().at(0));
}

void Database::Atomically(const std::function<void()>& work) {
    const bool outermost = sqlite3_get_autocommit(_connection.get()) != 0;
    // The outermost one takes the file for writing at once, while it can still wait for another program: a
    // transaction that has read could not wait for one that writes meanwhile.
    Run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT work");
    try {
        work();
        Run(outermost ? "COMMIT" : "RELEASE work");
    } catch (...) {
        // After some failures SQLite has rolled everything back by itself, and this finds nothing to undo.
        sqlite3_exec(_connection.get(), outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work", nullptr,
                     nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) {
        return found->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    _statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

void Database::Require(bool succeeded) const {
    if (succeeded) {
        return;
    }
    const int error = sqlite3_errcode(_connection.get());
    if (error == SQLITE_BUSY || error == SQLITE_LOCKED) {
        throw FileHeld(fmt::format("{} is locked by another program", _file.string()));
    }
    throw StorageError(sqlite3_errmsg(_connection.get()));
}

} // namespace brumvale::localserver
