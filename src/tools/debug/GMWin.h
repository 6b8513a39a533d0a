#pragma once

#include <optional>

#include "ui/windows/WindowBase.h"

namespace bellhop {

// The debug window, for developers and testers. It dims nothing and covers little, so that a level can be started
// while it is open, and then won from it. Input that is no whole number does nothing.
class GMWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

    std::optional<int> NumberIn(std::string_view field) const;
    void OnClickSkipLevel();
    void OnClickAddGold();
    void OnClickAddGot();
    void OnClickAddItem();
    void OnAdOpenChange(bool on);
    void OnPayOpenChange(bool on);
    void OnClickSkipCurLevel();
};

}  // namespace bellhop
