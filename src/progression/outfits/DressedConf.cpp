/*
 * Maps between outfit rows and the keys the rest of the game uses, so that the experiment switch
 * swaps the whole set without changing a key.
 */
#include "progression/outfits/DressedConf.h"

#include "core/startup/GameStartConfigs.h"

namespace bellhop {
namespace {

constexpr int kVariantOffset = 10000;

bool UsesVariants() {
    return GameStartConfigs::Instance().wxapp_expt_test;
}

}  // namespace

void DressedConf::SetProperty(Cells& cells) {
    cells.Read(id, style, occupation, skeletonData, defultAnim, unlock, unlockMethod, param, price, attribute,
               targetmap, suitattribute, suit, attributeres);
}

int DressedConf::Key() const {
    return UsesVariants() && id > kVariantOffset ? id - kVariantOffset : id;
}

bool DressedConf::IsInUse() const {
    return UsesVariants() ? id >= kVariantOffset : id <= kVariantOffset;
}

// With the switch on, key 3 fetches row 10003, whose Key() is 3 again; an id above 10000 passes
// unchanged.
const DressedConf* DressedConfMgr::GetModel(int key) {
    return TableManager::GetModel(UsesVariants() && key < kVariantOffset ? key + kVariantOffset : key);
}

}  // namespace bellhop
