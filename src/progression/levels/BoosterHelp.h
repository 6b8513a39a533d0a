#pragma once

#include "ui/lists/VScrollView.h"

namespace bellhop {

// One booster of the description list: its icon, what it does and how many are held.
class LevelDataItemCell final : public VScrollCell {
public:
    void OnShow(int idx) override;
};

// The list of what the boosters do, for the windows that come before a level. It sits on their content, whose
// "btnItemDes" opens the panel "objItemDes".
class BoosterHelp final : public Component {
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void Open();
    void Close();
};

}  // namespace bellhop
