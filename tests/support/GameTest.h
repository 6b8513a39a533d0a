#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventArgs.h"
#include "support/Frames.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"

namespace bellhop {

// The real game and its own server in a fresh data folder, on Monday 2 March 2026 at 10:00 UTC. A test fails when
// errors are logged that it has not taken.
class GameTest : public testing::Test {
protected:
    explicit GameTest(bool withTutorial = false);
    ~GameTest() override;

    // Before the start: takes the place of a shipped table. The rows end in "\n".
    void Table(const std::string& name, std::string_view rows);
    // The same for single rows, which take the place of the rows of their keys.
    void ChangeRows(const std::string& name, const std::vector<std::string>& rows);

    // Makes the start scene, before its first frame.
    void Start(const std::string& channel = "0");
    // The same without the start screen, so that nothing happens by itself, and with the clock and the tables loaded.
    void StartBare(const std::string& channel = "0");
    // And with the player "p1" logged in and their saved state loaded, but no hotel scene.
    void StartLoggedIn(const std::string& channel = "0");

    // Delivers a host message.
    static void HostSays(const std::string& message, const std::string& text);
    // The arguments of the calls to that method since the host was last asked.
    std::vector<std::string> TakeHostCalls(std::string_view method);
    // The values of every dispatch of the event from now on.
    static std::shared_ptr<std::vector<EventArgs>> Record(std::string_view eventName);
    // How many errors were logged since the last time.
    int TakeErrors();

    TempDir dataDir;
    ScriptedHost* host = nullptr;

private:
    TempDir tables;
    int errorsTaken = 0;
};

}  // namespace bellhop
