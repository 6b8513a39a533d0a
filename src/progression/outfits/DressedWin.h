#pragma once

#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

struct DressedConf;

// An outfit in the list. A tap tries it on.
class DressedCell final : public VScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;
    void Refresh();

    const DressedConf* curConf = nullptr;
};

// The dressing room: a tab of outfits for each of the two staff, who stand beside the list in what was picked.
class DressedWin final : public WindowBase {
public:
    WinType winType() const override { return WinType::Main; }

    // Dresses the figure of the open tab.
    void UpdateDressedCharacter();

private:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

    void SetEveryToggle(bool on);
    void UpdateList();
    void ShowPreview(int occupation);
};

}  // namespace bellhop
