// The commands that stand in for the host, and the way through the start screen.
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "host/bridge/QEVSDKCallBack.h"
#include "support/ScriptedHost.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kLongestBoot = 20;

// Goes on from wherever the start-up stands, so that a script can answer a channel's login in between.
void Boot(Driver& driver) {
    // The start-up is over once the start screen's object can no longer be found.
    const auto finished = [] { return !Sight::Find("LoginActiveWin"); };
    for (const std::string button : {"SurePopWin/btnSure", "LoginActiveWin/btnPlayGame"}) {
        // Also ends when the play button shows, so a start without the SurePopWin question does
        // not wait out the full 20 seconds. The line below then passes over the missing button.
        driver.RunUntil([&] { return finished() || Sight::Find(button) || Sight::Find("btnPlayGame"); }, kLongestBoot);
        if (finished() || !Sight::Find(button)) continue;
        driver.Tap(driver.Wait(button));
        // Gives the question up to a second to go away before the next button is looked for.
        driver.RunUntil([] { return !Sight::Find("SurePopWin"); }, 1);
    }
    if (!driver.RunUntil(finished, kLongestBoot))
        throw CommandFailed("the start screen stays, and says: " + Sight::TextOf(*Sight::Find("txtInit")));
    // The start screen going is not enough for the next command, which needs a window that takes
    // input.
    driver.RunUntil([] { return !Sight::Windows().empty() && WindowMgr::Instance().CanClick(); }, kLongestBoot);
}

}  // namespace

void AddHostCommands(Driver& driver) {
    ScriptedHost& host = ScriptedHost::Install(driver.options.channel);
    driver.Add("host", [&](Words& words, Json& answer) {
        if (words.Empty()) {
            Json calls = Json::MakeArray();
            // Each call becomes a pair of method and argument, with null for a call that had no
            // argument.
            for (const auto& [method, argument] : host.TakeCalls())
                calls.Add(Json::MakeArray().Add(method).Add(argument ? Json(*argument) : Json()));
            answer.Set("calls", std::move(calls));
            return;
        }
        const std::string message = words.Word();
        // Tested before a frame runs or anything is sent, so a misspelt name leaves the game as it
        // was.
        if (!QEVSDKCallBack::IsMessage(message)) throw CommandFailed("the host has no message " + message);
        if (!driver.HasStarted()) driver.Frame();
        Host::Send(message, words.Rest());
        // Lets the game run a frame with the message before the script goes on.
        driver.Frame();
    });
    driver.Add("boot", [&](Words&, Json&) { Boot(driver); });
}

}  // namespace bellhop
