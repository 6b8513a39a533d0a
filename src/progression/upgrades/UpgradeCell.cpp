/*
 * Draws one entry of the upgrade list and keeps it in step with purchases, deliveries and the
 * selection. OnShow binds the cell to a row by its index, and the refresh methods then read levels
 * and deliveries afresh from UpgradeCompontents, so the cell holds no progress of its own. A click
 * writes the shared selectId and announces it, and cells answer by comparing their own row with
 * it.
 */
#include "progression/upgrades/UpgradeCell.h"

#include "core/events/EvtManager.h"
#include "core/util/VUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/PointScript.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIExp.h"
#include "ui/controls/VButton.h"

namespace bellhop {

void UpgradeCell::CacheComponents() {
    Require<VButton>("button")->AddListener({this, &UpgradeCell::OnClick});
}

void UpgradeCell::AddListens() {
    EvtManager& events = EvtManager::Instance();
    events.AddListener(EvtName::OnSelectUpgradeGoods, {this, &UpgradeCell::RefreshSelect});
    events.AddListener(EvtName::OnUpGradeStart, {this, &UpgradeCell::OnDeliveryChanged});
    events.AddListener(EvtName::OnUpGradeComplete, {this, &UpgradeCell::OnDeliveryChanged});
}

void UpgradeCell::RemoveListens() {
    EvtManager& events = EvtManager::Instance();
    events.RemoveListener(EvtName::OnSelectUpgradeGoods, {this, &UpgradeCell::RefreshSelect});
    events.RemoveListener(EvtName::OnUpGradeStart, {this, &UpgradeCell::OnDeliveryChanged});
    events.RemoveListener(EvtName::OnUpGradeComplete, {this, &UpgradeCell::OnDeliveryChanged});
}

void UpgradeCell::OnHide() {
    objCar.Recycle();
}

void UpgradeCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    hotelInstallationConf =
        EntryOf(upgrades.GetUpgradeInstallationConf(LevelCompontents::Instance().curChapter), idx, "the upgrade list");
    // The handlers below can run on a cell without a row, so they test for null as well.
    if (!hotelInstallationConf) return;

    RefreshPoint();
    UIExp::setText(Require<Text>("button/txtName"), hotelInstallationConf->Name());
    const bool locked = !upgrades.InstallationIsUnLock(hotelInstallationConf->unlock);
    Require("button/imgLock")->SetActive(locked);
    UIExp::setGray(Require<Image>("button/imgDefult"), locked);
    // Must follow RefreshPoint, which sets these same two objects by level alone; a locked
    // installation shows neither.
    if (locked) {
        Require("button/objPoints")->SetActive(false);
        Require("button/imgMaxLevel")->SetActive(false);
    }
    RefreshSelect();
}

void UpgradeCell::OnClick() {
    if (!hotelInstallationConf) return;
    // The event carries no id: listeners read selectId, so it has to be set first.
    UpgradeCompontents::Instance().selectId = hotelInstallationConf->id;
    EvtManager::Instance().DispatchEvent(EvtName::OnSelectUpgradeGoods);
}

void UpgradeCell::OnDeliveryChanged(const EventArgs& values) {
    if (!hotelInstallationConf) return;
    // Another installation's delivery leaves this cell's pips alone, but may have moved the
    // recommendation to or from it.
    values.Get<int>(0) == hotelInstallationConf->id ? RefreshPoint() : RefreshRecommendation();
}

void UpgradeCell::RefreshSelect() {
    const bool selected = hotelInstallationConf && hotelInstallationConf->id == UpgradeCompontents::Instance().selectId;
    Require("button/imgSelect")->SetActive(selected);
    Require("button/imgDefult")->SetActive(!selected);
}

void UpgradeCell::RefreshRecommendation() {
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    Require("button/objRecommendation")
        ->SetActive(hotelInstallationConf->id == upgrades.recommendId && !upgrades.IsMaxLv(*hotelInstallationConf));
}

void UpgradeCell::RefreshPoint() {
    RefreshRecommendation();
    const UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    const HotelInstallationConf& row = *hotelInstallationConf;
    const int level = upgrades.GetHotelInstallationLevel(row.id);
    const int maxLevel = upgrades.GetInstallationMaxLv(row);
    const bool delivering = upgrades.IsDelivering(row.id);

    Object* pips = Require("button/objPoints");
    Require("button/imgMaxLevel")->SetActive(level >= maxLevel);
    // Level 1 has no pip, so a maximum of 5 needs four. Missing ones are cloned from the first
    // child, which must therefore exist.
    pips->SetActive(level < maxLevel);
    while (pips->ChildCount() < maxLevel - 1) pips->Child(0)->Clone(pips);
    int reaches = 1;  // the level to which a pip's upgrade leads
    for (PointScript* pip : pips->GetComponentsInChildren<PointScript>(true)) {
        // The increment comes first, so the first pip stands for level 2. At level 2 of 5 with a
        // delivery running, pip 2 is lit, pip 3 is lit and animated, and pips 4 and 5 are unlit.
        const bool onItsWay = ++reaches == level + 1 && delivering;
        // Pips beyond this row's maximum are hidden and kept for reuse.
        pip->SetActive(reaches <= maxLevel);
        // True for the levels above the ordinary maximum, which GetInstallationMaxLv can add.
        pip->Show(reaches > row.maxLv);
        pip->IsActionPoint(reaches <= level || onItsWay);
        pip->PlayPointAnimtion(onItsWay);
    }

    // Also takes the truck away when a delivery completes while the cell is on show.
    if (!delivering) return objCar.Recycle();
    objCar.Load("Assets/Prefabs/Windows/UpgradeCarSpine.prefab", Require("carRoot"));
}

}  // namespace bellhop
