#pragma once

#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/render/Graphic.h"

namespace bellhop {

// Shows and animates a Rig, in the world or in the user interface. Each track plays one clip, with others queued
// behind it; a higher track wins where two key the same thing, and a clip that has ended holds its last pose. Playing
// a clip gives the number of its entry, or 0 when the rig has no such clip.
class Skeleton final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Pen& pen) override;

    const Asset<Rig>& GetRig() const { return rig; }
    // Starts afresh, with the template's clip; the skin and the listeners stay.
    void SetRig(Asset<Rig> data);
    void SetSkin(std::string_view name) { skin = name; }

    int Play(int track, std::string_view clip, bool loop);
    int Queue(int track, std::string_view clip, bool loop, float mixSeconds);
    // Blends the track out, and drops its queue.
    void SetEmpty(int track);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks.size()); }
    std::string_view CurrentClip(int track) const;
    // The entry that the track plays now, 0 for none; those queued behind it are not current.
    int CurrentEntry(int track) const;

    // Where a bone is now, in the rig's pixels; nothing for an unknown one.
    std::optional<Affine> BonePlace(std::string_view bone);

    std::string startClip;
    float timeScale = 1;
    int rigRequest = 0;                          // counts loads asked for, so that a late one can tell that it is stale
    Signal<int, const std::string&> onComplete;  // entry and clip, at the end of each loop

private:
    struct Entry {
        const Rig::Clip* clip = nullptr;
        int id = 0;
        bool loop = false;
        float mix = 0;
        float time = 0;
    };
    struct TrackState {
        Entry current;
        Entry fading;
        std::vector<Entry> queued;
    };
    struct BonePose {
        Vec2 at;
        float rotate = 0;
        Vec2 scale{1, 1};
    };
    struct SlotPose {
        const Sprite* sprite;
        Color color;
    };

    void OnCreate() override;
    void Update() override;
    TrackState& TrackAt(int track);
    void Begin(TrackState& track, Entry entry);
    void Pose();
    void Apply(const Entry& entry, std::vector<BonePose>& bones, bool withSlots);

    Asset<Rig> rig;
    std::string skin;
    bool startLoop = true;
    std::vector<TrackState> tracks;
    int lastEntry = 0;
    bool posed = false;
    std::vector<BonePose> pose;
    std::vector<BonePose> fadingPose;
    std::vector<Affine> bonePlaces;
    std::vector<SlotPose> slots;
};

// Keeps its object on a bone of the nearest Skeleton above it.
class BoneFollower final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string bone;

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;

    bool followRotation = false;
};

}  // namespace bellhop
