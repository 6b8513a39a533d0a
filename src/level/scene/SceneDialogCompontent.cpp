/*
 * Picks a line for an occasion and shows it in a bubble over one of the staff. ShowDialog chooses
 * speaker and line and waits until the speaker has loaded; Say then opens the bubble and starts
 * its timer, and ShowText fills it and has UpdatePos follow the speaker. A `line` of 0 means that
 * there is nothing to say, so HideDialog also cancels a line that is still waiting. A finished
 * upgrade is kept in upid until the Upgrade or Express window closes.
 */
#include "level/scene/SceneDialogCompontent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/platform/Random.h"
#include "engine/widgets/Text.h"
#include "level/entities/EntityMgr.h"
#include "level/staff/Character.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

// Rows of the global table.
constexpr int kLoginLines = 1028;
constexpr int kFailLines = 1029;
constexpr int kVictoryLineChance = 1030;
constexpr int kSpecialVictoryLines = 1031;  // and every how many wins
constexpr int kBubbleSeconds = 1032;

// From the first and last string of a range; 0 without one.
int LineWithin(const std::vector<int>& range) {
    // The + 1 makes the last string eligible: a range of 10 and 14 can give 10 to 14.
    return range.size() >= 2 ? Random::Range(range[0], range[1] + 1) : 0;
}

int HotelLine() {
    const HotelsConf* hotel = LevelCompontents::Instance().CurHotel();
    return hotel ? LineWithin(hotel->sceneDialog) : 0;
}

void SetDialogScale(Object& background, Text& text) {
    constexpr float kMaxWidth = 430;
    constexpr Vec2 kMargins{92, 72};
    Object& label = *text.GetObject();
    // The width is fixed first because the height depends on where the text wraps. A preferred
    // width of 600 becomes 430 and the background 522 wide; one of 200 stays, with a background of
    // 292.
    label.SetSize({std::min(text.PreferredSize().x, kMaxWidth), 0});
    label.SetSize({label.Size().x, text.PreferredSize().y});
    background.SetSize(label.Size() + kMargins);
}

}  // namespace

void SceneDialogCompontent::Init() {
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnWinShow, {this, &SceneDialogCompontent::KeepBehindWindows});
    events.AddListener(EvtName::OnWinHide, {this, &SceneDialogCompontent::OnWinHide});
    // Only the latest upgrade is kept; another one before the window closes replaces it.
    events.AddListener(EvtName::OnUpGradeComplete,
                       {this, [this](const EventArgs& datas) { upid = datas.Get<int>(0); }});
}

int SceneDialogCompontent::ChooseLine(SceneDialogType type, int pa) {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    switch (type) {
        case SceneDialogType::UpLevel: {
            const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(pa);
            return row ? LineWithin(row->sceneDialog) : 0;
        }
        case SceneDialogType::Login: return LineWithin(global.Ints(kLoginLines, 2));
        case SceneDialogType::Victory:
            upid = 0;
            // With 3 in the table, the third win gives a special line and the count starts again
            // from 0. The two wins before it go on to the roll below.
            if (++victory == global.Int(kSpecialVictoryLines, 2)) {
                victory = 0;
                return LineWithin(global.Ints(kSpecialVictoryLines));
            }
            // With a chance of 30, a roll above 30 returns 0 and nothing is said.
            return Random::Range(0.f, 100.f) > global.Floats(kVictoryLineChance, 1)[0] ? 0 : HotelLine();
        // A loss also restarts the count of wins and drops the remark on an upgrade.
        case SceneDialogType::Fail: upid = victory = 0; return LineWithin(global.Ints(kFailLines, 2));
        case SceneDialogType::SmallTalk: return HotelLine();
    }
    return 0;
}

void SceneDialogCompontent::ShowDialog(SceneDialogType sceneDialogType, int pa) {
    const int who = sceneDialogType == SceneDialogType::SmallTalk ? pa : Random::Range(kWaiter, kReceptionist + 1);
    Character* staff = EntityMgr::Instance().GetCharacter(who == kWaiter ? ActorType::Waiter : ActorType::Receptionist);
    // Chosen before the speaker is checked, so the count of wins moves on even if nobody can
    // speak.
    const int chosen = ChooseLine(sceneDialogType, pa);
    if (chosen == 0 || !staff) return;
    // Both fields must be set before WhenLoaded, which calls Say at once if the speaker has
    // already loaded.
    speaker = staff;
    line = chosen;
    // The greeting at start-up is asked for in the very frame in which the staff begin to load.
    staff->WhenLoaded({this, &SceneDialogCompontent::Say});
}

void SceneDialogCompontent::Say() {
    if (line == 0 || !speaker->TranTalk()) return;
    dialog.Show("Assets/Prefabs/Windows/SceneDialog.prefab", WindowMgr::Instance().MainPanel(),
                {this, &SceneDialogCompontent::ShowText});
    // The previous line's timer goes first, so that it cannot cut this bubble short.
    showTimer.Reset();
    showTimer = TimerMgr::Instance().AddTimer(GlobalConfMgr::Instance().Floats(kBubbleSeconds, 1)[0],
                                              {this, &SceneDialogCompontent::HideDialog});
}

void SceneDialogCompontent::ShowText(Object* bubble) {
    auto* text = bubble->Require<Text>("desbg/des");
    UIExp::setText(text, Localized(line));
    SetDialogScale(*bubble->Require("desbg"), *text);
    KeepBehindWindows();
    UpdatePos();
    // A new line can replace a bubble that was not hidden, so the old registration is removed
    // first to keep UpdatePos from running twice a frame.
    TimerMgr::Instance().RemoveUpdate({this, &SceneDialogCompontent::UpdatePos});
    TimerMgr::Instance().AddUpdate({this, &SceneDialogCompontent::UpdatePos});
}

void SceneDialogCompontent::UpdatePos() {
    if (dialog.Get() && speaker->TranTalk())
        dialog.Get()->SetLocalPosition(WindowMgr::Instance().WorldToUIPoints(speaker->TranTalk()->Position()));
}

void SceneDialogCompontent::HideDialog() {
    line = 0;
    dialog.Hide();
    showTimer.Reset();
    TimerMgr::Instance().RemoveUpdate({this, &SceneDialogCompontent::UpdatePos});
}

void SceneDialogCompontent::KeepBehindWindows() {
    if (dialog.Get()) dialog.Get()->SetSiblingIndex(0);
}

void SceneDialogCompontent::OnWinHide(const EventArgs& datas) {
    const std::string window = datas.Text(0);
    if (window == WinName::Upgrade || window == WinName::Express) OnUpWinHide();
}

void SceneDialogCompontent::OnUpWinHide() {
    // If another pop-up is still open, upid is kept for the next time one of these windows closes;
    // otherwise it is cleared as it is used, so an upgrade is remarked on once.
    if (upid > 0 && !WindowMgr::Instance().PopPanelHasChildShow())
        ShowDialog(SceneDialogType::UpLevel, std::exchange(upid, 0));
}

}  // namespace bellhop
