// bellhop-drive: plays the game from a script, and answers each command with a line of JSON.
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/Game.h"
#include "app/Options.h"
#include "driver/Driver.h"
#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "tools/Types.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {
namespace {

// A command and where it came from, "path:number" or "input", which is told when the command
// fails.
struct Line {
    std::string place;
    std::string text;
};

// Drops a line that begins with # and cuts others at the first " # ", so "  tap A # now" gives
// "tap A" while "A#1" stays whole. Without a comment the length runs past the end, which substr
// allows. The result points into the given text.
std::string_view WithoutComment(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos || text[first] == '#' ? "" : text.substr(first, text.find(" # ") - first);
}

// Puts the lines of an included file where the include stands. Its path is taken from the folder
// of the file that includes it.
void ReadScript(const std::filesystem::path& path, std::vector<Line>& lines) {
    const std::optional<std::string> script = Files::Read(path);
    if (!script) throw std::runtime_error("cannot read " + path.string());
    int number = 0;
    for (std::string_view raw : Split(*script, '\n')) {
        // Counts blank lines and comments too, so that the number is the one an editor shows.
        ++number;
        const std::string_view text = WithoutComment(raw);
        if (text.starts_with("include ")) {
            ReadScript(path.parent_path() / text.substr(8), lines);
        } else if (!text.empty()) {
            lines.push_back({Format("{}:{}", path.string(), number), std::string(text)});
        }
    }
}

// Unbuffered, so that a restart finds the rest of the input still there.
std::optional<Line> ReadInputLine() {
    // The end of the input also ends a line, so a last line without a newline is still returned;
    // the call after it gives nothing.
    for (bool more = true; more;) {
        std::string raw;
        for (char c = 0; (more = read(STDIN_FILENO, &c, 1) == 1) && c != '\n';) raw += c;
        if (!WithoutComment(raw).empty()) return Line{"input", std::string(WithoutComment(raw))};
    }
    return std::nullopt;
}

// Flushed each time, so that a reader at the other end of a pipe gets it at once, and because
// execv in Restart would lose whatever is still buffered.
void Answer(const Json& answer) {
    std::puts(answer.Dump().c_str());
    std::fflush(stdout);
}

// One process of a run. Restart replaces the process, so whatever has to outlast it, such as the
// next line, a failure, the data folder and the clock, is handed on as command line options.
class Session {
public:
    int Run(int argc, char** argv) {
        arguments.assign(argv, argv + argc);
        CLI::App app("Plays Bellhop without a window, from a script or standard input. See docs/testing.md.");
        AddCommonOptions(app, options.dataDir);
        // Restart adds its options behind the old ones, so --now can occur twice and the later one
        // has to win. These defaults reach only options added after them, which is why --data-dir
        // gets the policy separately.
        app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.get_option("--data-dir")->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app.add_option("--seed", seed, "Seed of the game's chance");
        app.add_option("--now", now, "The device's clock, yyyyMMddHHmmss");
        app.add_option("--size", size, "The window, WIDTHxHEIGHT");
        app.add_option("--tables", tables, "A folder of CSV files that replace the tables of their names")
            ->check(CLI::ExistingDirectory);
        app.add_option("--channel", options.channel, "Other than 0: a host that leaves its answers to the script");
        app.add_option("--app", options.app, "What to run")->check(CLI::IsMember({"game", "mail", "ranking"}));
        app.add_flag("--scenario", scenario,
                     "Use a data folder of its own, stop at the first failure, and fail on logged errors");
        app.add_option("--gallery", options.gallery, "Put a picture of each window that shows into this folder")
            ->check(CLI::ExistingDirectory);
        app.add_option("--resume", next)->group("");
        app.add_flag("--failed", failed)->group("");
        app.add_flag_callback("--tutorial-off", [] { GuideCompontent::Instance().SwitchOff(); })->group("");
        app.add_option("script", scriptPath, "The commands");
        CLI11_PARSE(app, argc, argv);

        SetUp();
        Play();
        Engine::Shutdown();
        // Only the last process of a scenario gets here, so the folder lasts through its restarts.
        if (scenario) std::filesystem::remove_all(options.dataDir);
        return failed;
    }

private:
    void SetUp() {
        const std::optional<DateTime> start = now.empty() ? Clock::Now() : DateTime::FromStamp(now);
        if (!start) throw std::runtime_error("--now is not yyyyMMddHHmmss");
        // "1280x720" becomes "1280 720", which is then read as two numbers.
        std::ranges::replace(size, 'x', ' ');
        if (!ParseValue(size, options.size)) throw std::runtime_error("--size is not WIDTHxHEIGHT");
        if (!scriptPath.empty()) ReadScript(scriptPath, script);
        // A resumed process has next above 0 and keeps the folder it got through --data-dir.
        if (scenario && next == 0) options.dataDir = Files::MakeTempFolder("bellhop-");
        Clock::Simulate(*start);
        Random::Seed(seed + next);
        if (!tables.empty()) Content::OverrideTables(tables);
        Game::RegisterTypes();
        RegisterToolsTypes();
        Prefs::Open(options.dataDir);
    }

    void Play() {
        Driver driver(options);
        driver.Add("restart", [&](Words& words, Json& answer) { Restart(driver, words, answer); });
        while (!(failed && scenario)) {
            const std::optional<Line> line = scriptPath.empty()     ? ReadInputLine()
                                             : next < script.size() ? std::optional(script[next])
                                                                    : std::nullopt;
            if (!line) break;
            // Counted before the command runs, because a restart hands this number on; otherwise
            // the new process would begin with the same restart again.
            ++next;
            try {
                Answer(driver.Execute(line->text));
            } catch (const std::exception& error) {
                failed = true;
                Answer(Json::MakeObject().Set("ok", false).Set("error", error.what()));
                std::fprintf(stderr, "%s: %s: %s\n", line->place.c_str(), line->text.c_str(), error.what());
            }
        }
        CheckErrors(driver);
    }

    void CheckErrors(const Driver& driver) {
        // The count of errors is lost with the process, so this is asked before each restart as
        // well as at the end.
        if (!scenario || Log::ErrorCount() == driver.errorsAccountedFor) return;
        std::fputs("errors were logged that the scenario did not expect\n", stderr);
        failed = true;
    }

    // Singletons never reset, so a new run of the game is a new process, which goes on with the next line.
    void Restart(const Driver& driver, Words& words, const Json& answer) {
        // Takes an optional manner, seconds and app, in this order. "restart killed 3600 mail"
        // skips the shutdown, sets the clock 3601 seconds on and runs mail. An app needs a manner
        // or a number before it, or it is taken for the manner.
        const std::string manner = words.Empty() || words.NextIsNumber() ? "" : words.Word();
        if (!manner.empty() && manner != "killed" && manner != "damaging")
            throw CommandFailed("there is no restart " + manner);
        const std::string damaged = manner == "damaging" ? options.dataDir + "/" + words.Word() : "";
        const float secondsOff = words.NumberOr(0);
        // Values set before the first frame are kept in any case, even by "killed", which skips
        // the shutdown.
        if (!driver.HasStarted()) Prefs::Commit();
        if (manner != "killed") Engine::Shutdown();
        if (!damaged.empty()) {
            // Done after the shutdown, so that nothing written there replaces the damage, and
            // without the -wal file, whose contents could make up for it.
            std::filesystem::remove(damaged + "-wal");
            Files::Write(damaged, std::string(8192, 'x'));
        }
        CheckErrors(driver);
        // Answered here because a successful execv never returns to Play.
        Answer(answer);
        arguments.insert(arguments.end(), {"--resume", std::to_string(next), "--data-dir", options.dataDir, "--now",
                                           Clock::Now().AddSeconds(1 + secondsOff).ToString()});
        if (!words.Empty()) arguments.insert(arguments.end(), {"--app", words.Word()});
        // Includes a failure that CheckErrors has just found. In a scenario the new process then
        // plays no line and ends as failed.
        if (failed) arguments.emplace_back("--failed");
        if (driver.tutorialOff) arguments.emplace_back("--tutorial-off");
        // Taken only after the last argument is added, since a growing vector moves its strings.
        // execv needs the null pointer at the end.
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // Marks everything but standard input, output and error to be closed by execv, so the new
        // process inherits no open files but can still read the rest of the input.
        close_range(3, ~0u, CLOSE_RANGE_CLOEXEC);
        execv("/proc/self/exe", pointers.data());
        throw CommandFailed("the program cannot start itself again");
    }

    std::vector<std::string> arguments;
    Driver::Options options;
    uint64_t seed = 1;
    std::string now;
    std::string size = "1280x720";
    std::string tables;
    std::string scriptPath;
    std::vector<Line> script;
    // How many commands have been taken, over all restarts; 0 only before the first.
    size_t next = 0;
    bool scenario = false;
    bool failed = false;
};

}  // namespace
}  // namespace bellhop

int main(int argc, char** argv) {
    return bellhop::ReportFailure([&] { return bellhop::Session().Run(argc, argv); });
}
