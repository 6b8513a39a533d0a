/*
 * Looks up baked files, sprites and templates in maps that are filled from index.xml on first use.
 * Addresses are first cut down to a file name, which is the key. Templates are parsed when first
 * asked for and then kept, with one kit shared by them all. Nothing is erased and map entries do
 * not move, so the pointers handed out stay good.
 */
#include "engine/assets/Content.h"

#include <filesystem>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace bellhop {
namespace {

struct BakedFile {
    std::string path;
    std::string source;
    float seconds = 0;
};

Sprite ReadSprite(const Element& entry, const std::string& folder) {
    const auto rect = [&entry](std::string_view name) {
        // A rectangle left out becomes four zeros; one with fewer than four numbers makes `at`
        // throw.
        const auto edges = entry.Get(name, std::vector<float>(4));
        return Rect{{edges.at(0), edges.at(1)}, {edges.at(2), edges.at(3)}};
    };
    const Rect borders = rect("borders");
    Sprite sprite{entry.Require("name"), folder + entry.Require("pack"), rect("box"), rect("painted"), borders.min,
                  borders.max,           entry.Get("opaque", false)};
    const auto numbers = entry.Get("levels", std::vector<int>());
    for (size_t i = 0; i < sprite.levels.size(); ++i) {
        // One flat list holds four numbers for each level, so level 1 takes numbers 4 to 7.
        sprite.levels[i] = {numbers.at(4 * i), numbers.at(4 * i + 1), numbers.at(4 * i + 2), numbers.at(4 * i + 3)};
    }
    return sprite;
}

struct Index {
    Index() {
        const std::string folder = Desktop::ContentDir() + "/";
        const std::optional<std::string> text = Files::Read(folder + "index.xml");
        if (!text) throw ContentError(Format("the game's content is missing from {}", folder));
        for (const Element& entry : Element::Parse(*text, "index.xml").children) {
            const std::string& name = entry.Require("name");
            if (entry.tag == "sprite") {
                // For a repeated name emplace keeps the first entry.
                sprites.emplace(name, ReadSprite(entry, folder));
            } else {
                files.emplace(name, BakedFile{Format("{}files/{}", folder, name), entry.Require("source"),
                                              entry.Get("seconds", 0.0f)});
            }
        }
    }

    std::map<std::string, BakedFile, std::less<>> files;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Template, std::less<>> templates;
    std::optional<Kit> kit;
};

Index& State() {
    static Immortal<Index> index;
    return *index;
}

const Kit& SharedKit() {
    // Built on first need and not in Index's constructor, since FilesEndingIn calls State, which
    // would still be constructing. The kit is stored only when complete, so after an exception the
    // next call starts over.
    if (!State().kit) {
        Kit kit;
        kit.findTemplate = [](const std::string& address) {
            return Content::ReadXml(Content::FileName(address, ".prefab"));
        };
        for (const std::string& name : Content::FilesEndingIn(".kit")) kit.Add(*Content::ReadXml(name));
        State().kit = std::move(kit);
    }
    return *State().kit;
}

}  // namespace

// Empty text and "none" are valid and give null. An unknown name returns false and leaves `sprite`
// as it was.
bool ParseValue(std::string_view text, const Sprite*& sprite) {
    const bool none = text.empty() || text == "none";
    const Sprite* found = none ? nullptr : Content::FindSprite(text);
    if (none || found) sprite = found;
    return none || found;
}

namespace Content {

std::string FileName(std::string_view address, std::string_view ending) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so nothing is cut.
    address.remove_prefix(address.rfind('/') + 1);
    // The wanted ending is stripped first and put back below, so "a.prefab" does not end up with
    // it twice. For ".rig", "a_SkeletonData.asset" becomes "a" and then "a.rig".
    for (const std::string_view written : {ending, std::string_view("_SkeletonData.asset"), std::string_view(".png")}) {
        if (address.ends_with(written)) address.remove_suffix(written.size());
    }
    return Format("{}{}", address, ending);
}

std::optional<std::string> PathOf(std::string_view fileName) {
    const auto found = State().files.find(fileName);
    return found != State().files.end() ? std::optional(found->second.path) : std::nullopt;
}

std::vector<std::string> FilesEndingIn(std::string_view ending) {
    std::vector<std::string> names;
    for (const auto& entry : State().files) {
        if (entry.first.ends_with(ending)) names.push_back(entry.first);
    }
    return names;
}

// Gives 0 for an unknown file, and for one whose index entry has no length.
float SecondsOf(std::string_view fileName) {
    const auto found = State().files.find(fileName);
    return found != State().files.end() ? found->second.seconds : 0;
}

std::optional<Element> ReadXml(std::string_view fileName) {
    const auto found = State().files.find(fileName);
    const std::optional<std::string> text =
        found != State().files.end() ? Files::Read(found->second.path) : std::nullopt;
    return text ? std::optional(Element::Parse(*text, found->second.source)) : std::nullopt;
}

const Sprite* FindSprite(std::string_view address) {
    const auto found = State().sprites.find(FileName(address, ""));
    return found != State().sprites.end() ? &found->second : nullptr;
}

const Template* FindTemplate(std::string_view address) {
    const std::string name = FileName(address, ".prefab");
    if (const auto found = State().templates.find(name); found != State().templates.end()) return &found->second;
    const std::optional<Element> source = ReadXml(name);
    // If the template's constructor throws, no entry is added, and the next call reads the file
    // again. A missing file is not remembered either.
    return source ? &State().templates.try_emplace(name, *source, SharedKit()).first->second : nullptr;
}

std::vector<const Sprite*> AllSprites() {
    std::vector<const Sprite*> sprites;
    for (const auto& entry : State().sprites) sprites.push_back(&entry.second);
    return sprites;
}

void OverrideTables(const std::string& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Replaces the entry of a baked table or adds a new one; the file serves as its own source
        // in messages. Subfolders are not searched, and text that was loaded earlier keeps its old
        // content.
        if (file.path().extension() == ".csv") State().files[file.path().filename()] = {file.path(), file.path()};
    }
}

}  // namespace Content
}  // namespace bellhop
