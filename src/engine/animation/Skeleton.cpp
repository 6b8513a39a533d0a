/*
 * Plays a rig's clips on numbered tracks, draws the figure, and lets other objects follow its
 * bones. Play and Queue fill the tracks, and Update moves their times on and starts queued clips.
 * Pose computes sprites, colours and bone places when Draw or BonePlace asks, and keeps them until
 * `posed` is cleared. Tracks apply in order, so a higher one overrides what the lower ones set.
 */
#include "engine/animation/Skeleton.h"

#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace bellhop {

void Skeleton::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("rig", rig);
    fields("clip", startClip);
    fields("loop", startLoop);
    fields("skin", skin);
    fields("timeScale", timeScale);
    if (fields.Source() && rig && !startClip.empty() && !rig->FindClip(startClip)) fields.Source()->FailValue("clip");
}

void Skeleton::OnCreate() {
    // Keeps a clip that code started before the component was created.
    if (tracks.empty()) Play(0, startClip, startLoop);
}

void Skeleton::SetRig(Asset<Rig> data) {
    // The entries point into the old rig's clips, so they have to go before it does.
    ClearTracks();
    rig = std::move(data);
    Play(0, startClip, startLoop);
}

// Growing the list can move it, so a TrackState reference from before this call may no longer
// hold.
Skeleton::TrackState& Skeleton::TrackAt(int track) {
    if (track >= TrackCount()) tracks.resize(track + 1);
    return tracks[track];
}

void Skeleton::Begin(TrackState& track, Entry entry) {
    // What has never been seen needs no blending, and neither does the first clip of a figure.
    if (track.current.time > 0 || !track.current.clip) track.fading = track.current;
    // The lowest track has nothing to blend from at first. A higher track still fades in, from the
    // pose of the tracks below it.
    if (!track.fading.clip && &track == &tracks.front()) entry.mix = 0;
    track.current = entry;
    posed = false;
}

// Cuts off the running clip and drops the queue. The id is what onComplete reports later; 0 means
// that nothing was started.
int Skeleton::Play(int track, std::string_view clip, bool loop) {
    const Rig::Clip* found = rig && track >= 0 ? rig->FindClip(clip) : nullptr;
    if (!found) return 0;
    TrackAt(track).queued.clear();
    Begin(tracks[track], {found, ++lastEntry, loop, rig->mix});
    return lastEntry;
}

int Skeleton::Queue(int track, std::string_view clip, bool loop, float mixSeconds) {
    const Rig::Clip* found = rig && track >= 0 ? rig->FindClip(clip) : nullptr;
    if (!found) return 0;
    const Entry& current = TrackAt(track).current;
    const Entry entry{found, ++lastEntry, loop, mixSeconds};
    // Only a clip that has an end or a round still ahead can hand over to the queue in Update.
    // After a finished one, or on an idle track, the new entry would wait forever, so it starts at
    // once.
    if (current.clip && (current.loop || current.time < current.clip->length)) {
        tracks[track].queued.push_back(entry);
    } else {
        Begin(tracks[track], entry);
    }
    return lastEntry;
}

void Skeleton::SetEmpty(int track) {
    if (track < 0 || track >= TrackCount()) return;
    tracks[track].queued.clear();
    // An entry without a clip changes no bones, so over the mix time the old clip fades into the
    // pose of the tracks below.
    if (tracks[track].current.clip) Begin(tracks[track], {.mix = rig->mix});
}

void Skeleton::ClearTracks() {
    tracks.clear();
    posed = false;
}

std::string_view Skeleton::CurrentClip(int track) const {
    return track < TrackCount() && tracks[track].current.clip ? tracks[track].current.clip->name : std::string_view();
}

int Skeleton::CurrentEntry(int track) const {
    return track >= 0 && track < TrackCount() && tracks[track].current.clip ? tracks[track].current.id : 0;
}

void Skeleton::Update() {
    const float step = Time::Delta() * timeScale;
    posed = false;
    // A listener may clear or add tracks, hence the index and the fresh size in each round. A step
    // of 0 or less freezes the figure.
    for (size_t i = 0; i < tracks.size() && step > 0; ++i) {
        TrackState& track = tracks[i];
        // A copy, since Begin replaces track.current before the entry is reported.
        const Entry entry = track.current;
        track.current.time += step;
        track.fading.time += step;
        if (!entry.clip) continue;
        // With a length of 2, going from 1.9 to 2.1 changes the count from 0 to 1 and completes a
        // round. A clip that doesn't loop keeps counting time but reports only its first end.
        const int loopsBefore = static_cast<int>(entry.time / entry.clip->length);
        if (static_cast<int>(track.current.time / entry.clip->length) == loopsBefore ||
            (!entry.loop && loopsBefore > 0))
            continue;
        // The next clip starts before the listener is told, so a Play made there has the last
        // word.
        if (!track.queued.empty()) {
            Begin(track, track.queued.front());
            track.queued.erase(track.queued.begin());
        }
        // A listener may swap the rig that the name lives in.
        const Asset<Rig> held = rig;
        onComplete(entry.id, entry.clip->name);
    }
}

// Without a loop the time runs past the end, where the keys hold their last value. The fading clip
// leaves the slots alone, so sprites and colours switch at once while bones blend.
void Skeleton::Apply(const Entry& entry, std::vector<BonePose>& bones, bool withSlots) {
    if (!entry.clip) return;
    const float time = entry.loop ? std::fmod(entry.time, entry.clip->length) : entry.time;
    for (const auto& [index, track] : entry.clip->boneTracks) {
        if (track.at) bones[index].at = track.at.At(time);
        if (track.rotate) bones[index].rotate = track.rotate.At(time);
        if (track.scale) bones[index].scale = track.scale.At(time);
    }
    if (!withSlots) return;
    for (const auto& [index, track] : entry.clip->slotTracks) {
        if (track.sprite) slots[index].sprite = track.sprite.At(time);
        if (track.color) slots[index].color = track.color.At(time);
        if (track.alpha) slots[index].color.a = track.alpha.At(time);
    }
}

void Skeleton::Pose() {
    if (std::exchange(posed, true)) return;
    slots.clear();
    // Slots begin with the rig's own sprites, then the skin changes some, and the tracks below may
    // change them again.
    for (const Rig::Slot& slot : rig->slots) slots.push_back({slot.sprite, slot.color});
    for (const Rig::Skin& candidate : rig->skins) {
        if (candidate.name != skin) continue;
        for (const auto& [index, sprite] : candidate.sprites) slots[index].sprite = sprite;
    }

    pose.assign(rig->bones.size(), {});
    for (const TrackState& track : tracks) {
        // With a mix of 0.2 s and a time of 0.05 the new clip has a share of 0.25.
        const float share = track.current.mix > 0 ? track.current.time / track.current.mix : 1;
        // The old clip is laid over a copy of the pose so far, so both sides of the blend rest on
        // the same lower tracks.
        if (share < 1) Apply(track.fading, fadingPose = pose, false);
        Apply(track.current, pose, true);
        for (size_t i = 0; share < 1 && i < pose.size(); ++i) {
            const BonePose& from = fadingPose[i];
            pose[i] = {Lerp(from.at, pose[i].at, share), Lerp(from.rotate, pose[i].rotate, share),
                       Lerp(from.scale, pose[i].scale, share)};
        }
    }

    bonePlaces.resize(pose.size());
    for (size_t i = 0; i < pose.size(); ++i) {
        const Rig::Bone& bone = rig->bones[i];
        // Clip values are relative to the bone's rest: position and rotation are added, scale is
        // multiplied.
        const Affine local =
            Affine::From(bone.at + pose[i].at, bone.rotate + pose[i].rotate, bone.scale * pose[i].scale);
        // Parents come earlier in the list, so their place is already that of this pose.
        bonePlaces[i] = bone.parent < 0 ? local : bonePlaces[bone.parent] * local;
    }
}

std::optional<Affine> Skeleton::BonePlace(std::string_view bone) {
    const int index = rig ? rig->BoneIndex(bone) : -1;
    if (index < 0) return std::nullopt;
    // Brings the places up to date even when nothing has been drawn since the last Update.
    Pose();
    return bonePlaces[index];
}

void Skeleton::Draw(Painter& painter, const Pen& pen) {
    if (!rig) return;
    Pose();
    // Slots are drawn in rig order, so later ones cover earlier ones.
    for (size_t i = 0; i < slots.size(); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        if (slots[i].sprite)
            painter.DrawSprite(*slots[i].sprite,
                               {pen.place * bonePlaces[slot.bone] * slot.offset, pen.color * slots[i].color, pen.look});
    }
}

void BoneFollower::Describe(Fields& fields) {
    fields("bone", bone);
    fields("followRotation", followRotation);
}

void BoneFollower::LateUpdate() {
    Object& object = *GetObject();
    auto* skeleton = object.GetComponentInParents<Skeleton>();
    const std::optional<Affine> place = skeleton ? skeleton->BonePlace(bone) : std::nullopt;
    if (!place) return;
    // Under a Canvas the bone's place is used as it is; elsewhere it is converted to scene units.
    const Vec2 local = place->origin / (object.GetComponentInParents<Canvas>() ? 1 : kPixelsPerUnit);
    // A direct child of the skeleton's object shares the space of the bone places. Any other
    // object gets its position by way of the world.
    if (object.Parent() == skeleton->GetObject()) {
        object.SetLocalPosition(local);
    } else {
        object.SetPosition(skeleton->GetObject()->LocalToWorld() * local);
    }
    // The angle is that of the bone's x axis, in degrees: an axis of (0, 1) gives 90.
    if (followRotation) object.SetLocalRotation(std::atan2(place->x.y, place->x.x) / kRadiansPerDegree);
}

}  // namespace bellhop
