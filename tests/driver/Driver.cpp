/*
 * Carries out script commands and runs the game for them, frame by frame. Execute splits a line
 * into Words and calls the command of that name; whatever takes time comes down to Frame, which
 * starts the game when first called and then moves the clock and the engine on by one step.
 * Seconds are therefore counted in frames and not in real time. Frame also collects the timings
 * that TakeStats hands out and clears.
 */
#include "driver/Driver.h"

#include <algorithm>
#include <chrono>

#include <sys/resource.h>

#include "app/Game.h"
#include "driver/Guides.h"
#include "driver/RandomPlayer.h"
#include "driver/Sight.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/GameWindow.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "tools/Types.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kFinger = 0;

float MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Json Spread(std::vector<float> times) {
    std::ranges::sort(times);
    // Picks an element of the sorted times, rounding its index down: of 200 times, the median is
    // at index 99, p99 at 197 and the maximum at 199. Without times all three are 0.
    const auto at = [&times](size_t percent) {
        return times.empty() ? 0.0 : std::round(times[(times.size() - 1) * percent / 100] * 1e4) / 1e4;
    };
    return Json::MakeObject().Set("median", at(50)).Set("p99", at(99)).Set("max", at(100));
}

}  // namespace

void Words::SkipSpace() {
    // With nothing but blanks, the search gives npos, and min turns that into the whole length.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size()));
    rest = rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
}

bool Words::NextIsNumber() const {
    return TryParse<float>(rest.substr(0, rest.find(' '))).has_value();
}

std::string Words::Word() {
    if (Empty()) throw CommandFailed("an argument is missing");
    std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest.remove_prefix(word.size());
    // Leaves the rest empty or beginning with a word, which the next Word relies on.
    SkipSpace();
    return word;
}

float Words::Number() {
    const std::string word = Word();
    const std::optional<float> number = TryParse<float>(word);
    if (!number) throw CommandFailed(word + " is not a number");
    return *number;
}

std::string Words::Rest() {
    // Leaves nothing behind, so Execute does not complain of too many arguments.
    return std::string(std::exchange(rest, {}));
}

Json Words::RestAsJson() {
    const std::string text = Rest();
    const std::optional<Json> value = Json::Parse(text);
    if (!value) throw CommandFailed(text + " is not JSON");
    return *value;
}

Driver::Driver(Options driverOptions) : options(std::move(driverOptions)) {
    Screen::SetWindowSize(options.size);
    AddBasicCommands(*this);
    AddExpectations(*this);
    AddHostCommands(*this);
    AddPlayCommands(*this);
    AddGuideCommands(*this);
    AddMailCommands(*this);
    AddRandomPlayCommands(*this);
    AddLedgerCommands(*this);
}

Driver::~Driver() = default;

Json Driver::Execute(std::string_view line) {
    Words words(line);
    std::string name = words.Word();
    // Looks ahead in a copy, so the second word is used up only if it belongs to the name: "wait
    // gone A" leaves A, and "wait A" leaves A as well.
    if (Words longer = words; !longer.Empty() && commands.contains(name + " " + longer.Word()))
        name += " " + words.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw CommandFailed("there is no command " + name);
    Json answer = Json::MakeObject().Set("ok", true);
    command->second(words, answer);
    // Checked only now, since the command itself decides how much it takes; what it has done by
    // then stays done.
    if (!words.Empty()) throw CommandFailed("too many arguments: " + words.Rest());
    // An expectation leaves the last answer alone, so several in a row find the same one.
    if (!name.starts_with("expect")) lastAnswer = answer;
    return answer;
}

void Driver::RequireStarted() const {
    if (!started) throw CommandFailed("the game has not started; boot it first");
}

void Driver::Frame() {
    // Already true while the steps below run. They come after Configure and before the first scene
    // starts.
    if (!std::exchange(started, true)) {
        Game::Configure(options.dataDir);
        for (const auto& step : beforeStart) step();
        Game::Start(options.app == "mail" ? kMailScene : options.app == "ranking" ? kRankingScene : "Start");
    }
    if (Engine::IsQuitting()) throw CommandFailed("the game has quit");
    Http::Await();
    // The clock moves by as much as the engine's step, however long the frame really takes to
    // compute.
    Clock::Advance(1.0 / Time::kFrameRate);
    const auto start = std::chrono::steady_clock::now();
    Engine::RunFrame(1.0f / Time::kFrameRate);
    // Without afterFrame and drawing, both of which frameTimes includes; the gallery is in
    // neither.
    updateTimes.push_back(MillisecondsSince(start));
    if (afterFrame) afterFrame();
    if (drawing) Draw();
    frameTimes.push_back(MillisecondsSince(start));
    if (!options.gallery.empty()) gallery.AfterFrame(*this);
}

void Driver::Run(float seconds) {
    // Rounds to whole frames: at 60 a second, 0.3 seconds would be 18. Ends quietly when the game
    // quits, where Frame would throw.
    for (long frames = std::lround(seconds * Time::kFrameRate); frames > 0 && !Engine::IsQuitting(); --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    if (!started) Frame();
    // Asks before each frame and once more after the last, so 0 seconds still means one look.
    for (long frames = std::lround(seconds * Time::kFrameRate); !done(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

Object& Driver::Wait(const std::string& path, float seconds) {
    Object* object = nullptr;
    std::optional<Rect> lastPlace;
    int restless = 0;
    const auto ready = [&] {
        object = Sight::Find(path);
        if (!object || !Sight::IsAtRest(*object) || !WindowMgr::Instance().CanClick()) return false;
        // Something that bobs for ever is as much at rest as it will get.
        const Rect place = Sight::ScreenRect(*object);
        // Ready when two looks in a row find the same place, so never at the first look. Looks
        // that find it moved are added up, and after more than a second's worth of them it is
        // accepted as it is.
        return std::exchange(lastPlace, place) == place || ++restless > Time::kFrameRate;
    };
    // The minimum leaves time for the second look even when 0 seconds are given.
    if (RunUntil(ready, std::max(seconds, 0.05f))) return *object;
    // Both conditions are as the last look found them, since no frame has run after it.
    const char* state = !object                            ? "is not shown"
                        : WindowMgr::Instance().CanClick() ? "is still animating"
                                                           : "is behind the input shield";
    throw CommandFailed(
        Format("{} {} after {} s; windows: {}", path, state, seconds, Json::MakeArray(Sight::Windows()).Dump()));
}

void Driver::Tap(Object& target) {
    std::string blocker;
    const std::optional<Vec2> point = Sight::TapPoint(target, &blocker);
    if (!point) throw CommandFailed(Format("a tap on {} would go to {}", target.Path(), blocker));
    TapScreen(*point);
}

void Driver::TapScreen(Vec2 point) {
    if (!options.gallery.empty()) gallery.BeforeTap(*this);
    Input::Press(kFinger, point);
    Input::Release(kFinger, point);
    // Comes to three frames, in which the game can respond before the next command.
    Run(3.0f / Time::kFrameRate);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 15;
    Input::Press(kFinger, from);
    // Both ends count, which makes 16 moves. The last is already at the end point, with a frame of
    // its own before the release.
    for (int step = 0; step <= kSteps; ++step) {
        Input::Move(kFinger, Lerp(from, to, static_cast<float>(step) / kSteps));
        Frame();
    }
    Input::Release(kFinger, to);
    Run(2.0f / Time::kFrameRate);
}

void Driver::Draw() {
    // Made at the first drawing, so a run that draws nothing opens no window.
    if (!window) window = std::make_unique<GameWindow>("bellhop-drive", options.size, GameWindow::Kind::Offscreen);
    Renderer::DrawFrame();
    Renderer::Finish();
    // A picture taken by Shot counts here too, though not in the frame times.
    mostDrawCalls = std::max(mostDrawCalls, Renderer::DrawCalls());
}

void Driver::Shot(const std::string& file) {
    if (!started) Frame();
    Draw();
    Renderer::SavePicture(file);
}

Json Driver::TakeStats() {
    // The frames have to be counted before the exchange below empties the list.
    Json stats = Json::MakeObject().Set("ok", true).Set("frames", static_cast<int>(frameTimes.size()));
    stats.Set("update_ms", Spread(std::exchange(updateTimes, {})))
        .Set("frame_ms", Spread(std::exchange(frameTimes, {})));
    stats.Set("draw_calls", std::exchange(mostDrawCalls, 0));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak of the whole process, while the other figures
    // begin anew with each call.
    stats.Set("peak_mb", static_cast<int>(usage.ru_maxrss / 1024));
    const int errorsBefore = std::exchange(errorsAtLastStats, Log::ErrorCount());
    return stats.Set("errors", errorsAtLastStats - errorsBefore);
}

}  // namespace bellhop
