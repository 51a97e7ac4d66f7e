#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brumvale::localserver {

/// The storage failed. Unlike a refused packet, this fails the whole request, which the client then repeats.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another program held the file for longer than the server waits for it. Its message names the file.
struct FileHeld : StorageError {
    using StorageError::StorageError;
};

/// The server's SQLite file. Statements are literals with bound parameters, prepared once.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;
    using Row = std::vector<std::string>;

    /// How long a statement waits for another program to let go of the file before it fails.
    static constexpr std::chrono::milliseconds kLockWait{5'000};

    /// Creates the file when there is none. One that is damaged, foreign, newer or read-only is refused and
    /// left as it is.
    explicit Database(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kLockWait);

    std::vector<Row> Query(const char* sql, Parameters parameters = {});
    void Run(const char* sql, Parameters parameters = {}) { Query(sql, parameters); }
    /// The first column of the first row.
    std::optional<std::string> Value(const char* sql, Parameters parameters = {});

    /// Keeps all that `work` changes or, when it throws, none of it. Nests; the outermost one waits for the
    /// file to itself and is on disk when it returns.
    void Atomically(const std::function<void()>& work);

private:
    void CheckOrCreateSchema();
    sqlite3_stmt* Prepared(const char* sql);
    void Require(bool succeeded) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
};

} // namespace brumvale::localserver
