/*
 * Fills a scrolling list with one cell per booster and opens and closes the panel around it. A
 * cell's index picks its entry in kBoosters, which holds the item id and the text id.
 */
#include "progression/levels/BoosterHelp.h"

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "ui/UIExp.h"
#include "ui/controls/VButton.h"

namespace bellhop {
namespace {

struct Booster {
    int item;
    int description;
};

// The order here is the order of the list, and its size sets the number of cells.
constexpr auto kBoosters =
    std::to_array<Booster>({{3101, 10011}, {3102, 10012}, {3103, 10013}, {3104, 30006}, {3105, 30007}});
constexpr int kFullBar = 10;

}  // namespace

void LevelDataItemCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const Booster& booster = kBoosters.at(idx);
    const int held = ItemComponent::Instance().GetItemNum(booster.item);
    UIExp::setText(Require<Text>("content/dos"), Localized(booster.description));
    UIExp::setSprite(Require<Image>("content/imgItem"), ItemConfMgr::Instance().IconOf(booster.item), true);
    UIExp::setText(Require<Text>("content/txtItemProgress"), Format("{}/{}", held, kFullBar));
    // Without the cast, 4 held of 10 would divide as integers and give 0 instead of 0.4. The text
    // above is not capped, so 12 held reads "12/10".
    Require<Image>("content/itemProgress")->SetFill(static_cast<float>(held) / kFullBar);
}

void BoosterHelp::OnCreate() {
    Require<VButton>("btnItemDes")->AddListener({this, &BoosterHelp::Open});
    Require<VButton>("objItemDes/desbg/btnDesClose")->AddListener({this, &BoosterHelp::Close});
}

void BoosterHelp::Open() {
    Require("objItemDes")->SetActive(true);
    Require<VScrollView>("objItemDes/desbg/VScrollView")->Init(kBoosters.size(), nullptr, true);
}

void BoosterHelp::Close() {
    Require("objItemDes")->SetActive(false);
}

}  // namespace bellhop
