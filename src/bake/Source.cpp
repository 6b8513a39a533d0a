/*
 * Loads the assets folder into memory and writes what is baked from it. The sources are sorted, so
 * that results do not depend on the order in which the file system lists them. Costly content goes
 * into the cache first and is then linked into the output folder, while other text is compared and
 * written there directly.
 */
#include "bake/Source.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace bellhop::bake {

namespace fs = std::filesystem;

std::vector<Source> ReadSources(const std::string& assetsDir) {
    std::vector<Source> sources;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(assetsDir)) {
        if (!file.is_regular_file() || file.path().filename().string().starts_with('.')) continue;
        const fs::path below = file.path().lexically_relative(assetsDir);
        std::optional<std::string> text = Files::Read(file.path());
        if (!text) throw ContentError(Format("{}:1: cannot be read", file.path().string()));
        sources.push_back({"assets" / below, below.filename(), below.parent_path(), std::move(*text)});
    }
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

std::string Output::KeyOf(std::string_view input) {
    // Raise this when the same source should bake to something else.
    constexpr int kRecipeVersion = 1;
    // The length is part of the key, so inputs of different length get different keys even if
    // their hashes agree.
    return Format("{:016x}-{}-{}", std::hash<std::string_view>()(input), input.size(), kRecipeVersion);
}

std::string Output::Cached(const std::string& name, const std::function<std::string()>& make) const {
    std::string path = cache + "/" + name;
    // Only the name decides whether there is a hit, so it must cover everything that affects the
    // content. When `make` throws, nothing is written and the next call tries again.
    if (!fs::exists(path)) Files::Write(path, make());
    return path;
}

void Output::Write(const std::string& path, std::string_view content) const {
    if (Files::Read(folder + "/" + path) != content) Files::Write(folder + "/" + path, content);
}

void Output::Link(const std::string& path, const std::string& cachedFile) const {
    const fs::path target = fs::path(folder) / path;
    std::error_code failure;
    if (fs::equivalent(target, cachedFile, failure)) return;
    fs::create_directories(target.parent_path());
    // The old file is removed, not overwritten: it may be a hard link whose data the cache still
    // shares, and a link cannot be made over an existing name.
    fs::remove(target);
    fs::create_hard_link(cachedFile, target, failure);
    if (failure) fs::copy_file(cachedFile, target);
}

void Output::RemoveAllBut(const std::vector<std::string>& paths) const {
    const std::set<fs::path> wanted(paths.begin(), paths.end());
    // Removal waits until the walk is over, since it is unspecified how an iterator treats files
    // deleted under it.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && !wanted.contains(file.path().lexically_relative(folder))) stale.push_back(file);
    }
    for (const fs::path& file : stale) fs::remove(file);
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index; (index = next++) < count;) {
                try {
                    job(index);
                } catch (...) {
                    failures[index] = std::current_exception();
                }
            }
        });
    }
    // Destroying the threads joins them, so `failures` is complete before it is read. The failure
    // of the lowest index is thrown, whichever came first in time.
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

std::string ToXml(const Element& element) {
    std::string xml = "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        xml += " " + name + "=\"";
        for (const char c : value)
            xml += c == '"' || c == '&' || c == '<' ? Format("&#{};", int{c}) : std::string(1, c);
        xml += '"';
    }
    if (element.children.empty()) return xml + "/>\n";
    xml += ">\n";
    for (const Element& child : element.children) xml += ToXml(child);
    return xml + "</" + element.tag + ">\n";
}

}  // namespace bellhop::bake
