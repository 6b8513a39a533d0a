#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Database.h"

namespace bellhop {

// The server's named texts, by player, and its marks on paid orders. Any thread may use it. A write returns once it
// is on the disk; writes that wait at the same time share one commit. Every failure throws a DatabaseError.
class RecordStore {
public:
    explicit RecordStore(const std::string& path);

    // Empty for a key that was never written.
    std::string Read(std::string_view openId, std::string_view key);
    void Write(std::string_view openId, std::string_view key, std::string_view value);
    void MarkOrder(std::string_view gameId, std::string_view openId, std::string_view token, bool used);

private:
    struct PendingWrite {
        std::string_view openId, key, value;
        bool settled = false;
        std::exception_ptr failure;
    };

    void CommitWaiting();

    std::mutex databaseMutex;
    Database database;
    std::mutex waitingMutex;
    std::vector<PendingWrite*> waiting;  // each lives in a Write call that cannot return before it is settled
};

}  // namespace bellhop
