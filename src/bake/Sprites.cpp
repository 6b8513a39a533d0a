/*
 * Bakes sprites in two stages: the .svg files are drawn in parallel, then the .compose recipes
 * make aliases and new sprites from those already in the map. BakePack does the caching for both:
 * it keeps the compressed pixels in a .pack file and the index entries in a .sprites file, and
 * reads the entries back from there whether they are new or not. Add fills the map and refuses a
 * name that is taken. The finished map also yields the JSON list of the sprites in each atlas.
 */
#include "bake/Sprites.h"

#include <algorithm>
#include <list>

#include "bake/Raster.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace bellhop::bake {
namespace {

using SpriteMap = std::map<std::string, BakedSprite>;

std::string ToText(const Rect& rect) {
    return Format("{} {} {} {}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

Element AppendToPack(const Raster& raster, std::string& pack) {
    const Bitmap normal = Halve(raster.pixels);
    const Bitmap small = Halve(normal);
    std::string levels;
    // Each level adds its width, height, offset in the pack and byte count, so pack.size() must be
    // read before the bytes are appended. A raster of 32 x 32 pixels gives levels of 8, 16 and 32
    // a side, and Unpack relies on the largest coming last.
    for (const Bitmap* level : {&small, &normal, &raster.pixels}) {
        const std::string bytes = level->Compress();
        levels += Format("{} {} {} {} ", level->width, level->height, pack.size(), bytes.size());
        pack += bytes;
    }
    // Alpha is the top byte, and from 0xF8 on, 248 of 255, it passes as opaque.
    const bool opaque = std::ranges::all_of(small.pixels, [](uint32_t pixel) { return pixel >> 24 >= 0xF8; });
    return {"sprite",
            {{"name", raster.name},
             {"line", std::to_string(raster.line)},
             {"box", ToText(raster.box)},
             {"painted", ToText(raster.painted)},
             {"borders", ToText(raster.borders)},
             {"opaque", opaque ? "1" : "0"},
             {"levels", levels}}};
}

// The sprites that `draw` gives, drawn only when the cache has nothing made from this `input`.
std::vector<BakedSprite> BakePack(const Source& source, std::string_view input, const Output& output,
                                  const std::function<std::vector<Raster>()>& draw) {
    const std::string key = Output::KeyOf(input);
    const std::string listPath = output.Cached(key + ".sprites", [&] {
        Element list{"sprites"};
        std::string pack;
        for (const Raster& raster : draw()) list.children.push_back(AppendToPack(raster, pack));
        // The pack is stored before this function returns and the .sprites file is written, so a
        // list found in the cache has had its pack written first.
        output.Cached(key + ".pack", [&pack] { return pack; });
        return ToXml(list);
    });
    const std::string cachedPack = listPath.substr(0, listPath.rfind('.')) + ".pack";
    output.Link("pixels/" + key, cachedPack);
    std::vector<BakedSprite> sprites;
    for (Element& entry : Element::Parse(Files::Read(listPath).value_or(""), source.path).children) {
        // Errors about this sprite should point to its line in the source, not in the cached list.
        entry.line = entry.Get("line", 1);
        entry.Set("pack", "pixels/" + key);
        sprites.push_back({std::move(entry), "Assets/Atlases/" + source.folder + ".atlas", cachedPack});
    }
    return sprites;
}

void Add(SpriteMap& sprites, BakedSprite sprite) {
    const std::string name = sprite.entry.Require("name");
    if (const auto other = sprites.find(name); other != sprites.end()) {
        sprite.entry.Fail(Format("there is already a sprite \"{}\" in {}", name, *other->second.entry.file));
    }
    sprites.emplace(name, std::move(sprite));
}

const BakedSprite& Named(const SpriteMap& sprites, const Element& element) {
    const auto found = sprites.find(element.Require("sprite"));
    if (found == sprites.end()) element.FailValue("sprite");
    return found->second;
}

Raster Unpack(const BakedSprite& sprite) {
    const auto edges = sprite.entry.Get("painted", std::vector<float>());
    // Numbers 8 to 11 describe the third and largest level: width, height, offset and byte count.
    const auto levels = sprite.entry.Get("levels", std::vector<int>());
    const std::string bytes = Files::Read(sprite.cachedPack).value().substr(levels[10], levels[11]);
    return {.painted = {{edges[0], edges[1]}, {edges[2], edges[3]}},
            .pixels = Bitmap::Decompress(bytes, levels[8], levels[9]).value()};
}

void Unroll(const Element& parent, std::vector<Element>& out) {
    for (const Element& child : parent.children) {
        if (child.tag != "Each") {
            out.push_back(child);
            continue;
        }
        // The variable is replaced before the copy's own children are unrolled, so an inner Each
        // can use it. Two children under an Each with two words give four elements.
        for (std::string_view value : SplitWords(child.Require("in"))) {
            Element copy = child;
            copy.Substitute(child.Require("var"), value);
            Unroll(copy, out);
        }
    }
}

void BakeComposed(const Source& source, const Element& recipe, const Output& output, SpriteMap& sprites) {
    if (recipe.tag == "Alias") {
        // An alias shares the pack, levels and atlas of its sprite; only its name and its place in
        // the sources are its own.
        BakedSprite alias = Named(sprites, recipe);
        alias.entry.Set("name", recipe.Require("name"));
        alias.entry.file = recipe.file;
        alias.entry.line = recipe.line;
        return Add(sprites, std::move(alias));
    }
    if (recipe.tag != "Sprite") recipe.Fail("expected <Sprite>, <Alias> or <Each>");
    const Vec2 size = recipe.Get("size", Vec2());
    if (size.x <= 0 || size.y <= 0) recipe.FailValue("size");
    std::vector<Element> parts;
    Unroll(recipe, parts);
    std::string input = ToXml(recipe);
    for (const Element& part : parts) {
        const Element& entry = Named(sprites, part).entry;
        // The pack and levels of each part are added so that a change in its pixels gives the
        // composed sprite a new key.
        input += entry.Require("pack") + entry.Require("levels");
    }
    std::vector<BakedSprite> baked = BakePack(source, input, output, [&] {
        // The layers keep pointers to these, and a list, unlike a vector, does not move its
        // elements as it grows.
        std::list<Raster> unpacked;
        std::vector<Layer> layers;
        layers.reserve(parts.size());
        for (const Element& part : parts) {
            layers.push_back(
                {&unpacked.emplace_back(Unpack(Named(sprites, part))),
                 Affine::From(part.Get("at", Vec2()), part.Get("rotate", 0.0f), part.Get("scale", Vec2{1, 1}))});
        }
        Raster raster = Compose(size, layers);
        raster.name = recipe.Require("name");
        return std::vector{std::move(raster)};
    });
    // ToXml leaves out where an element stood, so a recipe that moved within its file still hits
    // the cache and needs its present line set here.
    baked[0].entry.line = recipe.line;
    Add(sprites, std::move(baked[0]));
}

}  // namespace

SpriteMap BakeSprites(const std::vector<Source>& sources, const Output& output) {
    std::vector<std::vector<BakedSprite>> drawn(sources.size());
    ForEachInParallel(sources.size(), [&](size_t i) {
        const Source& source = sources[i];
        if (!source.fileName.ends_with(".svg")) return;
        drawn[i] = BakePack(source, source.fileName + source.text, output, [&source] { return RasteriseSvg(source); });
    });
    SpriteMap sprites;
    for (std::vector<BakedSprite>& sheet : drawn) {
        for (BakedSprite& sprite : sheet) Add(sprites, std::move(sprite));
    }

    // A recipe may use a sprite that another makes, so those that cannot be made yet wait for the next round.
    std::vector<std::pair<const Source*, Element>> waiting;
    for (const Source& source : sources) {
        if (!source.fileName.ends_with(".compose")) continue;
        std::vector<Element> recipes;
        Unroll(Element::Parse(source.text, source.path), recipes);
        for (Element& recipe : recipes) waiting.emplace_back(&source, std::move(recipe));
    }
    // Bakes a recipe if its sprites are there, and answers whether it can leave the queue. With
    // the recipes listed as roof, wall, brick, where roof uses wall and wall uses brick, the first
    // round bakes brick, the second wall and the third roof.
    const auto tryBake = [&](const auto& job) {
        // The recipe itself is checked along with its parts, because an Alias names its sprite on
        // its own element.
        std::vector<Element> parts{job.second};
        Unroll(job.second, parts);
        const auto missing = [&](const Element& part) {
            return part.Find("sprite") && !sprites.contains(*part.Find("sprite"));
        };
        if (std::ranges::any_of(parts, missing)) return false;
        BakeComposed(*job.first, job.second, output, sprites);
        return true;
    };
    while (std::erase_if(waiting, tryBake) > 0) continue;
    // What is left needs a sprite that does not exist or that depends on the recipe itself. Baking
    // it anyway makes BakeComposed fail with a message that points to the recipe.
    for (const auto& [source, recipe] : waiting) BakeComposed(*source, recipe, output, sprites);
    return sprites;
}

std::string AtlasMap(const SpriteMap& sprites) {
    std::map<std::string, std::string> lists;
    for (const auto& [name, sprite] : sprites) {
        std::string& list = lists[sprite.atlas];
        list += Format("{}\"{}\"", list.empty() ? "" : ",", name);
    }
    std::string atlases;
    for (const auto& [atlas, list] : lists)
        atlases += Format("{}\n{{\"name\":\"{}\",\"sp\":[{}]}}", atlases.empty() ? "" : ",", atlas, list);
    return Format("{{\"datas\":[{}]}}\n", atlases);
}

}  // namespace bellhop::bake
