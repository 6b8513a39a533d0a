/*
 * Turns the tunes of the .abc sources into sound files by running abc2midi, fluidsynth, sox and
 * lame on them. The sources are first split into tunes, whose names and tempos are checked before
 * the slow work starts. The tunes are then baked in parallel, each in a Workshop of its own,
 * unless the cache already has a file for the same text.
 */
#include "bake/Sounds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "bake/Workshop.h"
#include "engine/base/Format.h"

namespace bellhop::bake {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kWavHeaderBytes = 44;
constexpr const char* kInstruments = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

struct Tune {
    // `offset` counts from the tune's first line.
    [[noreturn]] void Fail(std::string_view message, int offset = 0) const {
        throw ContentError(Format("{}:{}: {}", source->path, line + offset, message));
    }
    bool IsMusic() const { return loopBeats > 0; }
    // The loop is counted in the beats of Q:, so 16 beats at a tempo of 120 last 16 * 60 / 120 = 8
    // seconds.
    float LoopSeconds() const { return loopBeats * 60 / tempo; }

    const Source* source;
    int line;
    std::string text;
    std::string name;
    std::string treatment;  // effects of sox
    float tempo = 0;
    float loopBeats = 0;
};

void ReadLine(Tune& tune, std::string_view line, int offset) {
    const auto number = [&](std::string_view text) {
        const float value = TryParse<float>(text).value_or(0);
        if (value <= 0) tune.Fail(Format("\"{}\" should end in a number above 0", line), offset);
        return value;
    };
    // Directives stay in the text too, so editing %%loop or %%sox changes the cache key.
    tune.text += Format("{}\n", line);
    if (line.starts_with("T:") && tune.name.empty()) tune.name = line.substr(2);
    // The number follows the last equals sign, so Q:1/4=120 gives 120. The first Q: stays in
    // force, and a later change of tempo does not alter the loop's length.
    if (line.starts_with("Q:") && tune.tempo == 0) tune.tempo = number(line.substr(line.rfind('=') + 1));
    if (line.starts_with("%%loop ")) tune.loopBeats = number(line.substr(line.rfind(' ') + 1));
    if (line.starts_with("%%sox ")) tune.treatment = line.substr(line.find(' '));
}

void ReadTunes(const Source& source, std::vector<Tune>& tunes) {
    Tune* tune = nullptr;
    int number = 0;
    for (const std::string_view line : Split(source.text, '\n')) {
        ++number;
        // A new X: also ends the tune before it. The pointer is replaced whenever the vector
        // grows, so it is not left pointing into storage that has moved.
        if (line.starts_with("X:")) tune = &tunes.emplace_back(Tune{&source, number});
        if (line.empty()) tune = nullptr;
        if (tune) {
            ReadLine(*tune, line, number - tune->line);
        } else if (!line.empty() && !line.starts_with('%')) {
            throw ContentError(Format("{}:{}: a tune starts with X: and ends at a blank line", source.path, number));
        }
    }
}

// abc2midi plays on after a mistake and reports success, so its complaints are all there is to go by.
void FailOnComplaint(const Tune& tune, std::string_view printed) {
    for (const std::string_view line : Split(printed, '\n')) {
        // The voices of an effect may end as they please.
        if (!tune.IsMusic() && line.find("quarter notes long") != line.npos) continue;
        int number = 0;
        if (std::sscanf(std::string(line).c_str(), "%*s in line-char %d", &number) == 1)
            tune.Fail(line.substr(line.find(':') + 2), number - 1);
    }
}

// Neither the sound font nor these commands enter the cache key, so a change to them reaches
// cached sounds only once kRecipeVersion is raised.
std::string Perform(const Tune& tune) {
    const Workshop workshop;
    const auto run = [&workshop](const std::string& command) {
        const auto words = SplitWords(command);
        return workshop.Run({words.begin(), words.end()});
    };
    workshop.Write("tune.abc", tune.text);
    FailOnComplaint(tune, run("abc2midi tune.abc -o tune.mid"));
    run(Format(
        "fluidsynth -niq -f /dev/null -o synth.dynamic-sample-loading=1 -r {} -O float -F played.wav {} tune.mid",
        kSampleRate, kInstruments));

    // The silence effect trims from the start, so the sound is reversed, its quiet end cut and
    // faded in, then reversed back, which leaves a short fade-out.
    if (!tune.IsMusic()) {
        // The tail is cut where it can no longer be heard.
        run(Format(
            "sox -D played.wav -b 16 effect.wav remix - norm -6 {} reverse silence 1 0.002 -48d fade 0.03 reverse "
            "norm -1",
            tune.treatment));
        return workshop.Read("effect.wav");
    }
    // What still rings at the end is laid over the beginning, so that the loop has no seam.
    run(Format("sox played.wav tail.wav trim {}", tune.LoopSeconds()));
    // If a loop of 8 seconds rings on for 1.5, that remainder is mixed into its first 1.5 seconds,
    // and the trim then cuts the whole to 8.
    run(Format("sox -D -m played.wav tail.wav -b 16 loop.wav trim 0 {} norm -6 {} norm -2", tune.LoopSeconds(),
               tune.treatment));
    run("lame --quiet -V 4 loop.wav loop.mp3");
    return workshop.Read("loop.mp3");
}

BakedSound BakeTune(const Tune& tune, const Output& output) {
    const std::string ending = tune.IsMusic() ? ".mp3" : ".wav";
    const std::string file = output.Cached(Output::KeyOf(tune.text) + ending, [&tune] {
        try {
            return Perform(tune);
        } catch (const ContentError&) {
            throw;
        } catch (const std::runtime_error& error) {
            tune.Fail(error.what());
        }
    });
    // An effect's length follows from its size, as what exceeds the header is 16-bit mono: 88244
    // bytes are (88244 - 44) / (2 * 44100) = 1 second.
    const float seconds = tune.IsMusic() ? tune.LoopSeconds()
                                         : static_cast<float>(std::filesystem::file_size(file) - kWavHeaderBytes) /
                                               (sizeof(int16_t) * kSampleRate);
    if (seconds <= 0) tune.Fail("the tune is silent");
    return {tune.name + ending, tune.source->path, file, seconds};
}

}  // namespace

std::vector<BakedSound> BakeSounds(const std::vector<Source>& sources, const Output& output) {
    std::vector<Tune> tunes;
    for (const Source& source : sources) {
        if (source.fileName.ends_with(".abc")) ReadTunes(source, tunes);
    }
    std::map<std::string_view, const Tune*> byName;
    for (const Tune& tune : tunes) {
        const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
        if (tune.name.empty() || !std::ranges::all_of(tune.name, plain))
            tune.Fail("T: must name the sound, in letters, digits and dashes");
        if (tune.IsMusic() && tune.tempo == 0) tune.Fail("a loop needs a tempo (Q:)");
        if (const auto [other, added] = byName.emplace(tune.name, &tune); !added)
            tune.Fail(Format("there is already a sound \"{}\" in {}", tune.name, other->second->source->path));
    }
    // Each job fills its own slot, so no lock is needed and the sounds keep the order of the
    // tunes.
    std::vector<BakedSound> sounds(tunes.size());
    ForEachInParallel(tunes.size(), [&](size_t i) { sounds[i] = BakeTune(tunes[i], output); });
    return sounds;
}

}  // namespace bellhop::bake
