#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace bellhop {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool fileIsDamaged) : runtime_error(message), damaged(fileIsDamaged) {}

    // The file itself is bad, as opposed to the disk or the folder that it is on.
    bool IsDamage() const { return damaged; }

private:
    bool damaged;
};

// One SQLite file, for one thread at a time. Values only ever reach a statement as bound parameters. Every failure
// throws a DatabaseError that names the file.
class Database {
public:
    using Cell = std::variant<std::monostate, int64_t, std::string_view>;
    using RowHandler = std::function<void(std::span<const Cell>)>;

    // Creates the file when there is none.
    explicit Database(std::string filePath);
    // Renames a damaged file that is not open, with its log, and gives the new name.
    static std::string SetAside(const std::string& path);

    // Reads the whole file, so that damage shows now.
    void CheckIntegrity();
    // One statement, which is kept prepared. The cells of a row last only as long as the handler runs.
    void Run(std::string_view sql, std::initializer_list<Cell> parameters = {}, const RowHandler& onRow = {});
    // Commits all that `body` writes, or nothing when it or the commit throws.
    void Transact(const std::function<void()>& body);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int result) const;

    std::string path;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements;
};

}  // namespace bellhop
