/*
 * Registers the commands with which a script checks the game, each failing by a thrown
 * CommandFailed. A handler takes its words, reads the state and hands the result to Check;
 * comparisons with a JSON value go through Compare first. Some build on earlier commands: "expect
 * change" needs a "mark", while "expect answer", "expect mentions" and "expect omits" look at the
 * driver's last answer.
 */
#include "core/timers/TimerMgr.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

void Check(bool holds, const std::string& otherwise) {
    if (!holds) throw CommandFailed(otherwise);
}

// The rest of the line is a JSON value, after one of != < <= > >= when it is not to be equal.
void Compare(const Json& actual, Words& words) {
    // Peeks through a copy, so that a word which is no relation stays in place for RestAsJson.
    // With "5" the relation is "=" and the value 5; with ">= 5" the relation is taken off first.
    const std::string next = Words(words).Word();
    const std::string relation = next == "!=" || next[0] == '<' || next[0] == '>' ? words.Word() : "=";
    const Json wanted = words.RestAsJson();
    const double difference = actual.AsDouble() - wanted.AsDouble();
    // Equality counts for "=", "<=" and ">=", and the next line adds the order, for numbers alone.
    // An actual 7 meets ">= 5" by its difference of 2, but not "< 7", which has no '=' and a
    // difference of 0.
    bool holds = relation == "!=" ? actual != wanted : relation.ends_with('=') && actual == wanted;
    if (actual.IsNumber()) holds |= (relation[0] == '<' && difference < 0) || (relation[0] == '>' && difference > 0);
    Check(holds, "it is " + actual.Dump());
}

// Puts the last answer back, so that an "expect key" may stand between a command and the "expect
// answer" that belongs to it.
Json SavedValue(Driver& driver, const std::string& key) {
    const Json before = driver.lastAnswer;
    Json value = driver.Execute("get " + key)["value"];
    driver.lastAnswer = before;
    return value;
}

// "clock" is the level's time, which is not read from Prefs like the other keys.
int Reading(const std::string& key) {
    return key == "clock" ? LevelCompontents::Instance().fightTime.Value() : Prefs::GetInt(key);
}

void AddForObject(Driver& driver, const std::string& name, std::string (*read)(const Object&), bool whole) {
    driver.Add(name, [=](Words& words, Json&) {
        const std::string path = words.Word();
        const Object* object = Sight::Find(path);
        // Has to come before the read, which dereferences the object.
        Check(object, path + " is not shown");
        const std::string actual = read(*object);
        const std::string wanted = words.Rest();
        Check(whole ? actual == wanted : actual.find(wanted) != actual.npos, Format("it shows \"{}\"", actual));
    });
}

}  // namespace

void AddExpectations(Driver& driver) {
    driver.Add("expect shown", [](Words& words, Json&) { Check(Sight::Find(words.Word()), "it is not shown"); });
    driver.Add("expect hidden", [](Words& words, Json&) { Check(!Sight::Find(words.Word()), "it is shown"); });
    AddForObject(driver, "expect text", Sight::TextOf, true);
    AddForObject(driver, "expect contains", Sight::TextOf, false);
    AddForObject(driver, "expect sprite", Sight::SpriteOf, true);
    driver.Add("expect windows", [&](Words& words, Json&) {
        driver.RequireStarted();
        std::vector<std::string> wanted;
        ParseValue(words.Rest(), wanted);
        Check(Sight::Windows() == wanted, "they are " + Json::MakeArray(Sight::Windows()).Dump());
    });
    driver.Add("expect free", [&](Words&, Json&) {
        driver.RequireStarted();
        Check(WindowMgr::Instance().CanClick(), "input is shielded");
        Check(!TimerMgr::Instance().IsPause(), "the timers are paused");
    });
    driver.Add("expect quit", [](Words&, Json&) { Check(Engine::IsQuitting(), "the game is still running"); });

    // The key is taken before Compare starts, and both use the same words, so Compare begins at
    // the relation.
    driver.Add("expect key", [&](Words& words, Json&) { Compare(SavedValue(driver, words.Word()), words); });
    // Shared by the two handlers below, which outlive this function. A mark stays after it is
    // compared, until the same key is marked again.
    const auto marks = std::make_shared<std::map<std::string, int>>();
    driver.Add("mark", [marks](Words& words, Json&) {
        while (!words.Empty()) {
            const std::string key = words.Word();
            (*marks)[key] = Reading(key);
        }
    });
    driver.Add("expect change", [marks](Words& words, Json&) {
        const std::string key = words.Word();
        // Without this, at() would throw std::out_of_range, which "expect failure" does not catch.
        Check(marks->contains(key), key + " was not marked");
        // The change is now minus then: a key marked at 100 that reads 80 gives -20, which meets
        // both "-20" and "< 0".
        Compare(Reading(key) - marks->at(key), words);
    });

    driver.Add("expect answer", [&](Words& words, Json&) {
        const Json* member = &driver.lastAnswer;
        const std::string path = words.Word();
        // Goes one member deeper for each name, so "a.b" is member b of member a.
        for (std::string_view name : Split(path, '.')) member = &(*member)[name];
        Compare(*member, words);
    });
    for (const bool wanted : {true, false}) {
        driver.Add(wanted ? "expect mentions" : "expect omits", [&driver, wanted](Words& words, Json&) {
            const std::string answer = driver.lastAnswer.Dump();
            Check((answer.find(words.Rest()) != answer.npos) == wanted, "the answer was " + answer);
        });
    }
    driver.Add("expect errors", [&](Words& words, Json&) {
        // The new total is stored before the comparison, so each error is counted once. With 2
        // accounted for and 5 logged it compares 3, and then 0 if nothing more is logged.
        const int before = std::exchange(driver.errorsAccountedFor, Log::ErrorCount());
        Compare(driver.errorsAccountedFor - before, words);
    });
    driver.Add("expect failure", [&](Words& words, Json&) {
        try {
            driver.Execute(words.Rest());
        } catch (const CommandFailed&) {
            return;
        }
        // Stands outside the try, or the handler above would catch it and take it for the failure
        // that was wanted.
        throw CommandFailed("it succeeded");
    });
}

}  // namespace bellhop
