/*
 * Reads and replaces whole files and makes temporary folders through POSIX calls. Write fills a
 * draft beside the target and then renames it over the target, which works in one step only within
 * one file system. Read reports failure by an empty optional, the other two by throwing.
 */
#include "engine/base/Files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Format.h"

namespace bellhop::Files {

std::optional<std::string> Read(const std::string& path) {
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    struct stat status {};
    // Only a regular file has a size to read by, so folders and pipes are refused. An empty file
    // gives an empty string, not nullopt.
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string content(status.st_size, '\0');
    if (std::fread(content.data(), 1, content.size(), file.get()) != content.size()) return std::nullopt;
    return content;
}

void Write(const std::string& path, std::string_view content, Access access) {
    std::error_code ignored;  // making the file gives the better message
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    // mkstemp creates the draft with mode 0600, so only a public file needs its mode changed.
    bool good = file >= 0 && (access == Access::Private || fchmod(file, 0644) == 0);
    // write may take just a part, so each round cuts off what was taken.
    while (good && !content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        good = written > 0;
        if (good) content.remove_prefix(written);
    }
    // Private files hold keys and ids that nothing could make again.
    if (good && access == Access::Private) good = fsync(file) == 0;
    if (file >= 0) good = close(file) == 0 && good;
    if (good && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // The reason is fetched before unlink, which may change errno.
    const std::string reason = std::strerror(errno);
    if (file >= 0) unlink(draft.c_str());
    throw WriteError(Format("cannot write {}: {}", path, reason));
}

std::string MakeTempFolder(std::string_view prefix) {
    std::string path = std::filesystem::temp_directory_path() / Format("{}XXXXXX", prefix);
    if (!mkdtemp(path.data())) throw std::runtime_error(Format("cannot make {}: {}", path, std::strerror(errno)));
    return path;
}

}  // namespace bellhop::Files
