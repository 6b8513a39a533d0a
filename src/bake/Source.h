#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Element.h"

namespace bellhop::bake {

// One file of the assets folder.
struct Source {
    std::string path;  // as messages name it
    std::string fileName;
    std::string folder;  // below the assets folder
    std::string text;
};

std::vector<Source> ReadSources(const std::string& assetsDir);

// Where the bake writes. It leaves unchanged files alone, and keeps what is costly to make in a cache that is keyed by
// content, which several build folders may share.
class Output {
public:
    Output(std::string outputDir, std::string cacheDir) : folder(std::move(outputDir)), cache(std::move(cacheDir)) {}

    // The name under which something made from `input` is kept.
    static std::string KeyOf(std::string_view input);
    // The path of the cache's file `name`, after `make` has given its content if there was none.
    std::string Cached(const std::string& name, const std::function<std::string()>& make) const;

    void Write(const std::string& path, std::string_view content) const;
    // Puts a file of the cache at `path`, unless it is there already.
    void Link(const std::string& path, const std::string& cachedFile) const;
    void RemoveAllBut(const std::vector<std::string>& paths) const;

private:
    std::string folder;
    std::string cache;
};

// Runs `job` for each index on all cores, and throws the first failure when all are done.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& job);

std::string ToXml(const Element& element);

}  // namespace bellhop::bake
