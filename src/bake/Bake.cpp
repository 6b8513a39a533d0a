/*
 * Bakes the sources kind by kind: tables are joined, text files written as they are, sounds linked
 * from the cache, and sprites packed and mapped. Along the way grow an index of entries and a list
 * of written paths. The index is written after the files it names, and the list then decides what
 * stays in the output folder.
 */
#include "bake/Bake.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "bake/Sounds.h"
#include "bake/Sprites.h"
#include "bake/Tables.h"
#include "engine/base/Format.h"

namespace bellhop::bake {
namespace {

void CheckJson(const Source& source) {
    try {
        std::ignore = nlohmann::json::parse(source.text);
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = 1 + std::ranges::count(source.text.substr(0, error.byte - 1), '\n');
        throw ContentError(Format("{}:{}: this is not JSON", source.path, line));
    }
}

}  // namespace

void Bake(const std::string& assetsDir, const std::string& outputDir, const std::string& cacheDir) {
    const std::vector<Source> sources = ReadSources(assetsDir);
    const Output output(outputDir, cacheDir);
    Element index{"index"};
    std::vector<std::string> written{"index.xml"};
    // Puts a file into both the index and the list of files to keep. The path comes back as a
    // copy, which later growth of `written` cannot invalidate.
    const auto list = [&](const std::string& name, const std::string& source) {
        index.children.push_back({"file", {{"name", name}, {"source", source}}});
        return written.emplace_back("files/" + name);
    };

    std::map<std::string, std::vector<const Source*>> byName;
    for (const Source& source : sources) byName[source.fileName].push_back(&source);
    for (const auto& [name, files] : byName) {
        const Source& first = *files.front();
        if (name.ends_with(".csv")) {
            // Tables of one name are joined into one file; the index gives the first as its
            // source.
            output.Write(list(name, first.path), JoinTable(files));
        } else if (name.ends_with(".prefab") || name.ends_with(".kit") || name.ends_with(".rig") ||
                   name.ends_with(".json")) {
            if (files.size() > 1)
                throw ContentError(Format("{}:1: the name is already taken by {}", files[1]->path, first.path));
            if (name.ends_with(".json")) CheckJson(first);
            output.Write(list(name, first.path), first.text);
        } else if (!name.ends_with(".svg") && !name.ends_with(".compose") && !name.ends_with(".abc")) {
            throw ContentError(first.path + ":1: the bake knows no such kind of file");
        }
    }

    for (const BakedSound& sound : BakeSounds(sources, output)) {
        output.Link(list(sound.fileName, sound.source), sound.cachedFile);
        // `list` has just added this sound's entry, so it is the last child.
        index.children.back().Set("seconds", Format("{}", sound.seconds));
    }

    const auto sprites = BakeSprites(sources, output);
    output.Write(list("AtlasDatas.json", "assets"), AtlasMap(sprites));
    for (const auto& [name, sprite] : sprites) {
        index.children.push_back(sprite.entry);
        // Without this, RemoveAllBut would not be told to keep the pack.
        written.push_back(sprite.entry.Require("pack"));
    }
    output.Write("index.xml", ToXml(index));
    output.RemoveAllBut(written);
}

}  // namespace bellhop::bake
