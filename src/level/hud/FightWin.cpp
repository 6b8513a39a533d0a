/*
 * Shows the state of a running level and turns clicks into throwing food away or pausing. Numbers
 * and hands follow watched values of the level and the waiter, whose handlers redraw the part
 * concerned. The time ring instead moves on every update, between the whole steps of the level's
 * clock. The fight starts only when the opening animation is over, and hiding the window removes
 * the handlers and the update.
 */
#include "level/hud/FightWin.h"

#include "core/assets/ResMgr.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GameStartConfigs.h"
#include "core/timers/TimeUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/hud/LevelTargetCom.h"
#include "level/staff/Character.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/UIExp.h"
#include "ui/animation/DTContorl.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// Distance per second: an icon 600 away flies for half a second.
constexpr float kFlightSpeed = 1200;

// The waiter must exist before the listeners are added and still exist when the window hides.
Character& TheWaiter() {
    return *EntityMgr::Instance().GetCharacter(ActorType::Waiter);
}

}  // namespace

void FightWin::CacheComponent() {
    WindowBase::CacheComponent();
    imgTime = Require<Image>("Top/imgTime");
    levelItems.Collect(*GetObject());
    OnClick("Top/btnPause", {this, &FightWin::OnClickPause});
    OnClick("Down/btnLeftHand", {this, &FightWin::OnClickLeftHand});
    OnClick("Down/btnRightHand", {this, &FightWin::OnClickRightHand});
    // This button wins the level outright, so it is active only in the trial environment.
    OnClick("btnQuick", [] {
        FightLogic::Instance().OnVictory();
    })->SetActive(GameStartConfigs::Instance().envVersion == GameEnvVersion::trial);
}

// One list serves both adding and removing, so a value added here is also let go in OnHide.
std::vector<std::pair<VProperty<int>*, Callback<int, int>>> FightWin::Watched() {
    LevelCompontents& level = LevelCompontents::Instance();
    return {{&level.targetNum, {this, &FightWin::OnTargetNumChanged}},
            {&level.fightTime, {this, &FightWin::OnTimeChanged}},
            {&level.guestNum, {this, &FightWin::OnGuestNumChanged}},
            {&TheWaiter().leftHanderId, {this, &FightWin::OnLeftHandIdChanged}},
            {&TheWaiter().rightHanderId, {this, &FightWin::OnRightHandIdChanged}}};
}

void FightWin::AddListener() {
    for (const auto& [value, handler] : Watched()) value->AddChange(handler, true);
}

void FightWin::OnShow() {
    WindowBase::OnShow();
    LevelCompontents& level = LevelCompontents::Instance();
    Require<AutoSizeImage>("Top/imgTargetIcon")->SetSprite(level.GetTargetIcon());
    ShowConditions(*Require("Top/GameObject"), "objCondition");
    // fightTime is a copy of the level's clock that can run in fractions; totalTime is what a full
    // ring stands for.
    totalTime = fightTime = static_cast<float>(level.fightTime.Value());
    imgTime->SetFill(1);
    UIExp::setText(Require<Text>("Top/txtTargetMaxNum"), level.GetTotalTargetNum());
    levelItems.UpdateData(Name());
}

void FightWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    // Starting here keeps the opening animation from using up level time.
    FightLogic::Instance().OfficiallBegin();
    TimerMgr::Instance().AddUpdate({this, &FightWin::UpdateTimeProgress});
}

void FightWin::OnHide() {
    WindowBase::OnHide();
    for (const auto& [value, handler] : Watched()) value->RemoveChange(handler);
    TimerMgr::Instance().RemoveUpdate({this, &FightWin::UpdateTimeProgress});
}

// Stands still while the level does. With 45 of 60 left the ring is filled to 0.75, and the copy
// stops at zero.
void FightWin::UpdateTimeProgress() {
    if (!FightLogic::Instance().Fighting() || FightLogic::Instance().PauseTimer()) return;
    fightTime = std::max(0.0f, fightTime - Time::Delta());
    imgTime->SetFill(fightTime / totalTime);
}

void FightWin::OnTimeChanged(int oldValue, int newValue) {
    // A rise means time was added, and the ring starts again from full: going from 10 to 25 makes
    // 25 the new whole. A normal tick down changes only the text.
    if (newValue > oldValue) totalTime = fightTime = static_cast<float>(newValue);
    Require<Text>("Top/txtTime")->SetText(TimeUtils::ConvertTime(static_cast<float>(newValue), TimeUtils::MS));
}

void FightWin::OnGuestNumChanged(int /*oldValue*/, int newValue) {
    UIExp::setText(Require<Text>("Top/txtPepoleCount"), newValue);
}

void FightWin::OnTargetNumChanged(int oldValue, int newValue) {
    const int total = LevelCompontents::Instance().GetTotalTargetNum();
    auto* bar = Require<Image>("Top/imgTargetProgress");
    // The pulse has a player of its own, so that it can never cut the window's open clip short.
    auto* pulse = Require<Animator>("Top");
    UIExp::setText(Require<Text>("Top/txtTargetNum"), newValue);
    // 3 of 12 fills a quarter; a total of zero leaves the bar empty instead of dividing by it.
    bar->SetFill(total > 0 ? static_cast<float>(newValue) / static_cast<float>(total) : 0);
    // True only on the step that reaches the total: with a total of 10, going from 9 to 10
    // celebrates and from 10 to 11 does not.
    if (oldValue < total && newValue >= total) {
        SoundMgr::Instance().PlaySound(SoundId::TargetReached);
        pulse->Play("fulltarget");
        UIExp::setSprite(bar, "thanh_tien_trinh");
    } else if (oldValue == 0 || newValue == 0) {
        UIExp::setSprite(bar, "thanh_tien_trinh_green");
    }
    if (newValue < total) pulse->ShowEndOf("fulltarget");
}

// `side` completes the names of the objects, so Left finds imgLeftFoodHand and imgLeftHand. Food 0
// stands for an empty hand: one of the two images is shown, and no sprite is looked up.
void FightWin::SetHandImg(std::string_view side, int food) {
    auto* held = Require<AutoSizeImage>(Format("Down/img{}FoodHand", side));
    if (food != 0) held->SetSprite(HotelConfigHepler::Instance().GetNeedResPath(food, OrderType::Other));
    held->SetEnable(food != 0);
    Require<Image>(Format("Down/img{}Hand", side))->SetEnabled(food == 0);
}

void FightWin::OnClickLeftHand() {
    if (TheWaiter().leftHanderId.Value() != 0) OnThrow(Character::kLeftHand);
}

void FightWin::OnClickRightHand() {
    if (TheWaiter().rightHanderId.Value() != 0) OnThrow(Character::kRightHand);
}

// Emptying the hand changes a watched value, and its handler redraws the hand. Where the level
// forbids throwing, this also fails it.
void FightWin::OnThrow(int hand) {
    SoundMgr::Instance().PlaySound(SoundId::ThrowAway);
    TheWaiter().ChangeHanderId(0, hand, true);
    if (LevelCompontents::Instance().HasSomeCondition(FailCondition::Throw))
        FightLogic::Instance().OnAttachFail(FailCondition::Throw);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnThrow);
}

void FightWin::OnClickPause() {
    // Once the level is won or lost, the pause menu must not open any more.
    if (!FightLogic::Instance().IsUndecided()) return;
    FightLogic::Instance().PauseFight();
    WindowMgr::Instance().OpenWin(WinName::FightPause);
}

// The icon arrives later, under Top, so Fly has to check the fight again.
void FightWin::MoveTarget(Vec2 startPos, TargetTpye targetTpye) {
    if (!IsLoaded() || !LevelCompontents::Instance().IsCurTarget(targetTpye)) return;
    ResMgr::Instance().InstantiateAsync("Assets/Prefabs/Scenes/Common/MoveTarget.prefab",
                                        {this, [this, startPos](Object* icon) { Fly(icon, startPos); }},
                                        Require("Top"));
}

void FightWin::Fly(Object* icon, Vec2 startPos) {
    const auto recycle = [icon] { ResMgr::Instance().RecycleObj(icon); };
    if (!icon || !FightLogic::Instance().Fighting()) return recycle();
    icon->Require<AutoSizeImage>(".")->SetSprite(LevelCompontents::Instance().GetTargetIcon());
    // The start point is converted into the space of the icon's parent, Top, where the target's
    // local position lies too, so the two can be compared.
    icon->SetLocalPosition(WindowMgr::Instance().WorldToUIPoints(startPos, icon->Parent()));
    icon->SetLocalScale(0);
    const Vec2 target = Require("Top/imgTargetIcon")->LocalPosition();
    const float flight = Distance(icon->LocalPosition(), target) / kFlightSpeed;
    // The steps are written from last to first, as each is the callback of the one before. The
    // icon pops up in 0.1 seconds, flies while shrinking, grows again on landing in 0.2 and is
    // then recycled. A flight of 0.5 takes 0.8 seconds in all.
    const auto land = [=] { DTContorl::Scale(icon, {1, 1}, 0.2f, {icon, recycle}, true, Ease::Linear); };
    const auto fly = [=] {
        DTContorl::Scale(icon, {0, 0}, flight, nullptr, true, Ease::InElastic);
        DTContorl::MoveLocal(icon, target, flight, {icon, land}, false, Ease::InOutCubic);
    };
    DTContorl::Scale(icon, {1, 1}, 0.1f, {icon, fly}, true, Ease::Linear);
}

}  // namespace bellhop
