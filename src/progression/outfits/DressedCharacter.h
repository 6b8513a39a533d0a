#pragma once

#include "ui/controls/LoadedChild.h"

namespace bellhop {

struct DressedConf;

// A staff member on the podium of the outfit window, with the buttons that buy or wear what they are trying on.
class DressedCharacter final : public Component {
public:
    // Without a row nothing changes.
    void UpdateDressed(const DressedConf* row);

private:
    void OnCreate() override;
    void DressFigure();
    void UpdateBtnShow();
    void OnClickSave();
    void OnClickGameMoney();
    void OnClickGetPath();

    const DressedConf* curConf = nullptr;
    LoadedChild figure;
};

}  // namespace bellhop
