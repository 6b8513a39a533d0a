#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver/AutoPlayer.h"
#include "engine/base/Math.h"

namespace bellhop {

class Driver;
class Object;

// Plays at random: taps, drags, text, changes of focus and of the clock, a server that comes and goes, and a host that
// answers late and often with a failure. Between its bursts it checks that the game is still sound. It takes its seed
// from the game's chance, so a run repeats.
class RandomPlayer {
public:
    // With `trace` it tells each thing that it does on standard error, as the command that would do the same.
    RandomPlayer(Driver& owner, bool trace);

    // Stops in the middle of a burst, so that a restart can follow at any moment; earlier when the game quits.
    void Play(float seconds);
    // With the server and the host at their best, taps on until the main screen is free or a level runs.
    void Recover();

    const std::set<std::string>& WindowsSeen() const { return windowsSeen; }

private:
    struct HostMessage {
        std::string name;
        std::string text;
    };

    void Act();
    void TapButton();
    void TapTwoButtons();
    void DragButton();
    void LookAway();
    void PlayProperly();
    void Tap(const Object& button);
    void Do(const std::string& command);
    void Wait(int frames);
    void AnswerHost(bool reliably);
    void CheckBalances() const;

    // The less often a button was tapped the likelier it is, so that deep windows get their turn.
    Object* PickButton();
    int Below(int limit) { return static_cast<int>(chance() % limit); }
    bool OneIn(int times) { return Below(times) == 0; }
    std::string AnyPoint();

    Driver& driver;
    const bool tracing;
    AutoPlayer player;
    std::mt19937 chance;
    std::multimap<double, HostMessage> owedByHost;  // by the time at which they arrive
    std::map<std::string, int> taps;                // by path
    std::set<std::string> windowsSeen;
};

void AddRandomPlayCommands(Driver& driver);

}  // namespace bellhop
