#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Track.h"
#include "engine/assets/Assets.h"

namespace bellhop {

// A cut-out figure as its .rig file describes it: bones, the slots that show sprites on them, skins and clips.
struct Rig {
    struct Bone {
        std::string name;
        int parent;  // an earlier bone, or -1
        Vec2 at;
        float rotate;
        Vec2 scale;
    };
    struct Slot {
        std::string name;
        int bone;
        Affine offset;
        Color color;
        const Sprite* sprite;
    };
    struct Skin {
        std::string name;
        std::vector<std::pair<int, const Sprite*>> sprites;
    };
    struct Clip {
        std::string name;
        float length;
        std::vector<std::pair<int, Track>> boneTracks;
        std::vector<std::pair<int, Track>> slotTracks;
    };

    // Null when the address names none. A rig that someone still holds is shared. Throws ContentError.
    static Asset<Rig> Read(std::string_view address);
    // `readFile` gives the sources of its bases.
    using FileReader = std::function<std::optional<Element>(std::string_view fileName)>;
    static Rig FromSource(Element source, const FileReader& readFile);

    const Clip* FindClip(std::string_view clipName) const;
    int BoneIndex(std::string_view boneName) const;  // -1 when there is none

    std::string fileName;
    float mix = 0;  // seconds in which one clip blends into the next
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
};

// For templates: a rig by its name.
bool ParseValue(std::string_view text, Asset<Rig>& rig);

}  // namespace bellhop
