/*
 * Runs the start-up as a chain of events, in which a handler starts the next step and the answer
 * comes back through EvtManager. The clock and the resources load side by side and meet through
 * two flags. The chain waits for a person at the consent and at the Play button. The loading bar
 * and its tips run beside it on timers and know nothing of the real progress. Failures end in
 * GiveUp, or in RefuseFolder for the data folder.
 */
#include "core/startup/LoginActiveWin.h"

#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GamePlay.h"
#include "core/startup/GameStartConfigs.h"
#include "core/startup/ProTocolWin.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/bridge/SDKInterface.h"
#include "host/sdk/SDKMgr.h"
#include "level/scene/LevelMgr.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"
#include "ui/popups/SurePopWin.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kConsentKey = "yinsixieyi";
constexpr std::string_view kWaiterPath = "Assets/Prefabs/Windows/LoginWinWaiter.prefab";
constexpr int kConsentText = 70027;
constexpr int kAgeTitle = 70040;
constexpr int kAgeText = 70041;

// In fill per second; a step of 0.29 therefore takes 0.58 seconds, after which the bar stands for
// 0.2.
constexpr float kBarSpeed = 0.5f;
constexpr float kBarStep = 0.29f;
constexpr float kBarRest = 0.2f;
constexpr float kTipSeconds = 3;

void OnClickAgeTip() {
    UIUtils::ShowSurePop(Localized(kAgeText), nullptr, nullptr, Localized(kAgeTitle));
}

void OnClickLink(const std::string& link) {
    if (link == "user") ProTocolWin::OpenUserAgreement();
    if (link == "yinsi") ProTocolWin::OpenPrivacyPolicy();
}

// Static, because the folder is reported before the screen exists; empty means that the start-up
// may go on.
std::string& UnwritableFolder() {
    static Immortal<std::string> folder;
    return *folder;
}

}  // namespace

void LoginActiveWin::Describe(Fields& fields) {
    fields("loadingDes", loadingDes);
    fields("syncingText", syncingText);
    fields("initFailedText", initFailedText);
    fields("networkFailedText", networkFailedText);
    fields("folderFailedText", folderFailedText);
    fields("folderFailedDes", folderFailedDes);
}

void LoginActiveWin::StopForFolder(std::string folder) {
    UnwritableFolder() = std::move(folder);
}

void LoginActiveWin::OnStart() {
    imgGress = Require<Image>("imgGress");
    txtInit = Require<Text>("txtInit");
    objPlayGame = Require("btnPlayGame");
    const auto placeOverBackdrop = [](Object* waiter) {
        if (waiter) waiter->SetSiblingIndex(1);
    };
    ResMgr::Instance().InstantiateAsync(kWaiterPath, {this, placeOverBackdrop}, GetObject());
    // Returning here adds no listener or timer and leaves the SDK alone, so the start-up chain
    // never begins.
    if (!UnwritableFolder().empty()) return RefuseFolder(UnwritableFolder());

    // These end with this object.
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnLevelLoaded, {this, &LoginActiveWin::OnLevelLoaded});
    events.AddListener(EvtName::LoginEnd, {this, &LoginActiveWin::OnLoginEnd});
    events.AddListener(EvtName::OnPlayerDataUpdated, {this, &LoginActiveWin::OnSyncEnd});
    events.AddListener(EvtName::OnResInited, {this, &LoginActiveWin::OnResInited});
    events.AddListener(EvtName::OnTimeInited, {this, &LoginActiveWin::OnTimeInited});
    events.AddListener(EvtName::OnSDKInited, {this, &LoginActiveWin::OnSdkInited});
    events.AddListener(EvtName::OnWinHide, {this, &LoginActiveWin::OnWinHide});

    Require<VButton>("btnPlayGame")->AddListener({this, &LoginActiveWin::PlayGame});
    Require<VButton>("btnAgeTip")->AddListener(&OnClickAgeTip);
    objPlayGame->SetActive(false);
    TimerMgr::Instance().AddUpdate({this, &LoginActiveWin::UpdateInitRes});
    desTimer = TimerMgr::Instance().AddLoopTimer(kTipSeconds, {this, &LoginActiveWin::UpdateLoadingDes}, false);

    GameStartConfigs::Instance().InitData();
    // Last, so that even an answer given inside this call finds the listeners and the hidden Play
    // button in place.
    SDKMgr::Instance().InitSDK();
}

void LoginActiveWin::OnSdkInited(const EventArgs& values) {
    if (!values.Get<bool>(0)) return GiveUp(initFailedText);
    // A host that says so twice must not start everything twice.
    EvtManager::Instance().RemoveListener(EvtName::OnSDKInited, {this, &LoginActiveWin::OnSdkInited});
    // Either of these two may finish first; OnTimeInited and OnResInited each note their own end,
    // and the later one goes on to the consent.
    TimeUtils::Instance().InitTime();
    ResMgr::Instance().InitStartRes();
}

void LoginActiveWin::OnTimeInited() {
    timeinited = true;
    if (resInited) ShowAgreement();
}

void LoginActiveWin::OnResInited() {
    DataCollectMgr::Instance().CollectStep(DataCollectKey::ZiYuanJiaZhai);
    SoundMgr::Instance().PlaySound(SoundId::StartUp);
    resInited = true;
    if (timeinited) ShowAgreement();
}

void LoginActiveWin::ShowAgreement() {
    if (!GameStartConfigs::Instance().showAgreement || DataUtils::HasKey(kConsentKey)) return OnSureXieYi();
    // While the age notice is open the question waits, and OnWinHide calls here again once it
    // closes. The flag is set anew each time, so it is false when the consent dialog opens, and
    // closing that dialog does not ask again.
    consentWaits = WindowMgr::Instance().HasShow(WinName::SurePop);
    if (consentWaits) return;
    UIUtils::ShowSurePop(Localized(kConsentText), {this, &LoginActiveWin::OnSureXieYi});
    if (auto* dialog = WindowMgr::Instance().GetWindow<SurePopWin>(WinName::SurePop))
        dialog->SetLinkClickBack(&OnClickLink);
    // Only OnSureXieYi resumes the timers in this class, so the bar stands still until the player
    // agrees.
    TimerMgr::Instance().Pause();
}

void LoginActiveWin::OnWinHide(const EventArgs& values) {
    if (consentWaits && values.Text(0) == WinName::SurePop) ShowAgreement();
}

void LoginActiveWin::OnSureXieYi() {
    // ShowAgreement looks for the key and not for its value, so its presence alone lets later runs
    // skip the question.
    if (GameStartConfigs::Instance().showAgreement) DataUtils::LocalSaveIntData(kConsentKey, 1);
    TimerMgr::Instance().Resume();
    objPlayGame->SetActive(true);
}

void LoginActiveWin::PlayGame() {
    // A press before the host is ready is dropped and leaves the button there for another try.
    if (!SDKInterface::Instance().isReadyLogin()) return;
    // Hidden before the call: if the login failed at once, OnLoginEnd would show the button and a
    // later line would hide it again.
    objPlayGame->SetActive(false);
    SDKMgr::Instance().Login();
}

void LoginActiveWin::OnLoginEnd(const EventArgs& values) {
    if (!values.Get<bool>(0)) {
        // From 3 at the start, the first three failures bring the button back and leave 2, 1 and
        // 0; the fourth finds 0 and gives up.
        if (reLoginTime == 0) return GiveUp(networkFailedText);
        --reLoginTime;
        return objPlayGame->SetActive(true);
    }
    // Nor must a second answer load the saved state twice.
    EvtManager::Instance().RemoveListener(EvtName::LoginEnd, {this, &LoginActiveWin::OnLoginEnd});
    SDKInterface::Instance().CheckHistoryPay();
    txtInit->SetText(syncingText);
    DataCollectMgr::Instance().CollectStep(DataCollectKey::DengLu);
    DataUtils::InitDataVersion();
    DataUtils::SyncServerData();
}

void LoginActiveWin::OnSyncEnd(const EventArgs& values) {
    values.Get<bool>(0) ? StartGame() : GiveUp(networkFailedText);
}

void LoginActiveWin::StartGame() {
    DataUtils::InitCompontentsData();
    // These marks are set before the level starts to load, so that code run by the load finds
    // them.
    GamePlay::Instance().started = true;
    LevelMgr::Instance().enterMainStatus = EnterMainStatus::StartUp;
    LevelMgr::Instance().LoadLevel();
}

void LoginActiveWin::OnLevelLoaded() {
    RemoveTimer();
    GetObject()->Destroy();
    DataCollectMgr::Instance().CollectStep(DataCollectKey::JinRuGuanQia);
}

void LoginActiveWin::GiveUp(const std::string& reason) {
    // The timers go first, because UpdateInitRes could otherwise write a tip over the reason.
    RemoveTimer();
    txtInit->SetText(reason);
}

// Playing on would lose all that the player does, so the game only says where and closes.
void LoginActiveWin::RefuseFolder(const std::string& folder) {
    // OnStart came here before it reached the line that hides the button.
    objPlayGame->SetActive(false);
    txtInit->SetText(folderFailedText);
    // Without its folder the game cannot go on, so either answer ends it.
    UIUtils::ShowSurePop(folderFailedDes + folder, &Engine::Quit, &Engine::Quit, folderFailedText);
}

void LoginActiveWin::UpdateInitRes() {
    // The bar rests at its goal. Without this return each frame would start another timer until
    // FakeChange raises the goal.
    if (curProgres >= minGress) return;
    curProgres = std::min(curProgres + Time::Delta() * kBarSpeed, minGress);
    if (curProgres >= minGress) {
        fake = TimerMgr::Instance().AddTimer(kBarRest, {this, &LoginActiveWin::FakeChange});
        return;
    }
    imgGress->SetFill(curProgres);
    // The check covers an empty list, where even index 0 has no text.
    if (desIndex < std::ssize(loadingDes)) txtInit->SetText(loadingDes[desIndex]);
}

void LoginActiveWin::FakeChange() {
    // The goal runs through 0.1, 0.39, 0.68, 0.97 and 1.26. At 0.97 it is still below 1 and grows
    // once more; at 1.26 it stays, and the bar has come to its last rest.
    if (minGress < 1) minGress += kBarStep;
}

void LoginActiveWin::UpdateLoadingDes() {
    desIndex = Random::Range(0, static_cast<int>(loadingDes.size()));
}

void LoginActiveWin::RemoveTimer() {
    desTimer.Reset();
    fake.Reset();
    TimerMgr::Instance().RemoveUpdate({this, &LoginActiveWin::UpdateInitRes});
}

}  // namespace bellhop
