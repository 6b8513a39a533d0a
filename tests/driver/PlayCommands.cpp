// The commands that play whole levels, and find their way between them.
#include <algorithm>

#include "driver/AutoPlayer.h"
#include "driver/Driver.h"
#include "driver/Guides.h"
#include "driver/Sight.h"
#include "engine/platform/Clock.h"
#include "level/driver/FightLogic.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// In seconds of game time: the limit for a campaign's level, and for "autoplay" when it is given
// none.
constexpr float kLongestLevel = 600;
// Long enough for a window that opens in answer to another's closing.
constexpr float kQuietSeconds = 1;

// The buttons that lead out of a window without spending anything, by preference.
constexpr std::array kWaysOut{"btnNext",  "btnCloseRelive", "btnCloseRePlay", "btnReceive",      "btnClose",
                              "btnGo",    "btnBack",        "btnExit",        "btnOk",           "close",
                              "closeBtn", "btnGet",         "btnYes",         "btnDouble[领取]", "btnPlay[领取]"};

// Which window is home changes with the kind of level, so it is asked for anew at each use.
std::string HomeWindow() {
    return LevelCompontents::Instance().IsSpurLevel ? "SpurLevelWin" : "MainWin";
}

bool IsHome() {
    // The windows are compared before the home window is looked up and dereferenced, so that
    // happens only when it is the one window open.
    return WindowMgr::Instance().CanClick() && Sight::Windows() == std::vector{HomeWindow()} &&
           Sight::IsAtRest(*Sight::Find(HomeWindow()));
}

// Taps it if it can be tapped now.
bool TryTap(Driver& driver, const std::string& path) {
    Object* button = Sight::Find(path);
    // Driver::Tap fails the command when something else would take the tap, so that is ruled out
    // here and a plain false returned.
    if (!button || !WindowMgr::Instance().CanClick() || !Sight::IsAtRest(*button) || !Sight::TapPoint(*button))
        return false;
    driver.Tap(*button);
    return true;
}

// Takes a step every quarter of a second, for at most two minutes.
void StepUntil(Driver& driver, std::string_view goal, const std::function<bool()>& step) {
    driver.RequireStarted();
    // A running guide goes first, and the step is not called until none runs. 480 waits of 0.25
    // seconds make the 120; time that runs inside the guide's taps and the steps comes on top.
    for (int steps = 0; FollowGuideOnce(driver) || !step(); ++steps) {
        if (steps == 480)
            throw CommandFailed(
                Format("{} was not reached; windows: {}", goal, Json::MakeArray(Sight::Windows()).Dump()));
        driver.Run(0.25f);
    }
}

// With a path, only until that is shown.
void Settle(Driver& driver, const std::string& until = {}) {
    StepUntil(driver, until.empty() ? "a free main screen" : until, [&] {
        if (!until.empty() && Sight::Find(until)) return true;
        // Home counts as settled only when it stays so for kQuietSeconds, since another window may
        // still open. When a path is awaited, nothing is tapped at home and the loop waits for it
        // to show.
        if (IsHome()) return until.empty() && !driver.RunUntil([] { return !IsHome(); }, kQuietSeconds);
        std::vector<std::string> windows = Sight::Windows();
        // The list of offers closes with the offer beneath it.
        std::erase(windows, "GiftBagListWin");
        if (windows.empty() || windows.back() == HomeWindow()) return false;
        // Only the top window is tried, and at most one button is tapped in a step, because the
        // tap may change which window is on top.
        for (const char* button : kWaysOut) {
            if (TryTap(driver, windows.back() + "/" + button)) break;
        }
        return false;
    });
}

void Enter(Driver& driver) {
    driver.RequireStarted();
    const FightLogic& fight = FightLogic::Instance();
    // Each step taps at most one button of the top window, so the way from the main screen through
    // a level's windows takes several steps. It ends when the fight runs.
    StepUntil(driver, "a running level", [&] {
        const std::vector<std::string> windows = Sight::Windows();
        if (windows.empty() || fight.Fighting()) return fight.Fighting();
        for (const char* button : {"btnLevelInfo", "btnEasy", "btnDifficulty"}) {
            if (TryTap(driver, windows.back() + "/" + button)) break;
        }
        return false;
    });
}

// Buys what the upgrade window recommends, for as long as the player can pay for it.
int BuyUpgrades(Driver& driver) {
    driver.RequireStarted();
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    int bought = 0;
    // Ends when nothing can be upgraded, the button cannot be tapped, or the last purchase was not
    // made.
    for (bool more = true; more && upgrades.HasSomeCouldUp() && TryTap(driver, HomeWindow() + "/btnUpgrade");) {
        // A delivery that falls due at this moment takes the window's place.
        driver.Run(kQuietSeconds);
        // When another window came up instead, `more` stays true: Settle clears that window and
        // the loop tries again.
        if (WindowMgr::Instance().HasShow("UpgradeWin")) {
            const HotelInstallationConf* row =
                HotelConfigHepler::Instance().GetHotelInstallationConf(upgrades.selectId);
            // The order matters: the row may be null, and the tap comes last so that `more` tells
            // whether a purchase was tapped. Adding it to `bought` then counts 1 or 0.
            more = row && upgrades.CheckCanUpLv(*row) && TryTap(driver, "UpgradeWin/btnOk");
            bought += more;
        }
        Settle(driver);
    }
    return bought;
}

Json Outcome(int levelId, std::optional<bool> won) {
    const LevelCompontents& level = LevelCompontents::Instance();
    // An empty `won` means undecided and is written as null. It does not equal false, so the
    // reason is added for a loss alone.
    Json outcome = Json::MakeObject().Set("level", levelId).Set("won", won ? Json(*won) : Json());
    outcome.Set("reached", level.targetNum.Value()).Set("gold", level.golds).Set("seconds", level.FightDur());
    return won == false ? outcome.Set("reason", std::string(NameOf(level.FailReason))) : outcome;
}

// Plays on from the current level, and stops after the first loss.
void Campaign(Driver& driver, AutoPlayer& player, Words& words, Json& answer) {
    driver.RequireStarted();
    const int count = static_cast<int>(words.Number());
    const bool frugal = !words.Empty() && words.Word() == "frugal";
    Json levels = Json::MakeArray();
    int wins = 0;
    int bought = 0;
    // A loss adds nothing to `wins` and ends the loop, but is still listed. A count of 3 with a
    // win, a win and a loss gives 2 wins and 3 levels.
    for (bool won = true; won && wins < count; wins += won) {
        // A level that is already open is played as it stands, without upgrades before it.
        if (!FightLogic::Instance().InFighScene()) {
            Settle(driver);
            if (!frugal) bought += BuyUpgrades(driver);
        }
        Enter(driver);
        // Read before the level is played, so that the outcome names the level that was played
        // whatever comes after it.
        const int levelId = LevelCompontents::Instance().curLevel;
        // A level still undecided at the time limit becomes false here, so it is listed as lost
        // and ends the campaign.
        won = player.Play(kLongestLevel) == true;
        levels.Add(Outcome(levelId, won));
        // Tomorrow there are new tickets.
        if (ItemComponent::Instance().SpurLevelTiket() == 0) Clock::Advance(24 * 60 * 60);
        Settle(driver);
    }
    answer.Set("wins", wins).Set("upgrades", bought).Set("levels", std::move(levels));
}

template <class Kind>
Json Names(const std::set<Kind>& kinds) {
    std::string names;
    // Sets are sorted, so the same kinds give the same text in whatever order they were met.
    for (const Kind kind : kinds) names += Format("{}{}", names.empty() ? "" : " ", NameOf(kind));
    return names;
}

}  // namespace

void AddPlayCommands(Driver& driver) {
    // One player serves the commands below, so "pace" sets the rate of the player that "autoplay"
    // and "campaign" use, and "served" tells what that player met.
    const auto player = std::make_shared<AutoPlayer>(driver);
    driver.Add("settle", [&](Words& words, Json&) { Settle(driver, words.Rest()); });
    driver.Add("enter", [&](Words&, Json&) { Enter(driver); });
    driver.Add("upgrade", [&](Words&, Json& answer) { answer.Set("upgrades", BuyUpgrades(driver)); });
    driver.Add("pace", [player](Words& words, Json&) {
        const float rate = words.Number();
        // Tested before it is stored, so a refused rate leaves the old one in force. The fastest
        // rate itself is allowed.
        if (rate <= 0 || rate > AutoPlayer::kFastestRate) throw CommandFailed("a person taps at most 3 times a second");
        player->tapsPerSecond = rate;
    });
    driver.Add("autoplay", [&driver, player](Words& words, Json& answer) {
        driver.RequireStarted();
        const int levelId = LevelCompontents::Instance().curLevel;
        // The assignment replaces whatever the answer held, so "ok" has to be set after it. Unlike
        // in a campaign, an undecided level stays null here.
        answer = Outcome(levelId, player->Play(words.NumberOr(kLongestLevel))).Set("ok", true);
    });
    driver.Add("campaign", [&driver, player](Words& words, Json& answer) { Campaign(driver, *player, words, answer); });
    driver.Add("served", [player](Words&, Json& answer) {
        answer.Set("places", Names(player->placesSeen)).Set("facilities", Names(player->facilitiesUsed));
    });
}

}  // namespace bellhop
