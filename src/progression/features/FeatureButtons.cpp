/*
 * Holds the fixed table of what each kind of feature button does, and looks a kind up in it.
 * FunctionOpenCheck reads the entry and supplies the shared behaviour around it.
 */
#include "progression/features/FeatureButtons.h"

#include "liveevents/EventButtons.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/giftbags/OfferButtons.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WinName.h"

namespace bellhop {
namespace {

using Kind = FunctionOpenType;

// Designated initializers must follow the order in which FeatureButton declares its fields. An
// entry with neither `window` nor `click`, such as SIGN, does nothing of its own on a click.
// Without `isOpen`, the ordinary unlock test decides.
const FeatureButton kButtons[] = {
    {.kind = Kind::SIGN},
    {.kind = Kind::CHAPTERSELECT, .badge = RedPointEvt::HotelProfit, .closesMain = true, .window = WinName::Chapter},
    {.kind = Kind::UPGRADE},
    {.kind = Kind::STORE},
    {.kind = Kind::FREEAD, .window = WinName::Ad, .animatedIcon = "Assets/Prefabs/Windows/MainWinAdSpine.prefab"},
    {.kind = Kind::ACHIEVEMENT, .badge = RedPointEvt::Achievement, .window = WinName::Achievement},
    {.kind = Kind::DRESSED, .closesMain = true, .window = WinName::Dressed},
    {.kind = Kind::TODAYTASK, .badge = RedPointEvt::TodayTask, .window = WinName::TodayTask},
    EventButtons::SavingPot(),
    EventButtons::BattlePass(),
    EventButtons::WinStreak(),
    EventButtons::League(),
    {.kind = Kind::SpurLevel,
     .closesMain = true,
     .click = [](int) { LevelCompontents::Instance().ChangeSpurLevel(true); }},
    {.kind = Kind::ComeBack,
     .badge = RedPointEvt::ComeBack,
     .window = WinName::ComeBackPassLevel,
     .isOpen = [](int) { return ComeBackCompontent::Instance().ComeBackStatus() != 0; }},
    {.kind = Kind::GiftBag,
     .isOpen = OfferButton::IsOpen,
     .overTime = OfferButton::OverTime,
     .isTimed = OfferButton::IsTimed,
     .click = OfferButton::Click,
     .refresh = OfferButton::Refresh},
};

}  // namespace

// The result points into a constant table with static lifetime, so a button may keep it. The first
// match wins, so a kind should be listed once.
const FeatureButton* FeatureButton::Of(FunctionOpenType kind) {
    for (const FeatureButton& button : kButtons) {
        if (button.kind == kind) return &button;
    }
    return nullptr;
}

}  // namespace bellhop
