#pragma once

#include <optional>

#include "ui/windows/WindowBase.h"

namespace bellhop {

// Offers to make up missing gold with diamonds. Its data: a purchase's price in gold and in diamonds. Accepting takes
// all the player's gold and all the diamonds, so the buyer completes the purchase without charging again.
class NotEnoughWin final : public WindowBase {
public:
    // Accepted or not, and the gold price. It comes once the window has closed, and never when the player was sent to
    // the store for more diamonds.
    using Answer = Callback<bool, int>;

    static void Open(int gold, int diamonds, Answer answer);
    // By the first of the bands "min,max,gold for a diamond|..." that covers the amount; a max of -1 has no end.
    static std::optional<int> DiamondsFor(int missingGold, std::string_view bands);

    void SetExChangedBack(Answer answer) { exChangedBack = std::move(answer); }

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickGo();

    int needGold = 0;
    std::optional<int> costDimond;
    bool exchanged = false;
    Answer exChangedBack;
};

}  // namespace bellhop
