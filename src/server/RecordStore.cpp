/*
 * Keeps texts and order marks in two SQLite tables, with databaseMutex held around the statements
 * that run after construction. A writer first queues its write under waitingMutex; whoever then
 * gets the database commits the whole queue in one transaction. CommitWaiting takes waitingMutex
 * while databaseMutex is held, and no method nests them the other way round, which would risk a
 * deadlock.
 */
#include "server/RecordStore.h"

namespace bellhop {

RecordStore::RecordStore(const std::string& path) : database(path) {
    database.CheckIntegrity();
    database.Run("PRAGMA journal_mode = WAL");
    // With a write-ahead log, FULL syncs at each commit; NORMAL could lose the latest commits in a
    // power cut.
    database.Run("PRAGMA synchronous = FULL");
    database.Run(
        "CREATE TABLE IF NOT EXISTS records"
        " (open_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (open_id, key))");
    database.Run(
        "CREATE TABLE IF NOT EXISTS orders (game_id TEXT NOT NULL, open_id TEXT NOT NULL, token TEXT NOT NULL,"
        " is_use INTEGER NOT NULL, PRIMARY KEY (game_id, open_id, token))");
}

std::string RecordStore::Read(std::string_view openId, std::string_view key) {
    const std::lock_guard lock(databaseMutex);
    std::string value;
    database.Run("SELECT value FROM records WHERE open_id = ? AND key = ?", {openId, key},
                 [&value](auto row) { value = std::get<std::string_view>(row[0]); });
    return value;
}

void RecordStore::Write(std::string_view openId, std::string_view key, std::string_view value) {
    PendingWrite write{openId, key, value};
    {
        const std::lock_guard lock(waitingMutex);
        waiting.push_back(&write);
    }
    const std::lock_guard lock(databaseMutex);
    // An earlier holder of the lock may have taken this write along: while A commits, B and C
    // queue; B then commits both, and C finds its own settled.
    if (!write.settled) CommitWaiting();
    if (write.failure) std::rethrow_exception(write.failure);
}

void RecordStore::CommitWaiting() {
    std::vector<PendingWrite*> batch;
    {
        const std::lock_guard lock(waitingMutex);
        // Emptying the queue in one swap frees waitingMutex before the slow commit, so new writers
        // can line up meanwhile.
        batch.swap(waiting);
    }
    std::exception_ptr failure;
    try {
        database.Transact([&] {
            for (const PendingWrite* write : batch) {
                database.Run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                             {write->openId, write->key, write->value});
            }
        });
    } catch (...) {
        // Kept rather than thrown on, because the queue is already empty: the other writers would
        // find nothing to commit and return as if saved.
        failure = std::current_exception();
    }
    for (PendingWrite* write : batch) {
        write->settled = true;
        write->failure = failure;
    }
}

void RecordStore::MarkOrder(std::string_view gameId, std::string_view openId, std::string_view token, bool used) {
    const std::lock_guard lock(databaseMutex);
    database.Run("INSERT OR REPLACE INTO orders VALUES (?, ?, ?, ?)", {gameId, openId, token, int64_t{used}});
}

}  // namespace bellhop
