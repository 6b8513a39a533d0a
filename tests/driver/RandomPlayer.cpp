/*
 * Plays the game at random for a given time to bring out states that it cannot get out of. Play
 * alternates between Recover, which has to lead back to a free game, and a burst of random acts.
 * Most acts go out as driver commands through Do, and frames pass in Wait, which also notes the
 * windows seen. After each act the host's calls are answered, perhaps late or with a failure, and
 * the saved balances are checked. A game that stays stuck or a negative balance ends the run with
 * CommandFailed.
 */
#include "driver/RandomPlayer.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/save/PlayerPrefsKey.h"
#include "core/timers/TimerMgr.h"
#include "driver/Driver.h"
#include "driver/Guides.h"
#include "driver/Sight.h"
#include "engine/base/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"
#include "host/bridge/SDKInterface.h"
#include "level/driver/FightLogic.h"
#include "support/ScriptedHost.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// These three are seconds of game time.
constexpr int kLongestBurst = 60;
constexpr float kLongestRecovery = 300;
constexpr float kLongestLevel = 900;

void AddButtons(Object& object, std::vector<Object*>& buttons) {
    // An object counts as a button when it would itself receive a pointer on it, rather than
    // another object on its behalf.
    if (Pointer::FindReceiver(&object) == &object) buttons.push_back(&object);
    for (const auto& child : object.Children()) {
        if (child->IsActiveInTree()) AddButtons(*child, buttons);
    }
}

Vec2 CenterOf(const Object& button) {
    return Sight::ScreenRect(button).Center();
}

bool IsStarting() {
    return Sight::Windows().empty() || Sight::Find("LoginActiveWin");
}

bool IsHome(const std::string& window) {
    return window == "MainWin" || window == "SpurLevelWin";
}

bool LevelRuns() {
    const FightLogic& fight = FightLogic::Instance();
    // A window over the level, or a pause, means that it does not run.
    return fight.IsUndecided() && !fight.Pause() && Sight::Windows() == std::vector<std::string>{"FightWin"};
}

// What keeps the game from being free; empty when nothing does.
std::string Hindrance() {
    const FightLogic& fight = FightLogic::Instance();
    const std::vector<std::string> windows = Sight::Windows();
    // The order decides which hindrance is named when there are several, and that name goes into
    // the report of a stuck game.
    if (!WindowMgr::Instance().CanClick()) return "input is shielded";
    if (GuideCompontent::Instance().Guideing()) return "a guide runs";
    const bool atHome = !fight.InFighScene() && windows.size() == 1 && IsHome(windows[0]);
    if (!atHome && !LevelRuns()) return "it is neither at home nor in a running level";
    if (TimerMgr::Instance().IsPause()) return "the timers are paused";
    // Past the test above, being away from home means that a level runs, so its clock is all that
    // is left to look at.
    if (!atHome) return fight.PauseTimer() ? "the level's clock stands" : "";
    Object* button = Sight::Find("MainWin/btnSet");
    // One window was found at home, so windows[0] exists. The settings button stands for the whole
    // main screen: if it cannot be tapped, something lies over it.
    return windows[0] == "MainWin" && !(button && Sight::TapPoint(*button)) ? "the main screen is covered" : "";
}

}  // namespace

// The seed is drawn from the game's Random, so the same state of that generator starts the same
// series of choices.
RandomPlayer::RandomPlayer(Driver& owner, bool trace)
    : driver(owner), tracing(trace), player(owner), chance(Random::Range(0, INT_MAX)) {}

void RandomPlayer::Play(float seconds) {
    const double end = Time::Elapsed() + seconds;
    while (Time::Elapsed() < end) {
        Recover();
        // A burst lasts 1 to 60 seconds, cut short where the time to play ends.
        const double burstEnd = std::min(end, Time::Elapsed() + 1 + Below(kLongestBurst));
        while (Time::Elapsed() < burstEnd) {
            Act();
            // Faults hide in the few frames in which a window opens or closes.
            Wait(OneIn(3) ? Below(8) : Below(Time::kFrameRate));
            AnswerHost(false);
            // Checked after each act, so that a negative balance is reported near the act that led
            // to it.
            CheckBalances();
        }
    }
}

void RandomPlayer::Recover() {
    if (!driver.HasStarted()) driver.Frame();
    // The burst before may have left the server down.
    Do("server up");
    int freeSteps = 0;
    // The game has to be found free three times running, a quarter of a second apart. Free, free,
    // hindered starts again from 0, so a short moment of calm does not pass for recovery.
    for (const double end = Time::Elapsed() + kLongestRecovery; freeSteps < 3; Wait(Time::kFrameRate / 4)) {
        // Answers at once and with success, so that recovery does not wait on a late or failed
        // reply.
        AnswerHost(true);
        const std::string hindrance = Hindrance();
        freeSteps = hindrance.empty() ? freeSteps + 1 : 0;
        if (hindrance.empty()) continue;
        const std::vector<std::string> windows = Sight::Windows();
        if (Time::Elapsed() > end)
            throw CommandFailed(
                Format("the game is stuck: {}; windows: {}", hindrance, Json::MakeArray(windows).Dump()));
        // This branch also takes the case of no windows at all, so windows.back() further down has
        // a window to return.
        if (IsStarting()) {
            for (const char* name : {"SurePopWin/btnSure", "btnPlayGame"}) {
                if (const Object* button = Sight::Find(name)) Tap(*button);
            }
        } else if (FollowGuideOnce(driver)) {
            continue;
        } else if (!IsHome(windows.back()) && windows.back() != "FightWin") {
            // The way out is drawn by lot, and even a button that is there is sometimes passed
            // over for a random one, so a window that one button does not close is tried in other
            // ways.
            const Object* wayOut = Sight::Find(windows.back() + (OneIn(2) ? "/btnClose" : "/btnBack"));
            wayOut && !OneIn(4) ? Tap(*wayOut) : TapButton();
        } else if (OneIn(20)) {
            // At home or in a level, what hinders mostly passes by itself, so it is left to wait
            // with a rare tap.
            TapButton();
        }
    }
    CheckBalances();
}

void RandomPlayer::Act() {
    static constexpr std::array kTexts{"BELLHOP", "小铃", "a|b;c,d_e",
                                       "<b>{0}",  "😀 ",   "一二三四五六七八九十一二三四五六七八九十"};
    static constexpr std::array kSeconds{5, 100, 2000, 20000, 90000, 700000};
    const auto anyOf = [this](const auto& choices) { return choices[Below(choices.size())]; };
    // The roll is 0 to 199, and each line takes the rolls below its bound that are left. Rolls 140
    // to 149 tap two buttons, which is 5 in 100. Rolls below 30 play the level if one runs, and
    // otherwise fall through to TapButton.
    const int roll = Below(200);
    if (roll < 30 && LevelRuns()) return PlayProperly();
    if (roll < 140) return TapButton();
    if (roll < 150) return TapTwoButtons();
    if (roll < 175) return Do("tap " + AnyPoint());
    if (roll < 180) return DragButton();
    if (roll < 185) return Do("drag " + AnyPoint().append(" ").append(AnyPoint()));
    if (roll < 190) return Do(OneIn(3) ? "erase 3" : Format("type {}", anyOf(kTexts)));
    if (roll < 194) return LookAway();
    if (roll < 196) return Do(OneIn(2) ? "server down" : "server up");
    if (roll < 198) return Do(Format("skip {}", anyOf(kSeconds)));
    // Rolls 198 and 199 are left. With 5 seconds drawn, 198 gives "shift -5" and 199 gives "shift
    // 5".
    Do(Format("shift {}{}", roll == 198 ? "-" : "", anyOf(kSeconds)));
}

// Draws buttons at random until two are found that can be reached, and returns the one tapped less
// so far, or null when there is none. This leads the play towards buttons it has seldom used.
Object* RandomPlayer::PickButton() {
    std::vector<Object*> buttons;
    AddButtons(Scene::Root(), buttons);
    Object* best = nullptr;
    for (int found = 0; found < 2 && !buttons.empty();) {
        // Moving the drawn button to the back lets it be popped, so none is drawn twice.
        std::swap(buttons[Below(buttons.size())], buttons.back());
        Object* button = buttons.back();
        buttons.pop_back();
        const std::vector<Object*> hits = Pointer::Raycast(CenterOf(*button));
        // A button is passed over when the front object at its center belongs to another receiver,
        // since a tap there would not reach it.
        if (hits.empty() || Pointer::FindReceiver(hits.front()) != button) continue;
        ++found;
        // A path not tapped before counts as 0. With 4 taps on the first and 1 on the second, the
        // second is taken; on a tie the first stays.
        if (!best || taps[button->Path()] < taps[best->Path()]) best = button;
    }
    return best;
}

void RandomPlayer::TapButton() {
    const Object* button = PickButton();
    // A level is tapped in its scene, and its few buttons would end it too soon.
    button && (!LevelRuns() || OneIn(5)) ? Tap(*button) : Do("tap " + AnyPoint());
}

void RandomPlayer::TapTwoButtons() {
    // Both are picked before either is pressed, and no frame is run here until both fingers are
    // up, so the game meets the two taps together. The picks may be the same button, or null.
    const std::array buttons{PickButton(), PickButton()};
    for (int finger = 0; finger < 2; ++finger) {
        if (!buttons[finger]) continue;
        if (tracing) std::fprintf(stderr, "# finger %d on %s\n", finger, buttons[finger]->Path().c_str());
        Input::Press(finger, CenterOf(*buttons[finger]));
        Input::Release(finger, CenterOf(*buttons[finger]));
    }
    Wait(3);
}

void RandomPlayer::DragButton() {
    const Object* button = PickButton();
    if (!button) return;
    if (tracing) std::fprintf(stderr, "# held on %s\n", button->Path().c_str());
    // A press held on the button while the game goes on, then let go there or elsewhere.
    const Vec2 center = CenterOf(*button) + Screen::Viewport().min;
    // The command counts y down from the top of the window, while the center has y up. With a
    // window 720 high and a viewport starting at 0, a center of 100, 200 becomes "100 520".
    const std::string from = Format("{} {}", std::lround(center.x), std::lround(Screen::WindowSize().y - center.y));
    // Ending where it began makes it a long press without movement.
    Do(Format("drag {} {}", from, OneIn(2) ? from : AnyPoint()));
}

// Takes the focus away for under two seconds of frames, at times moving the clock as well, and
// gives it back so that the next act meets a game in focus.
void RandomPlayer::LookAway() {
    Do("focus off");
    Wait(Below(2 * Time::kFrameRate));
    if (OneIn(2)) Do(Format("skip {}", Below(4000)));
    Do("focus on");
}

void RandomPlayer::PlayProperly() {
    const bool toTheEnd = OneIn(4);
    const float seconds = toTheEnd ? kLongestLevel : 1 + Below(10);
    if (tracing) std::fprintf(stderr, "autoplay %g\n", seconds);
    // Running out of time is a failure only when the level was to be played to its end and still
    // runs. One that was interrupted, by a window for instance, is left to Recover.
    if (!player.Play(seconds) && toTheEnd && LevelRuns()) throw CommandFailed("the level never ends");
}

void RandomPlayer::Tap(const Object& button) {
    // The path is read before the tap, which may do away with the button. Counts are kept by path,
    // so a window that opens again keeps those of its buttons.
    ++taps[button.Path()];
    if (tracing) std::fprintf(stderr, "tap %s\n", button.Path().c_str());
    driver.TapScreen(CenterOf(button));
}

void RandomPlayer::Do(const std::string& command) {
    // Written before the command runs, so the last line of a trace is the command that failed.
    if (tracing) std::fprintf(stderr, "%s\n", command.c_str());
    driver.Execute(command);
}

void RandomPlayer::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) driver.Frame();
    const std::vector<std::string> windows = Sight::Windows();
    // Noted once the frames have run, so a window that opens and closes within one wait is not
    // listed.
    windowsSeen.insert(windows.begin(), windows.end());
    if (tracing)
        std::fprintf(stderr, "run %.3f # %s\n", 1.0 * frames / Time::kFrameRate,
                     Json::MakeArray(windows).Dump().c_str());
}

void RandomPlayer::AnswerHost(bool reliably) {
    double due = Time::Elapsed();
    const auto owe = [&](const char* name, const std::string& text) {
        // The delay adds up over the replies, which keeps those to one call in order: with draws
        // of 1 and 2, the first is due after 1 second and the second after 3. Reliable replies are
        // due at once.
        due += reliably ? 0 : Below(3);
        owedByHost.emplace(due, HostMessage{name, text});
    };
    for (const auto& [method, argument] : static_cast<ScriptedHost&>(Host::Current()).TakeCalls()) {
        // On the local channel the calls are taken but get no reply.
        if (driver.options.channel == SDKInterface::kLocalChannel) continue;
        const bool fails = !reliably && OneIn(2);
        if (method == "login") {
            owe("OnLoginBack", R"({"code":0,"userId":"u7","userName":"小铃"})");
        } else if (method == "pay") {
            Json reply = Json::MakeObject().Set("code", !fails ? "Success" : OneIn(2) ? "Fail" : "Cancel");
            const Json product = Json::Parse(argument.value()).value()["productId"];
            // The product goes back as plain text. Dump would put quotes around a string, so it is
            // used for other values alone.
            owe("OnPayBack", reply.Set("msg", product.IsString() ? product.AsString() : product.Dump()).Dump());
        } else if (method == "playRewardVideo" && fails && OneIn(2)) {
            owe("OnRewardAdBack", "OnAdError");
        } else if (method == "playRewardVideo") {
            owe("OnRewardAdBack", "OnAdShow");
            // An ad that succeeds gives its reward. One that fails either says so or closes
            // without a word, so the game meets both.
            if (!fails || OneIn(2)) owe("OnRewardAdBack", fails ? "OnAdRewardFailed" : "OnAdReward");
            owe("OnRewardAdBack", "OnAdClose");
        }
    }
    while (!owedByHost.empty() && owedByHost.begin()->first <= Time::Elapsed()) {
        // Taken out before it is sent, because the "host" command runs frames and the message must
        // not be there to be sent again. The time is then read anew, so replies that fell due
        // meanwhile go out too.
        const HostMessage message = owedByHost.extract(owedByHost.begin()).mapped();
        Do(Format("host {} {}", message.name, message.text));
    }
}

void RandomPlayer::CheckBalances() const {
    namespace Key = PlayerPrefsKey;
    for (const DataKey& key : {Key::GOLD, Key::DIAMONDS, Key::ENERGY, Key::CommonItem, Key::SavingPotNum}) {
        // Goes by the start of the name, so saved values that add something to the key are covered
        // as well.
        for (const std::string& name : Prefs::KeysStartingWith(key.key)) {
            if (Prefs::GetInt(name) < 0) throw CommandFailed(Format("{} is {}", name, Prefs::GetInt(name)));
        }
    }
}

std::string RandomPlayer::AnyPoint() {
    // Drawn in its own statement, since C++ leaves the order of a call's arguments open and x and
    // y could otherwise swap their draws.
    const int x = Below(static_cast<int>(Screen::WindowSize().x));
    return Format("{} {}", x, Below(static_cast<int>(Screen::WindowSize().y)));
}

void AddRandomPlayCommands(Driver& driver) {
    driver.Add("monkey", [&](Words& words, Json& answer) {
        const float seconds = words.Number();
        RandomPlayer monkey(driver, !words.Empty() && words.Word() == "trace");
        const double start = Time::Elapsed();
        const int64_t firstFrame = Time::FrameCount();
        // The time played is that of the frames run; moves of the clocks add none.
        const auto frames = [&] { return static_cast<int>(Time::FrameCount() - firstFrame); };
        try {
            monkey.Play(seconds);
        } catch (const CommandFailed& failure) {
            // Random play may quit the game, and the failure that follows is then the normal end
            // of the run. Any other is passed on with the number of frames that led to it.
            if (!Engine::IsQuitting()) throw CommandFailed(Format("{} (after {} frames)", failure.what(), frames()));
        }
        answer.Set("seconds", static_cast<int>(Time::Elapsed() - start));
        answer.Set("frames", frames());
        answer.Set("windows", Json::MakeArray(std::vector(monkey.WindowsSeen().begin(), monkey.WindowsSeen().end())));
    });
    // Uses a fresh player, which owes no replies from an earlier "monkey".
    driver.Add("recover", [&](Words&, Json&) { RandomPlayer(driver, false).Recover(); });
}

}  // namespace bellhop
