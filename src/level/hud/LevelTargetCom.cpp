/*
 * Fills a panel with the current level's target and conditions, in one form before play and
 * another after a loss. Init has to come first, because it finds the nodes and registers the tap
 * listeners, and UpdateData then writes into those nodes and can be repeated whenever the level
 * changes. Both walk one table that pairs each condition with its explanation, and icons are found
 * by joining a prefix to the condition's name. ShowConditions needs no panel object, so another
 * window can use it on its own icons.
 */
#include "level/hud/LevelTargetCom.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIUtils.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WinName.h"

namespace bellhop {
namespace {

// A row added here needs a child of the matching name under each prefix in use, since IconOf
// requires it.
constexpr struct {
    FailCondition condition;
    int explanation;
} kConditions[] = {{FailCondition::Throw, 10019}, {FailCondition::LoseOrder, 10020}, {FailCondition::LoseGuest, 10021}};

Object* IconOf(const Object& parent, std::string_view prefix, FailCondition condition) {
    return parent.Require(Format("{}{}", prefix, NameOf(condition)));
}

// The tip opens downwards from the icon, over the rows below it.
void Explain(const Object& icon, std::string_view text) {
    UIUtils::ShowDesTip(text, icon.Position(), false);
}

}  // namespace

bool ShowConditions(const Object& parent, std::string_view prefix) {
    bool any = false;
    for (const auto& entry : kConditions) {
        const bool applies = LevelCompontents::Instance().HasSomeCondition(entry.condition);
        IconOf(parent, prefix, entry.condition)->SetActive(applies);
        // The loop runs on after a match, so that icons of conditions that don't apply are hidden
        // too.
        any |= applies;
    }
    return any;
}

void LevelTargetCom::Init(Object* node, std::string_view pw) {
    root = node;
    parentwin = pw;
    // The targets may sit in Group or directly under the root; the condition icons are looked up
    // in Group either way.
    targets = root->Find("Group/objTargets") ? root->Find("Group/objTargets") : root->Require("objTargets");
    targets->Require<VButton>("imgTargetIcon")->AddListener({this, &LevelTargetCom::OnClickTarget});
    for (const auto& entry : kConditions) {
        Object* icon = IconOf(*root, "Group/objCondition", entry.condition);
        icon->Require<VButton>(".")->AddListener(
            {icon, [icon, text = entry.explanation] { Explain(*icon, Localized(text)); }});
    }
}

void LevelTargetCom::UpdateData() {
    LevelCompontents& level = LevelCompontents::Instance();
    const bool lost = parentwin == WinName::Fail || parentwin == WinName::SpurLevelFail;
    ShowConditions(*root, "Group/objCondition");
    for (const auto& entry : kConditions) {
        IconOf(*root, "Group/objCondition", entry.condition)
            ->Require<AutoSizeImage>(".")
            ->SetSprite(level.GetConditionIcon(entry.condition, !lost));
    }
    targets->Require<AutoSizeImage>("imgTargetIcon")->SetSprite(level.GetTargetIcon());
    const int wanted = level.GetTotalTargetNum();
    const int reached = level.targetNum.Value();
    // After a loss with 7 of 10 reached this reads 7/10 with the 7 in red; otherwise just 10.
    targets->Require<Text>("txtTargetCount")
        ->SetText(lost ? Format("<color=red>{0}</color>/{1}", reached, wanted) : std::to_string(wanted));
    if (Object* caption = root->Find("objTarget")) caption->SetActive(!lost);
    // A level lost through a condition with its target reached, say 10 of 10, gets no mark. Both
    // captions are optional children.
    if (Object* mark = root->Find("objFailTarget")) mark->SetActive(lost && reached < wanted);
}

void LevelTargetCom::OnClickTarget() {
    HotelConfigHepler& hotel = HotelConfigHepler::Instance();
    Explain(*targets->Require("imgTargetIcon"), hotel.GetCurTargetTitle() + "\n\n" + hotel.GetCurTargetDes());
}

}  // namespace bellhop
