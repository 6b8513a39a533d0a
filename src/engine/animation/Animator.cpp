/*
 * Reads keyframe clips from a template and plays them on a tree of objects. Describe builds the
 * clips, Play looks up the objects that the tracks move and shows the first frame, and Update
 * moves the time on, applies the tracks and then fires the events it has passed. Update compares
 * `plays` before and after each handler, which shows even a restart of the same clip.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Track.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace bellhop {

// `paths` and `tracks` run in parallel: tracks[i] moves the object at paths[i], counted from the
// animator's object.
struct Animator::Clip {
    Clip(const Element& source, const Object& root)
        : name(source.Require("name")), length(source.Get("length", 0.0f)), loop(source.Get("loop", false)) {
        source.AllowOnly("name length loop");
        if (length <= 0) source.FailValue("length");
        for (const Element& child : source.children) {
            if (child.tag == "event") {
                // An event without a time comes at the clip's end.
                events.emplace_back(child.Get("time", length), child.Require("name"));
            } else if (child.tag == "track") {
                tracks.emplace_back(child).sprite.Read(child, "sprite");
                // A wrong path fails on reading and not in play, so the objects below must exist
                // before this component is described.
                if (!root.Find(paths.emplace_back(child.Get("path", std::string())))) child.FailValue("path");
            } else {
                child.Fail("a clip holds tracks and events");
            }
        }
        // Update walks the events with one index and needs them in time order. Those of equal time
        // keep their order in the source.
        std::ranges::stable_sort(events, {}, [](const auto& event) { return event.first; });
    }

    std::string name;
    float length;
    bool loop;
    std::vector<std::string> paths;
    std::vector<Track> tracks;
    std::vector<std::pair<float, std::string>> events;
};

namespace {

void ApplyTrack(const Track& track, float time, Object& object) {
    if (track.at) object.SetAnchoredPosition(track.at.At(time));
    if (track.scale) object.SetLocalScale(track.scale.At(time));
    if (track.rotate) object.SetLocalRotation(track.rotate.At(time));
    if (track.color || track.alpha || track.fill || track.sprite) {
        auto* graphic = object.GetComponent<Graphic>();
        // Colour goes before alpha, because it would overwrite an alpha already set.
        if (graphic && track.color) graphic->color = track.color.At(time);
        // A CanvasGroup takes the alpha in place of the object's own graphic, so it is never
        // applied twice.
        if (auto* group = track.alpha ? object.GetComponent<CanvasGroup>() : nullptr) {
            group->alpha = track.alpha.At(time);
        } else if (graphic && track.alpha) {
            graphic->color.a = track.alpha.At(time);
        }
        auto* image = dynamic_cast<Image*>(graphic);
        if (image && track.fill) image->SetFill(track.fill.At(time));
        if (image && track.sprite) image->sprite = track.sprite.At(time);
        if (auto* renderer = dynamic_cast<SpriteRenderer*>(graphic); renderer && track.sprite)
            renderer->sprite = track.sprite.At(time);
    }
    if (track.active) object.SetActive(track.active.At(time));
}

}  // namespace

void Animator::Describe(Fields& fields) {
    for (const Element* source : fields.TakeChildren("clip"))
        clips.push_back(std::make_shared<Clip>(*source, *GetObject()));
    fields.Keep(clips);
    fields("play", play);
    if (fields.Source() && !play.empty() && !HasClip(play)) fields.Source()->FailValue("play");
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->name);
    return names;
}

bool Animator::HasClip(std::string_view name) const {
    return std::ranges::find(clips, name, &Clip::name) != clips.end();
}

bool Animator::Play(std::string_view name) {
    // Without any clips begin() equals end(), so an empty name fails just like an unknown one.
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end() || !GetObject()->IsActiveInTree()) return false;
    playing = found->get();
    time = 0;
    nextEvent = 0;
    ++plays;
    targets.clear();
    // A path that finds nothing still takes its place in the list, which keeps targets and tracks
    // aligned.
    for (const std::string& path : playing->paths) targets.emplace_back(Find(path));
    Apply();
    return true;
}

void Animator::ShowEndOf(std::string_view name) {
    if (!Play(name)) return;
    // Play has already found the targets; only the time differs. Events fire in Update alone, so
    // none come from here.
    time = playing->length;
    Apply();
    Stop();
}

bool Animator::IsInTransition() const {
    return playing && !playing->loop;
}

void Animator::OnEnable() {
    if (!play.empty()) Play(play);
}

void Animator::Apply() {
    // A track may deactivate this very object, and OnDisable then clears `playing` in the middle
    // of the loop.
    for (size_t i = 0; playing && i < targets.size(); ++i) {
        if (targets[i]) ApplyTrack(playing->tracks[i], time, *targets[i]);
    }
}

void Animator::Update() {
    if (!playing) return;
    const Clip& clip = *playing;
    const int thisPlay = plays;
    const float reached = time + Time::Delta();
    // The small margin counts a sum of frame times that falls just short of the length as the end.
    const bool over = reached >= clip.length - 1e-5f;
    time = over ? clip.length : reached;
    Apply();
    // A handler may stop the clip or play another.
    const auto stillPlaying = [&] { return plays == thisPlay && playing; };
    // At the end all remaining events fire, whatever their time. The index moves on before the
    // handler runs, so a Play in there can reset it to 0.
    while (stillPlaying() && nextEvent < clip.events.size() && (over || clip.events[nextEvent].first <= time)) {
        onEvent(clip.events[nextEvent++].second);
    }
    if (!over || !stillPlaying()) return;
    if (!clip.loop) return Stop();
    // A loop keeps the overshoot: a clip of 1 s that reaches 1.05 goes on from 0.05. The margin
    // above can make the difference slightly negative, hence the max.
    time = std::max(0.0f, reached - clip.length);
    nextEvent = 0;
}

}  // namespace bellhop
