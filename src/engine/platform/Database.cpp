/*
 * Runs SQL on one SQLite connection and turns failing result codes into exceptions. Run is the
 * centre: it finds or prepares the statement, binds, steps and hands each row to the handler; the
 * integrity check and a transaction's begin and commit go through it. Prepared statements are kept
 * by their SQL text for the life of the object.
 */
#include "engine/platform/Database.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include <sqlite3.h>

#include "engine/base/Format.h"

namespace bellhop {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

int Bind(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
    if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&cell)) {
        // The text is not copied, so it must outlive the stepping. An empty view may hold a null
        // pointer, which SQLite would bind as NULL instead of an empty text.
        return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Database::Cell Column(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) return int64_t{sqlite3_column_int64(statement, index)};
    // Reals come out as text too; NULL gives a null pointer and so an empty cell.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    if (!text) return {};
    return std::string_view(text, sqlite3_column_bytes(statement, index));
}

}  // namespace

// The connection closes only once its statements are finalised, so the map must stay declared
// after it and be destroyed first.
void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(std::string filePath) : path(std::move(filePath)) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    // Owned before the check, since SQLite usually hands out a handle even when opening fails, and
    // the error text is read from it.
    connection.reset(handle);
    Check(result);
    sqlite3_busy_timeout(handle, kBusyTimeoutMilliseconds);
}

std::string Database::SetAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::string aside;
    for (int number = 1; fs::exists(aside = Format("{}.damaged-{}", path, number));) ++number;
    fs::rename(path, aside);
    // SQLite finds these by the database's name, so they must follow it and not meet a new file of
    // the old name.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
    return aside;
}

void Database::CheckIntegrity() {
    Run("PRAGMA quick_check", {}, [this](auto row) {
        if (row[0] != Cell("ok")) throw DatabaseError(path + ": it fails its own check", true);
    });
}

// A handler must not run its own SQL text again, as both calls would share one statement.
void Database::Run(std::string_view sql, std::initializer_list<Cell> parameters, const RowHandler& onRow) {
    auto known = statements.find(sql);
    if (known == statements.end()) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
        known = statements.emplace(sql, prepared).first;
    }
    sqlite3_stmt* statement = known->second.get();
    // Resets the statement on a throw as well; left halfway, it would keep its lock and refuse new
    // bindings.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> rewind(statement, &sqlite3_reset);

    int index = 0;
    for (const Cell& parameter : parameters) Check(Bind(statement, ++index, parameter));
    std::vector<Cell> row(sqlite3_column_count(statement));
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < std::ssize(row); ++column) row[column] = Column(statement, column);
        if (onRow) onRow(row);
    }
    Check(result);
}

void Database::Transact(const std::function<void()>& body) {
    // Takes the write lock at once, so waiting for another writer happens before the body runs.
    // Calls cannot be nested.
    Run("BEGIN IMMEDIATE");
    try {
        body();
        Run("COMMIT");
    } catch (...) {
        // Not through Run, whose exception would replace the one being passed on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file does not hold our tables.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // "disk I/O error" alone does not tell a full disk from a folder that may not be written.
    const int primary = result & 0xFF;
    const int systemError =
        primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? sqlite3_system_errno(connection.get()) : 0;
    const std::string reason = systemError ? Format(" ({})", std::strerror(systemError)) : "";
    throw DatabaseError(Format("{}: {}{}", path, sqlite3_errmsg(connection.get()), reason), damaged);
}

}  // namespace bellhop
