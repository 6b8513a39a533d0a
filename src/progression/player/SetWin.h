#pragma once

#include "ui/windows/WindowMgr.h"

namespace bellhop {

// The settings: the account, the sound switches, the host's documents, gift codes, and clearing all data, which ends
// the game.
class SetWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

    // A click handler that shows or hides a panel.
    Action Shows(std::string_view panel, bool shown);
    void ShowPlayerGroup(bool shown);
    void RefreshWin();
    void OnClickMusic();
    void OnClickSound();
    void OnClickExchange();
    void OnClickClearDataNext();
    void SureClearData();
    void OnClearSuccessed(bool result);

    InputShield shield;
};

}  // namespace bellhop
