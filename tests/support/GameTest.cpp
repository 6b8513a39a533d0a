/*
 * Sets up the game for a test in a repeatable state and takes it down again. The constructor fixes
 * time zone, clock, random seed and data folder; then a test may replace tables, and only after
 * that call one of the Start methods, each of which builds on the one before. The host pointer is
 * null until Start has run, so the host's calls can be read only from then on.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>

#include "app/Game.h"
#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GamePlay.h"
#include "core/timers/TimeUtils.h"
#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

GameTest::GameTest(bool withTutorial) {
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::Simulate(*DateTime::From(2026, 3, 2, 10));
    Random::Seed(1);
    Prefs::Open(dataDir.Path());
    Game::RegisterTypes();
    if (!withTutorial) GuideCompontent::Instance().SwitchOff();
    Game::Configure(dataDir.Path());
}

GameTest::~GameTest() {
    Engine::Shutdown();
    // Checked after the shutdown, so that errors logged on the way down count too.
    EXPECT_EQ(TakeErrors(), 0) << "errors were logged";
}

void GameTest::Table(const std::string& name, std::string_view rows) {
    std::string csv;
    // Gives the rows the "\r\n" endings that ChangeRows expects when it reads a table back.
    for (const char c : rows) csv += c == '\n' ? "\r\n" : std::string(1, c);
    Files::Write(tables / (name + ".csv"), csv);
    Content::OverrideTables(tables.Path());
}

void GameTest::ChangeRows(const std::string& name, const std::vector<std::string>& rows) {
    const auto keyOf = [](std::string_view row) { return row.substr(0, row.find(',')); };
    const Asset<TextAsset> present = TextAsset::Read(name + ".csv");
    std::string text;
    for (std::string_view row : Split(present->text, '\n')) {
        // The key is the text before the first comma. Rows whose key is being replaced are
        // dropped, and the others lose their last character, the "\r" left by splitting at "\n",
        // because Table adds it again.
        if (!row.empty() && std::ranges::count(rows, keyOf(row), keyOf) == 0)
            text += Format("{}\n", row.substr(0, row.size() - 1));
    }
    for (const std::string& row : rows) text += row + "\n";
    Table(name, text);
}

void GameTest::Start(const std::string& channel) {
    host = &ScriptedHost::Install(channel);
    Game::Start();
}

void GameTest::StartBare(const std::string& channel) {
    Start(channel);
    Scene::FindByName("LoginActiveWin")->Destroy();
    TimeUtils::Instance().InitTime();
    ResMgr::Instance().InitStartRes();
    RunFrames(3);
}

void GameTest::StartLoggedIn(const std::string& channel) {
    StartBare(channel);
    PlayerBaseData::Instance().OnLogined("p1");
    DataUtils::InitCompontentsData();
    GamePlay::Instance().started = true;
    RunFrames(3);
    // Drops the calls made during the start, so that a test sees just those it causes itself.
    host->TakeCalls();
}

void GameTest::HostSays(const std::string& message, const std::string& text) {
    Host::Send(message, text);
    RunFrames(1);
}

std::vector<std::string> GameTest::TakeHostCalls(std::string_view method) {
    std::vector<std::string> arguments;
    // Taking empties the whole record, so calls to other methods are lost as well. A call without
    // an argument yields an empty string.
    for (const ScriptedHost::Asked& call : host->TakeCalls()) {
        if (call.method == method) arguments.push_back(call.argument.value_or(""));
    }
    return arguments;
}

std::shared_ptr<std::vector<EventArgs>> GameTest::Record(std::string_view eventName) {
    auto heard = std::make_shared<std::vector<EventArgs>>();
    // The listener shares ownership of the list, which therefore outlives a test that lets go of
    // its pointer.
    EvtManager::Instance().AddListener(eventName, [heard](const EventArgs& values) { heard->push_back(values); });
    return heard;
}

int GameTest::TakeErrors() {
    // If 2 errors were taken before and the log now counts 5, this stores 5 and returns 3.
    const int before = std::exchange(errorsTaken, Log::ErrorCount());
    return errorsTaken - before;
}

}  // namespace bellhop
