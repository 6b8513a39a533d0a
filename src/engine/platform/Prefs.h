#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The saved keys: ints and texts, held in memory and kept in SQLite. All writes of one frame reach the disk as one
// transaction, so a kill never keeps a price without its goods. Until Open, the keys live in memory only.
namespace bellhop::Prefs {

using Value = std::variant<int, std::string>;

// Takes the data folder for this process and reads its keys. A damaged file is set aside, with a message. Throws
// Files::WriteError when the folder cannot be made or written or its disk is full, and std::runtime_error when another
// game holds it or its device id cannot be read.
void Open(const std::string& dataDir);
void Close();
// The folder that was opened.
const std::string& Folder();

// A key that is absent, or holds the other type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);
bool HasKey(std::string_view key);
std::vector<std::string> KeysStartingWith(std::string_view prefix);  // sorted

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// The loop calls this after each frame. After a failure the writes wait for a later call, a few seconds on; the first
// failure of a spell is logged.
bool Commit();
// Why the last commit failed, naming the file; empty when it succeeded.
const std::string& SaveFailure();

// Random, made at the first run, and kept in the file "device-id" beside the keys, since those can be wiped.
const std::string& DeviceId();

}  // namespace bellhop::Prefs
