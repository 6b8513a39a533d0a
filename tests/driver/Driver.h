#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/Gallery.h"
#include "engine/base/Math.h"
#include "engine/platform/Json.h"

namespace bellhop {

class GameWindow;
class Object;

// A command that could not be carried out, or an expectation that did not hold.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a command after its name. Taking one that is missing or malformed fails the command.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { SkipSpace(); }

    bool Empty() const { return rest.empty(); }
    bool NextIsNumber() const;
    std::string Word();
    float Number();
    float NumberOr(float fallback) { return Empty() ? fallback : Number(); }
    std::string Rest();
    Json RestAsJson();

private:
    void SkipSpace();
    std::string_view rest;
};

// The whole game without a window, on simulated clocks, and the commands that play it (docs/testing.md).
class Driver {
public:
    struct Options {
        std::string dataDir;
        Vec2 size{1280, 720};
        std::string channel = "0";
        std::string app = "game";
        std::string gallery;
    };
    // Adds whatever it answers to `answer`.
    using Command = std::function<void(Words& words, Json& answer)>;

    explicit Driver(Options driverOptions);
    ~Driver();

    // A name may be two words, as in "expect text".
    void Add(const std::string& name, Command command) { commands[name] = std::move(command); }
    // Runs one line and gives its answer. Throws CommandFailed.
    Json Execute(std::string_view line);

    const Options options;
    // Run once, just before the game's first frame.
    std::vector<std::function<void()>> beforeStart;
    std::function<void()> afterFrame;
    Json lastAnswer;
    int errorsAccountedFor = 0;
    bool tutorialOff = false;

    // For commands that look into the game, which has no windows or tables before its first frame.
    void RequireStarted() const;
    bool HasStarted() const { return started; }
    void Frame();
    void Run(float seconds);
    // False when the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // Runs until the object is there, has come to rest and input is not shielded.
    Object& Wait(const std::string& path, float seconds = 20);
    // Fails when something else would take the tap.
    void Tap(Object& target);
    // Screen pixels, y up. Takes three frames.
    void TapScreen(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    void SetDrawing(bool on) { drawing = on; }
    void Shot(const std::string& file);
    Json TakeStats();

private:
    void Draw();

    std::map<std::string, Command, std::less<>> commands;
    std::unique_ptr<GameWindow> window;
    Gallery gallery{options.gallery};
    bool started = false;
    bool drawing = false;
    std::vector<float> updateTimes;
    std::vector<float> frameTimes;
    int mostDrawCalls = 0;
    int errorsAtLastStats = 0;
};

// Each file of commands adds its own.
void AddBasicCommands(Driver& driver);
void AddExpectations(Driver& driver);
void AddHostCommands(Driver& driver);
void AddPlayCommands(Driver& driver);
void AddMailCommands(Driver& driver);
void AddLedgerCommands(Driver& driver);

}  // namespace bellhop
