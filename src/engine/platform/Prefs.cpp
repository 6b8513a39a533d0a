/*
 * Keeps the saved keys in a map and writes changes to SQLite in batches. Open locks the folder,
 * reads the device id and loads the database, in that order, so nothing is read before the lock is
 * held. Setters and deletions change the map at once and note the key in `unsaved`; Commit then
 * writes the noted keys in one transaction. Close makes a last attempt to commit before it
 * releases the lock.
 */
#include "engine/platform/Prefs.h"

#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Database.h"

namespace bellhop::Prefs {
namespace {

namespace fs = std::filesystem;

constexpr double kRetrySeconds = 2;

struct Store {
    std::map<std::string, Value, std::less<>> values;
    // Names only: the value is looked up at commit, so a key changed many times in a frame is
    // written once, in its last state.
    std::set<std::string, std::less<>> unsaved;
    std::optional<Database> database;
    std::string deviceId;
    std::string folder;
    std::string failure;  // of the last commit
    int lock = -1;
    double nextTry = 0;
};

Store& State() {
    static Immortal<Store> store;
    return *store;
}

std::string NewDeviceId() {
    return Crypto::RandomText(32, "0123456789abcdef");
}

void TakeFolder(const std::string& dataDir) {
    std::error_code notMade;
    // A failure here is only remembered, because opening the lock file decides whether the folder
    // is usable. It then selects the message.
    fs::create_directories(dataDir, notMade);
    const int lock = open((dataDir + "/game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0 && notMade)
        throw Files::WriteError(Format("cannot make the data folder {}: {}", dataDir, notMade.message()));
    if (lock < 0)
        throw Files::WriteError(Format("cannot write to the data folder {}: {}", dataDir, std::strerror(errno)));
    // The lock lasts as long as the descriptor is open, and the system drops it when the process
    // dies, so a game.lock left behind blocks nobody. LOCK_NB refuses at once instead of waiting
    // for the other game.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error(Format("another game is already running on the data folder {}", dataDir));
    }
    State().lock = lock;
}

void ReadDeviceId(const std::string& path) {
    // A missing file counts as empty and leads to a new id, while one that exists but cannot be
    // read gives no value and throws.
    const std::optional<std::string> stored = fs::exists(path) ? Files::Read(path) : "";
    // A new id in its place would cut the player off from their copy on the server.
    if (!stored) throw std::runtime_error("cannot read " + path);
    const auto words = SplitWords(*stored);
    State().deviceId = words.empty() ? NewDeviceId() : words[0];
    if (words.empty()) Files::Write(path, State().deviceId + "\n", Files::Access::Private);
}

void ReadKeys(const std::string& path) {
    Store& store = State();
    // Open may call this twice, and rows taken from a damaged file before the error must not
    // survive into the second reading.
    store.values.clear();
    Database& database = store.database.emplace(path);
    database.CheckIntegrity();
    // With a write-ahead log a commit is whole after any crash without waiting for the disk in the frame.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = NORMAL");
    database.Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    database.Run("SELECT key, value FROM prefs", {}, [&](auto row) {
        // The value column has no declared type, so SQLite keeps ints and texts as they were given
        // and the stored type selects the Value. Anything else, such as a blob, is a broken row.
        const auto* key = std::get_if<std::string_view>(&row[0]);
        const auto* text = std::get_if<std::string_view>(&row[1]);
        const auto* number = std::get_if<int64_t>(&row[1]);
        if (!key || (!text && !number)) throw DatabaseError(path + ": it holds a broken row", true);
        store.values[std::string(*key)] = text ? Value(std::string(*text)) : Value(static_cast<int>(*number));
    });
}

void Set(std::string_view key, Value value) {
    const auto [place, added] = State().values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without `added` storing 0 under a new key would look
    // like no change and never be saved. Equal values are skipped to spare the disk.
    if (!added && place->second == value) return;
    place->second = std::move(value);
    State().unsaved.insert(place->first);
}

// Null both when the key is absent and when it holds the other type. The pointer is good only
// until the key is deleted or set again.
template <class T>
const T* Find(std::string_view key) {
    const auto found = State().values.find(key);
    return found != State().values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void WriteKey(Database& database, const std::string& key) {
    constexpr std::string_view kPut = "INSERT OR REPLACE INTO prefs VALUES (?, ?)";
    if (const int* number = Find<int>(key)) {
        database.Run(kPut, {key, int64_t{*number}});
    } else if (const auto* text = Find<std::string>(key)) {
        database.Run(kPut, {key, *text});
    } else {
        // A noted key with no value in the map has been deleted since the last commit, so its row
        // goes too.
        database.Run("DELETE FROM prefs WHERE key = ?", {key});
    }
}

}  // namespace

void Open(const std::string& dataDir) {
    TakeFolder(dataDir);
    State().folder = dataDir;
    ReadDeviceId(dataDir + "/device-id");
    const std::string path = dataDir + "/save.db";
    try {
        try {
            ReadKeys(path);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            // The database is closed before its file is set aside, and the second ReadKeys then
            // starts a new one.
            State().database.reset();
            // SetAside runs as an argument of this message, so removing the log line would also
            // leave the damaged file in place.
            Log::Error("the save file is damaged ({}); it was set aside as {}", error.what(), Database::SetAside(path));
            ReadKeys(path);
        }
    } catch (const DatabaseError& error) {
        State().database.reset();
        // Reached with damage only if the second reading finds it as well. Other database errors
        // become a WriteError, which callers of Open can tell apart.
        if (error.IsDamage()) throw;
        throw Files::WriteError(error.what());
    }
}

void Close() {
    // Clears any wait after a failed commit, or this last attempt could return false without
    // trying.
    State().nextTry = 0;
    if (!Commit()) Log::Error("the last changes were not saved: {}", State().failure);
    // The database closes before the lock is released, so the next game cannot take the folder
    // while this one still has the file open.
    State().database.reset();
    if (State().lock >= 0) close(State().lock);
    State() = {};
}

const std::string& Folder() {
    return State().folder;
}

int GetInt(std::string_view key, int fallback) {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = State().values.find(key);
    return found != State().values.end() ? std::optional(found->second) : std::nullopt;
}

bool HasKey(std::string_view key) {
    return State().values.contains(key);
}

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    const auto& values = State().values;
    // The map is sorted, so matches lie together from lower_bound on. For "item." the walk takes
    // "item.1" and "item.2" and stops at "items". The names are copied, so a caller may delete
    // keys while going through them.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (State().values.erase(std::string(key))) State().unsaved.emplace(key);
}

void DeleteAll() {
    // The names have to be noted before the map is cleared, or their rows would stay in the
    // database and return at the next Open.
    for (const auto& entry : State().values) State().unsaved.insert(entry.first);
    State().values.clear();
}

bool Commit() {
    Store& store = State();
    if (store.unsaved.empty()) return true;
    // After a failure at second 100, calls before second 102 return false without touching the
    // disk, and the noted keys keep collecting.
    if (Clock::RealTime() < store.nextTry) return false;
    try {
        // Without a database the changes count as committed, though they exist only in memory.
        if (store.database) {
            store.database->Transact([&store] {
                for (const std::string& key : store.unsaved) WriteKey(*store.database, key);
            });
        }
    } catch (const DatabaseError& error) {
        // The game goes on and tells the player, so a disk that stays full is not a line every few seconds.
        if (store.failure.empty()) Log::Error("the game could not be saved and will try again: {}", error.what());
        store.failure = error.what();
        store.nextTry = Clock::RealTime() + kRetrySeconds;
        return false;
    }
    if (!store.failure.empty()) Log::Info("the game is saved again");
    store.failure.clear();
    // Reached only after the transaction has succeeded. A failure leaves the set whole, so the
    // next attempt writes the old changes together with the new.
    store.unsaved.clear();
    return true;
}

const std::string& SaveFailure() {
    return State().failure;
}

const std::string& DeviceId() {
    // An id made before Open lives only in memory, and Open replaces it with the one for the
    // folder.
    if (State().deviceId.empty()) State().deviceId = NewDeviceId();
    return State().deviceId;
}

}  // namespace bellhop::Prefs
