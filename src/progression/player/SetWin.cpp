/*
 * Drives the settings window. CacheComponent binds the buttons, and OnShow puts the window in its
 * starting state: main page visible, panels closed, account, version and switches filled in. The
 * gift code and clear-data panels open without hiding the main page, while the player group takes
 * its place. Clearing data runs through two confirmations and an answer from DataUtils::ClearData,
 * and only a success wipes the saved keys and quits the game.
 */
#include "progression/player/SetWin.h"

#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/StringConfMgr.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/bridge/SDKInterface.h"
#include "offers/giftcodes/GiftCodeComponent.h"
#include "progression/features/RedPointCompontents.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"

namespace bellhop {
namespace {

constexpr int kSettingsText = 10106;
constexpr int kCodeGrantedText = 10643;
constexpr int kCodeUsedText = 10644;
constexpr int kCodeUnknownText = 10645;
constexpr int kPlayerGroupText = 10761;
constexpr int kClearedText = 70015;
constexpr int kNotClearedText = 70016;
constexpr int kReallyClearText = 70019;
constexpr float kSecondsBeforeQuit = 2;

constexpr std::string_view kGiftCodePanel = "content/objExChange";
constexpr std::string_view kPlayerGroupPanel = "content/objPlayerGroup";
constexpr std::string_view kClearDataPanel = "content/objClearDataTip";

}  // namespace

void SetWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/objMain/btnCopyAccount", [] { Desktop::SetClipboard(PlayerBaseData::Instance().RoleId()); });
    OnClick("content/objMain/btnMusic", {this, &SetWin::OnClickMusic});
    OnClick("content/objMain/btnSound", {this, &SetWin::OnClickSound});
    OnClick("content/objMain/btnUserAgreement", [] { SDKInterface::Instance().ShowUserAgreement(); });
    OnClick("content/objMain/btnPrivacyPolicy", [] { SDKInterface::Instance().ShowPrivacy(); });

    OnClick("content/objMain/centerBtns/btnShowExchange", Shows(kGiftCodePanel, true));
    OnClick("content/objExChange/btnExChangeClose", Shows(kGiftCodePanel, false));
    OnClick("content/objExChange/btnExchange", {this, &SetWin::OnClickExchange});

    OnClick("content/objMain/centerBtns/btnClearData", Shows(kClearDataPanel, true));
    OnClick("content/objClearDataTip/btnClearDataClose", Shows(kClearDataPanel, false));
    OnClick("content/objClearDataTip/btnClearDataNext", {this, &SetWin::OnClickClearDataNext});

    // The template keeps this button hidden; a build that has a community shows it.
    OnClick("content/objMain/centerBtns/btnShowJoin", {this, [this] { ShowPlayerGroup(true); }});
    OnClick("content/objPlayerGroup/btnCopyQQ",
            [] { Desktop::SetClipboard(GameStartConfigs::Instance().communityContact); });
}

// The handler keeps the view and not a copy of the text, so the panel's name must outlive it; the
// callers pass constants built from literals.
Action SetWin::Shows(std::string_view panel, bool shown) {
    return {this, [this, panel, shown] { Require(panel)->SetActive(shown); }};
}

void SetWin::OnShow() {
    WindowBase::OnShow();
    ShowPlayerGroup(false);
    Require(kGiftCodePanel)->SetActive(false);
    Require(kClearDataPanel)->SetActive(false);
    UIExp::setText(Require<Text>("content/objMain/txtAccount"), PlayerBaseData::Instance().RoleId());
    UIExp::setText(Require<Text>("content/objMain/txtVersion"), GameStartConfigs::Instance().codeVersion);
    RefreshWin();
    // The visit is saved before the check, so that the System red point is judged with it.
    DataUtils::SaveData(PlayerPrefsKey::SystemWinShow, 1);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::System);
}

void SetWin::OnClickClose() {
    // The close button is a way back while the player group is open: the first press returns to
    // the main page and the next hides the window.
    Require(kPlayerGroupPanel)->IsActiveSelf() ? ShowPlayerGroup(false) : Hide();
}

void SetWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

void SetWin::ShowPlayerGroup(bool shown) {
    Require(kPlayerGroupPanel)->SetActive(shown);
    Require("content/objMain")->SetActive(!shown);
    UIExp::setText(Require<Text>("content/txtTile"), Localized(shown ? kPlayerGroupText : kSettingsText));
}

void SetWin::RefreshWin() {
    const Object* page = Require("content/objMain");
    const auto show = [page](std::string_view control, std::string_view sprite, bool on) {
        // The names are built from the control: Music gives objMusicOpen, objMusicClose and
        // btnMusic, with the sprite music_on or music_off, so the window's template must use the
        // same names.
        page->Require(Format("obj{}Open", control))->SetActive(on);
        page->Require(Format("obj{}Close", control))->SetActive(!on);
        UIExp::setSprite(page->Require<Image>(Format("btn{}", control)), Format("{}_{}", sprite, on ? "on" : "off"));
    };
    show("Music", "music", SoundMgr::Instance().MusicSwitch());
    show("Sound", "sound", SoundMgr::Instance().AudioSwitch());
}

void SetWin::OnClickMusic() {
    SoundMgr::Instance().SetMusicSwitch(!SoundMgr::Instance().MusicSwitch());
    RefreshWin();
}

void SetWin::OnClickSound() {
    SoundMgr::Instance().SetAudioSwitch(!SoundMgr::Instance().AudioSwitch());
    RefreshWin();
}

void SetWin::OnClickExchange() {
    const std::string code = Require<InputField>("content/objExChange/objInputField")->GetText();
    const GiftCodeResult result = GiftCodeComponent::Instance().UseGiftCode(code);
    // Granted is the only result that goes on to the report; a result other than it and
    // AlreadyUsed shows the unknown-code text.
    if (result != GiftCodeResult::Granted)
        return UIUtils::ShowPopAlert(result == GiftCodeResult::AlreadyUsed ? kCodeUsedText : kCodeUnknownText);
    UIUtils::ShowPopAlert(kCodeGrantedText);
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::ChangGuiGongNeng, DataCollectKey::DuiHuanMaLingQu,
                                                code);
}

void SetWin::OnClickClearDataNext() {
    Require(kClearDataPanel)->SetActive(false);
    // Nothing is cleared yet; this asks a second time, and SureClearData runs from that
    // confirmation.
    UIUtils::ShowSurePop(Localized(kReallyClearText), {this, &SetWin::SureClearData});
}

void SetWin::SureClearData() {
    // Input is blocked before the request, so that nothing can be tapped while the answer is
    // awaited.
    shield.Raise();
    DataUtils::ClearData({this, &SetWin::OnClearSuccessed});
}

void SetWin::OnClearSuccessed(bool result) {
    if (!result) {
        shield.Lower();
        return UIUtils::ShowPopAlert(kNotClearedText);
    }
    // The saved keys go only after a success; a failure leaves them and lowers the shield. Here
    // the shield stays raised until the game ends.
    DataUtils::DeleteAll();
    UIUtils::ShowPopAlert(kClearedText);
    // The delay leaves two seconds to read the message. The callback captures nothing from the
    // window, so it does not depend on it.
    TimerMgr::Instance().AddTimer(
        kSecondsBeforeQuit, [] { Engine::Quit(); }, false);
}

}  // namespace bellhop
