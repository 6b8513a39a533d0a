/*
 * Drives a feature button through its states: open, shown locked, or hidden. UpdateStatus decides
 * the state and Refresh then sets up the icon, the countdown and the kind's own step, using the
 * FeatureButton entry found at creation. Events from windows, red points, activities and purchases
 * lead back to UpdateStatus or adjust a single part. Disabling the button drops its timer, icon
 * and tween, and enabling it builds them again. Without an entry the button never counts as open.
 */
#include "progression/features/FunctionOpenCheck.h"

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "progression/features/FeatureButtons.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/animation/DTContorl.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

constexpr float kFlyDistance = 261;
constexpr float kFlySeconds = 0.3f;

// Gives the side that a reward comes from, with y pointing up. Left gives (-1, 0), which
// PlayRewardFlyAni turns into a start at (-261, 0).
Vec2 Direction(FlyFrom side) {
    switch (side) {
        case FlyFrom::Left: return {-1, 0};
        case FlyFrom::Right: return {1, 0};
        case FlyFrom::Below: return {0, -1};
        default: return {0, 1};
    }
}

}  // namespace

void FunctionOpenCheck::Describe(Fields& fields) {
    fields("functionOpenType", functionOpenType);
    fields("param", param);
    fields("fowardShow", fowardShow);
}

void FunctionOpenCheck::OnCreate() {
    feature = FeatureButton::Of(functionOpenType);
    SetTimeText("");
    if (Object* mark = Find("tranRewardsAni")) mark->SetActive(false);
    if (auto* button = GetComponent<VButton>()) button->AddListener({this, &FunctionOpenCheck::OnClick});
    // These listeners are added at creation and not in OnEnable, because a hidden button must
    // still hear them: OnDisable leaves them in place, and they are what brings the button back.
    EvtManager::Instance().AddListener(EvtName::OnWinShow, {this, &FunctionOpenCheck::OnWinShow});
    if (functionOpenType == FunctionOpenType::SAVINGPOT)
        EvtManager::Instance().AddListener(EvtName::OnSavingPotUnlock, {this, &FunctionOpenCheck::OnSavingPotUnlock});
}

// OnEnable and OnDisable each build this list, so it must come out the same both times. It may
// depend on the kind, but not on state that changes while the button is enabled.
std::vector<std::pair<std::string_view, EventHandler>> FunctionOpenCheck::Listeners() {
    std::vector<std::pair<std::string_view, EventHandler>> listeners{
        {EvtName::OnRedPointTrigger, {this, &FunctionOpenCheck::OnRedPointTrigger}},
        {EvtName::AutoPopEnd, {this, &FunctionOpenCheck::OnAutoPopEnd}},
        {EvtName::ActivityOpen, {this, &FunctionOpenCheck::OnActivityChanged}},
        {EvtName::ActivityClose, {this, &FunctionOpenCheck::OnActivityChanged}}};
    if (functionOpenType == FunctionOpenType::SAVINGPOT)
        listeners.push_back({EvtName::OnSavingPotBuyEnd, {this, &FunctionOpenCheck::Hide}});
    if (functionOpenType == FunctionOpenType::GiftBag)
        listeners.push_back({EvtName::OnBuyGiftBag, {this, &FunctionOpenCheck::UpdateStatus}});
    return listeners;
}

void FunctionOpenCheck::OnEnable() {
    for (const auto& [event, handler] : Listeners()) EvtManager::Instance().AddListener(event, handler);
    UpdateStatus();
    // This comes after the listeners are added, so that a trigger sent in answer reaches
    // OnRedPointTrigger.
    if (feature && feature->badge) RedPointCompontents::Instance().CheckRedPoinTrigger(*feature->badge);
}

void FunctionOpenCheck::OnDisable() {
    timerData.Reset();
    objSpine.Release();
    // Completing the tween leaves the button at its final scale instead of stopping it in
    // mid-bounce.
    flyIn.Complete();
    for (const auto& [event, handler] : Listeners()) EvtManager::Instance().RemoveListener(event, handler);
}

bool FunctionOpenCheck::Open() const {
    if (!feature) return false;
    return feature->isOpen ? feature->isOpen(param)
                           : FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(functionOpenType, param);
}

// The row's parameter gives a level and a string id: {12, 345} means that the locked button shows
// from level 12 and that a click on it shows string 345. A shorter list is logged and treated as
// no preview.
std::optional<FunctionOpenCheck::Preview> FunctionOpenCheck::ReadPreview() const {
    const FunctionOpenConf* row = FunctionOpenCompontents::Instance().GetConf(functionOpenType);
    if (!fowardShow || !row || row->param.empty()) return std::nullopt;
    const std::vector<int> values = StringUtils::ConvertStrToIntList(row->param);
    if (values.size() >= 2) return Preview{values[0], values[1]};
    Log::Error("table functionopen, row {}: a locked button needs a level and a string", row->id);
    return std::nullopt;
}

void FunctionOpenCheck::UpdateStatus() {
    const bool open = Open();
    const std::optional<Preview> preview = open ? std::nullopt : ReadPreview();
    // An open feature always shows. A closed one shows locked if its preview level is reached:
    // with a preview from level 8, the button is hidden at 7 and locked at 8.
    if (!open && !(preview && LevelCompontents::Instance().CurMaxLevel >= preview->fromLevel)) return Hide();
    ShowLocked(!open);
    // Waking a hidden button also runs OnEnable, which calls this method again. Refresh bears the
    // repetition because it resets the timer first, and it has to come after this line, since it
    // does nothing unless the button is live.
    SetActive(true);
    Refresh();
}

void FunctionOpenCheck::ShowLocked(bool locked) {
    if (auto* image = GetComponent<Image>()) UIExp::SetDarken(image, locked);
    if (Object* lock = Find("imgLock")) lock->SetActive(locked);
}

void FunctionOpenCheck::Refresh() {
    if (!IsLive() || !feature) return;
    timerData.Reset();
    if (!feature->animatedIcon.empty()) ShowAnimatedIcon(feature->animatedIcon);
    if (feature->overTime && Open() && (!feature->isTimed || feature->isTimed(param))) {
        // The first tick finds no timer, so a countdown that is already over cannot refresh the button again.
        UpdateTime();
        timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &FunctionOpenCheck::UpdateTime}, false);
    }
    if (feature->refresh) feature->refresh(*this);
}

// Runs once directly from Refresh and then each second. When the time is up, a feature that is
// still open starts over with a fresh countdown, and a closed one hides its button.
void FunctionOpenCheck::UpdateTime() {
    const float seconds = feature->overTime(param);
    SetTimeText(TimeUtils::ConvertTimeToHHMMSS(seconds));
    if (seconds > 0 || !timerData) return;
    Open() ? Refresh() : Hide();
}

void FunctionOpenCheck::SetTimeText(std::string_view text) {
    if (auto* label = Find<Text>("txtTime")) UIExp::setText(label, text);
    if (Object* plate = Find("imgTime")) plate->SetActive(!text.empty());
}

void FunctionOpenCheck::ShowAnimatedIcon(std::string_view address, std::string clip) {
    // Stored before the load, because the icon arrives later and PlaySpineAni reads the clip then.
    // If several calls come in the meantime, the last clip is played. With an icon already loaded,
    // `address` is not used.
    spineClip = std::move(clip);
    if (objSpine.Get()) return PlaySpineAni();
    const auto arrived = [this](Object* icon) {
        icon->SetSiblingIndex(0);
        PlaySpineAni();
    };
    objSpine.Load(address, GetObject(), {this, arrived});
}

void FunctionOpenCheck::PlaySpineAni() {
    auto* handle = objSpine.Get()->GetComponentInChildren<SpineAniHandle>();
    if (handle && !spineClip.empty()) handle->PlayAniByName(spineClip, true);
}

void FunctionOpenCheck::OnClick() {
    // Open is false without an entry, so `feature` can be used freely below this block. A locked
    // button explains itself with its preview's tip.
    if (!Open()) {
        if (const std::optional<Preview> preview = ReadPreview())
            UIUtils::ShowDesTip(Localized(preview->tip), GetObject()->Position());
        return;
    }
    if (feature->closesMain) WindowMgr::Instance().CloseWin(WinName::Main);
    if (feature->click) feature->click(param);
    if (feature->window.empty()) return;
    WindowMgr::Instance().OpenWin(feature->window);
    if (functionOpenType != FunctionOpenType::FREEAD)
        DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, feature->window);
}

void FunctionOpenCheck::OnWinShow(const EventArgs& values) {
    // This is the way back for a button that hid itself, as the listener outlives OnDisable.
    if (values.Text(0) == WinName::Main) UpdateStatus();
}

void FunctionOpenCheck::OnRedPointTrigger(const EventArgs& values) {
    Object* red = Find("red");
    // A kind without a badge holds an empty optional, which differs from any event value, so it
    // leaves here too.
    if (!red || !feature || feature->badge != values.Get<RedPointEvt>(0)) return;
    const bool on = values.Get<bool>(1);
    red->SetActive(on && Open());
    // The comeback button goes away with its last red point once its feature has closed.
    if (functionOpenType == FunctionOpenType::ComeBack && !on && !Open()) Hide();
}

void FunctionOpenCheck::OnActivityChanged(const EventArgs& values) {
    const auto activity = values.Get<FunctionOpenType>(0);
    // Activities other than these two leave the button as it is.
    if (activity == FunctionOpenType::League || activity == FunctionOpenType::SAVINGPOT) UpdateStatus();
}

void FunctionOpenCheck::OnAutoPopEnd() {
    if (feature && feature->afterLevel) feature->afterLevel(*this);
}

void FunctionOpenCheck::PlayRewardFlyAni(FlyFrom side, int num, const std::string& icon) {
    Object* mark = Find("tranRewardsAni");
    if (!mark) return;
    // A flight still under way is finished first, so the new one starts with the button at its
    // normal scale.
    flyIn.Complete();
    if (!icon.empty()) mark->Require<AutoSizeImage>(".")->SetSprite(icon);
    UIExp::setText(mark->Require<Text>("txtNum"), Format("+{}", num));
    mark->SetActive(true);
    mark->SetLocalPosition(Direction(side) * kFlyDistance);
    mark->SetLocalScale(1);

    // The steps run in turn: 0.3 s to the button's centre, 0.3 s to shrink to nothing, then four
    // scalings of 0.1 s, one second in all. The last scale must be 1, or the button would stay
    // enlarged or reduced.
    flyIn = Tween::Sequence();
    flyIn.Append(Tween::MoveLocal(mark, {}, kFlySeconds)).Append(Tween::Scale(mark, {}, kFlySeconds));
    for (const float scale : {1.1f, 0.95f, 1.1f, 1.0f}) flyIn.Append(Tween::Scale(GetObject(), {scale, scale}, 0.1f));
}

// The pot flies from the middle of the screen to the place of its button, which then appears.
void FunctionOpenCheck::OnSavingPotUnlock() {
    // Input stays blocked from here until `land`, which also runs at once if the prefab does not
    // load. Any new way out of this sequence must lower the shield as well.
    unlockShield.Raise();
    const auto land = [this](Object* pot) {
        ResMgr::Instance().UnLoadInstance(pot);
        unlockShield.Lower();
        UpdateStatus();
    };
    const auto fly = [this, land](Object* pot) {
        if (!pot) return land(nullptr);
        DTContorl::Move(pot, GetObject()->Position(), kFlySeconds, nullptr, false, Ease::Linear);
        // Moving and scaling take the same time, so the end of the scaling alone reports the
        // landing.
        DTContorl::Scale(pot, {0.3f, 0.3f}, kFlySeconds, {this, [land, pot = Ref(pot)] { land(pot); }}, false,
                         Ease::Linear);
    };
    ResMgr::Instance().InstantiateAsync("Assets/Prefabs/Windows/UnLockPigAni.prefab", {this, fly},
                                        WindowMgr::Instance().TipPanel());
}

}  // namespace bellhop
