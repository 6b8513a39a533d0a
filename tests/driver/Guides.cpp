/*
 * Plays the running guide by tapping where it points, and registers the commands about guides.
 * FollowGuideOnce is the single step: it taps when a step is ready and otherwise lets a frame
 * pass. Follow repeats it until a given step is ready or no guide runs, within a limit of game
 * time.
 */
#include "driver/Guides.h"

#include <filesystem>

#include "core/save/DataUtils.h"
#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "tutorial/GuideCompontent.h"
#include "tutorial/GuideGroupModel.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kLongestGuide = 120;

// The step that is on screen and ready for its tap.
const GuideStepModel* ReadyStep() {
    const GuideGroupModel* group = GuideCompontent::Instance().CurGroup();
    // A step is not ready while its hole still changes size or input is shielded.
    const bool ready = group && !group->GetComponent<HoleImage>()->IsScaling() && WindowMgr::Instance().CanClick();
    return ready ? group->ShownStep() : nullptr;
}

// Until the step of that id is ready, or without one until no guide runs.
void Follow(Driver& driver, const std::string& stopAt) {
    for (const double end = Time::Elapsed() + kLongestGuide; Time::Elapsed() < end;) {
        // Tested before the guide is followed, so the step asked for is left untapped for the
        // script.
        if (ReadyStep() && ReadyStep()->id == stopAt) return;
        if (FollowGuideOnce(driver)) continue;
        if (stopAt.empty()) return;
        // Reached when a step is named but no guide runs; frames go on, as its guide may yet
        // start.
        driver.Frame();
    }
    throw CommandFailed(ReadyStep() ? "the guide is stuck at " + ReadyStep()->id : "the guide does not get there");
}

}  // namespace

bool FollowGuideOnce(Driver& driver) {
    if (!GuideCompontent::Instance().Guideing()) return false;
    const GuideStepModel* step = ReadyStep();
    // A step that hides by OnShowedTime is waited out, not tapped.
    if (!step || step->hideC.condition == GuideCondition::OnShowedTime) return driver.Frame(), true;
    const Object* target = GuideCompontent::Instance().CurGroup()->GetComponent<HoleImage>()->Target();
    // A step without a target is tapped in the middle of the screen.
    driver.TapScreen(target ? Sight::ScreenRect(*target).Center() : Screen::Size() / 2);
    driver.Run(0.3f);
    return true;
}

void AddGuideCommands(Driver& driver) {
    driver.Add("tutorial off", [&](Words&, Json&) {
        if (driver.HasStarted()) throw CommandFailed("this is only possible before the first frame");
        GuideCompontent::Instance().SwitchOff();
        driver.tutorialOff = true;
    });
    driver.Add("expect guided", [](Words&, Json&) {
        std::string missed;
        // The dashes at both ends make names match whole: "-1-" is not found in "-11-12-", though
        // "1" would be.
        const std::string done = "-" + DataUtils::GetStringData(PlayerPrefsKey::GUIDE) + "-";
        const Json list = Json::Parse(TextAsset::Read("GuideDatas.json")->text).value();
        for (const Json& info : list["infos"].Items()) {
            const std::string name = std::filesystem::path(info["name"].AsString()).stem();
            if (done.find("-" + name + "-") == done.npos) missed += " " + name;
        }
        if (!missed.empty()) throw CommandFailed("these guides have not run:" + missed);
    });
    driver.Add("follow", [&](Words& words, Json&) { Follow(driver, words.Rest()); });
}

}  // namespace bellhop
