/*
 * Builds a Rig from its XML source and the bases that it inherits from. Flatten lays each derived
 * source over its base, and RigReader turns the result into bones, slots, skins and clips that
 * refer to each other by index. Rig::Read shares finished rigs by file name through weak pointers,
 * so the cache itself keeps none alive.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <map>

#include "engine/assets/Content.h"
#include "engine/base/Immortal.h"

namespace bellhop {
namespace {

// Ends a chain of bases that leads back to itself with an error instead of endless recursion.
constexpr int kLongestAncestry = 8;

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

// For references by name. It sees only what has been read so far, so an entry must stand before
// those that refer to it.
template <class Item>
int Named(const std::vector<Item>& items, const Element& element, std::string_view attribute) {
    const int index = IndexOf(items, element.Require(attribute));
    if (index < 0) element.FailValue(attribute);
    return index;
}

// Lays one element of a derived rig over its parent's children, matched by tag and name. An
// unmatched one is inserted, a clip is replaced whole, and anything else is merged: a slot that
// gives only a colour keeps its inherited sprite.
void Override(Element& parent, Element change) {
    auto& children = parent.children;
    const auto find = [&](const std::string& name) {
        return std::ranges::find_if(children,
                                    [&](const Element& e) { return e.tag == change.tag && e.Require("name") == name; });
    };
    const auto same = find(change.Require("name"));
    if (same == children.end()) {
        // New elements go last unless `after` names a sibling of the same tag. The place matters,
        // as slots are drawn in this order and bones must follow their parents. On an element that
        // already exists `after` moves nothing.
        auto place = children.end();
        if (const std::string* after = change.Find("after")) {
            if ((place = find(*after)) == children.end()) change.FailValue("after");
            ++place;
        }
        children.insert(place, std::move(change));
    } else if (change.tag == "clip") {
        *same = std::move(change);
    } else {
        for (auto& [name, value] : change.attributes) same->Set(name, std::move(value));
        // The base is checked by itself, so a mistake found here is in the change.
        same->file = change.file;
        same->line = change.line;
        for (Element& child : change.children) Override(*same, std::move(child));
    }
}

// The rig's source with all that it inherits.
Element Flatten(Element own, const Rig::FileReader& readFile, int depth) {
    own.AllowOnly("base parts mix abstract");
    if (!own.Find("base")) return own;
    std::optional<Element> base = readFile(Content::FileName(own.Require("base"), ".rig"));
    if (!base || depth > kLongestAncestry) own.FailValue("base");
    Element whole = Flatten(std::move(*base), readFile, depth + 1);
    // Being abstract is not inherited: a rig made from an abstract base is a full one unless it
    // says otherwise itself.
    whole.Set("abstract", "false");
    for (auto& [name, value] : own.attributes) whole.Set(name, std::move(value));
    for (Element& child : own.children) Override(whole, std::move(child));
    return whole;
}

// Serves for one Read, which moves the finished rig out.
class RigReader {
public:
    explicit RigReader(Element flattened) : source(std::move(flattened)), abstract(source.Get("abstract", false)) {
        // This comes after flattening, so the `parts` of the derived rig holds for inherited
        // elements too.
        source.Substitute("parts", source.Get("parts", std::string()));
    }

    Rig Read() {
        rig.mix = source.Get("mix", 0.0f);
        // The root is bone 0, where BoneOr puts whatever names no bone.
        rig.bones.push_back({"root", -1, {}, 0, {1, 1}});
        // The order of this table is the order of reading: slots name bones, skins name slots, and
        // clips name both. The file itself may mix the kinds freely.
        const std::pair<std::string_view, void (RigReader::*)(const Element&)> kinds[] = {
            {"bone", &RigReader::AddBone},
            {"slot", &RigReader::AddSlot},
            {"skin", &RigReader::AddSkin},
            {"clip", &RigReader::AddClip}};
        // The loop below would pass over an unknown tag in silence, so it is caught here.
        for (const Element& element : source.children) {
            if (std::ranges::none_of(kinds, [&](const auto& kind) { return kind.first == element.tag; }))
                element.Fail("it has no place in a rig");
        }
        for (const auto& [tag, add] : kinds) {
            for (const Element& element : source.children) {
                if (element.tag == tag) (this->*add)(element);
            }
        }
        return std::move(rig);
    }

private:
    // A sprite that is not found is accepted in an abstract rig or an optional slot. It then stays
    // null, and Skeleton draws nothing for it.
    bool FindSprite(std::string_view name, int slot, const Sprite*& sprite) const {
        sprite = nullptr;
        return ParseValue(name, sprite) || abstract || optional[slot];
    }

    const Sprite* SpriteOf(const Element& element, int slot) const {
        const Sprite* sprite = nullptr;
        if (!FindSprite(element.Get("sprite", std::string()), slot, sprite)) element.FailValue("sprite");
        return sprite;
    }

    int BoneOr(const Element& element, std::string_view attribute) const {
        return element.Find(attribute) ? Named(rig.bones, element, attribute) : 0;
    }

    void AddBone(const Element& e) {
        e.AllowOnly("name parent at rotate scale after");
        // The parent is looked up before this bone is added, so it is always an earlier one.
        // Skeleton::Pose relies on that.
        rig.bones.push_back({e.Require("name"), BoneOr(e, "parent"), e.Get("at", Vec2()), e.Get("rotate", 0.0f),
                             e.Get("scale", Vec2{1, 1})});
    }

    void AddSlot(const Element& e) {
        e.AllowOnly("name bone sprite at rotate scale color alpha optional after");
        // Must precede SpriteOf below, which already asks for this slot's entry.
        optional.push_back(e.Get("optional", false));
        const Color color = e.Get("color", kWhite);
        rig.slots.push_back({e.Require("name"), BoneOr(e, "bone"),
                             Affine::From(e.Get("at", Vec2()), e.Get("rotate", 0.0f), e.Get("scale", Vec2{1, 1})),
                             color.WithAlpha(e.Get("alpha", color.a)),
                             SpriteOf(e, static_cast<int>(rig.slots.size()))});
    }

    // Slots that a skin doesn't mention keep the sprite they have in the rig.
    void AddSkin(const Element& e) {
        Rig::Skin& skin = rig.skins.emplace_back(Rig::Skin{e.Require("name")});
        for (const Element& change : e.children) {
            const int slot = Named(rig.slots, change, "name");
            skin.sprites.emplace_back(slot, SpriteOf(change, slot));
        }
    }

    void AddClip(const Element& e) {
        e.AllowOnly("name length like loop");
        // `like` starts from a copy of an earlier clip, which also supplies the length when none
        // is given. A fresh clip has length 0 and must name its own.
        Rig::Clip clip = e.Find("like") ? rig.clips[Named(rig.clips, e, "like")] : Rig::Clip{};
        const float length = e.Get("length", clip.length);
        if (length <= 0) e.FailValue("length");
        for (auto* tracks : {&clip.boneTracks, &clip.slotTracks}) {
            // A 2 s clip copied with a length of 1 has its key at 1.5 moved to 0.75. A fresh clip
            // has no tracks yet, so its length of 0 is never divided by.
            for (auto& entry : *tracks) entry.second.Stretch(length / clip.length);
        }
        clip.name = e.Require("name");
        clip.length = length;
        // The clip's own tracks come after the stretch, in the new length's times, and behind the
        // copied ones, so they win where both move the same thing.
        for (const Element& track : e.children) {
            if (track.Find("bone")) {
                clip.boneTracks.emplace_back(Named(rig.bones, track, "bone"), track);
                continue;
            }
            const int slot = Named(rig.slots, track, "slot");
            clip.slotTracks.emplace_back(slot, track)
                .second.sprite.Read(track, "sprite", [&](std::string_view name, const Sprite*& sprite) {
                    return FindSprite(name, slot, sprite);
                });
        }
        rig.clips.push_back(std::move(clip));
    }

    // Stands before `abstract`, whose first value is read from it.
    Element source;
    bool abstract;
    Rig rig;
    std::vector<bool> optional;
};

}  // namespace

Asset<Rig> Rig::Read(std::string_view address) {
    static Immortal<std::map<std::string, std::weak_ptr<const Rig>>> inUse;
    const std::string fileName = Content::FileName(address, ".rig");
    // A new or expired entry locks to null, and the file is read again.
    if (Asset<Rig> shared = (*inUse)[fileName].lock()) return shared;
    std::optional<Element> source = Content::ReadXml(fileName);
    if (!source) return nullptr;
    const auto rig = std::make_shared<Rig>(FromSource(std::move(*source), &Content::ReadXml));
    rig->fileName = fileName;
    (*inUse)[fileName] = rig;
    return rig;
}

Rig Rig::FromSource(Element source, const FileReader& readFile) {
    return RigReader(Flatten(std::move(source), readFile, 0)).Read();
}

const Rig::Clip* Rig::FindClip(std::string_view clipName) const {
    const int index = IndexOf(clips, clipName);
    return index >= 0 ? &clips[index] : nullptr;
}

int Rig::BoneIndex(std::string_view boneName) const {
    return IndexOf(bones, boneName);
}

// Empty text is valid and means no rig; a name that leads to none is refused.
bool ParseValue(std::string_view text, Asset<Rig>& rig) {
    rig = text.empty() ? nullptr : Rig::Read(text);
    return rig || text.empty();
}

}  // namespace bellhop
