/*
 * Fills a LoadedChild with a small card of text about the win streak or the saving pot. Both
 * loaders release the old card before they decide, so a card that no longer applies goes even when
 * no new one follows.
 */
#include "liveevents/EventTips.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"

namespace bellhop::EventTips {
namespace {

constexpr int kStreakText = 10777;
constexpr int kStreakCompleteText = 10778;

void Load(LoadedChild& tip, std::string_view address, Object* parent, std::string text) {
    tip.Load(address, parent, [text = std::move(text)](Object* card) { card->Require<Text>("VText")->SetText(text); });
}

}  // namespace

void LoadWinStreak(LoadedChild& tip, Object* parent) {
    const WinStreakComponent& streak = WinStreakComponent::Instance();
    tip.Release();
    // A finished streak keeps its card only while a reward of it is still waiting.
    if (streak.ComplatedAll() && !streak.HasWinStreakReward()) return;
    Load(tip, "Assets/Prefabs/Windows/WinStreakTips.prefab", parent,
         streak.ComplatedAll() ? Localized(kStreakCompleteText) : Localized(kStreakText, streak.winStreakCount));
}

void LoadSavingPot(LoadedChild& tip, Object* parent) {
    const SavingPotComponent& pot = SavingPotComponent::Instance();
    tip.Release();
    // A pot that is closed, bought or full has no gain to promise.
    if (!pot.isOpen || pot.isBuy == 1 || pot.JudgeMaxDiamon()) return;
    Load(tip, "Assets/Prefabs/Windows/LevelDataPigTip.prefab", parent,
         Format("+{}～{}", pot.getDiamonNum[0], pot.getDiamonNum[1]));
}

}  // namespace bellhop::EventTips
