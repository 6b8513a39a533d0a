/*
 * Gives the pass's panels a common life cycle: the first Show caches the components, and Hide
 * either turns the panel off or plays a clip whose end event does so. Side panels add the return
 * to the main panel, and the level shop fills its two offers from the global table.
 */
#include "liveevents/battlepass/BattlePassPanels.h"

#include "core/events/EvtManager.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "liveevents/EventSupport.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/battlepass/BattlePassWin.h"
#include "ui/animation/ClipEventAttach.h"

namespace bellhop {
namespace {

constexpr int kLevelsText = 30042;

}  // namespace

void BattlePassChildBase::CacheComponent() {
    OnTap("content/btnClose", {this, &BattlePassChildBase::OnClickClose});
    if (auto* events = GetComponent<ClipEventAttach>())
        events->SetEventBack("OnAniComplate", {this, &BattlePassChildBase::OnAniComplate});
    if (const auto* animator = GetComponent<Animator>()) FindWindowClips(*animator, showAniName, hideAniName);
}

void BattlePassChildBase::Show() {
    SetActive(true);
    // CacheComponent is virtual, so the first Show also runs the derived panel's setup, before the
    // clip names are needed.
    if (!std::exchange(isLoad, true)) CacheComponent();
    // A panel shown again during its hide clip would otherwise be turned off by the next end
    // event.
    closing = false;
    SetWindowClosing(*GetObject(), false);
    if (!showAniName.empty()) GetComponent<Animator>()->Play(showAniName);
}

void BattlePassChildBase::Hide() {
    closing = true;
    if (hideAniName.empty()) return SetActive(false);
    SetWindowClosing(*GetObject(), true);
    GetComponent<Animator>()->Play(hideAniName);
}

void BattlePassChildBase::OnAniComplate() {
    if (closing) SetActive(false);
}

void BattlePassChildBase::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &BattlePassChildBase::OnBuyGold});
}

void BattlePassChildBase::OnDisable() {
    // Must name the same object and method as in OnEnable; only active panels hear of payments.
    EvtManager::Instance().RemoveListener(EvtName::OnPayEnd, {this, &BattlePassChildBase::OnBuyGold});
}

void BattlePassSidePanel::Hide() {
    BattlePassChildBase::Hide();
    BackToMain();
}

void BattlePassSidePanel::BackToMain() {
    if (BattlePassWin* window = BattlePassWin::Shown()) window->ShowMain();
}

// It leaves at once, before the main panel comes back.
void BattlePassRule::Hide() {
    // Calls the base directly, since BattlePassSidePanel::Hide would bring the main panel back
    // before this one is off.
    BattlePassChildBase::Hide();
    SetActive(false);
    BackToMain();
}

void BattlePassBuyLv::CacheComponent() {
    BattlePassChildBase::CacheComponent();
    for (const int index : {0, 1}) {
        // Each pack needs two entries, the levels and the price. Index 0 fills libao1, and BuyLv
        // gets the same index from the tap.
        const std::vector<int>& pack = GlobalConfMgr::Instance().GetBattlePassBuyLv(index);
        const std::string offer = Format("content/libao{}", index + 1);
        SetText(offer + "/txtLv", Localized(kLevelsText, pack[0]));
        SetText(offer + "/btnBuy/Text", Localized(kPassPriceText, PriceOf(pack[1])));
        OnTap(offer + "/btnBuy", [index] { BattlePassCompontent::Instance().BuyLv(index); });
    }
}

}  // namespace bellhop
