#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files, read and written in one go.
namespace bellhop::Files {

// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);

enum class Access { Public, Private };  // Private is mode 0600

// A file or folder that cannot be made or written: the folder is read-only, say, or the disk is full.
class WriteError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Replaces the file in one step, so that nobody ever sees half of it, and makes its folder when need be. Throws
// WriteError, naming the file.
void Write(const std::string& path, std::string_view content, Access access = Access::Public);

// A new empty folder among the temporary files, its name made of `prefix` and six random characters. Throws
// std::runtime_error, naming it.
std::string MakeTempFolder(std::string_view prefix);

}  // namespace bellhop::Files
