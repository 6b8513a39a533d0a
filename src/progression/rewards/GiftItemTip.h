#pragma once

#include <vector>

#include "ui/popups/Tips.h"

namespace bellhop {

class BaseItem;
struct GiftPackConf;

// The bubble that shows what a bundle holds before it is earned.
class GiftItemTip final : public FleetingTip {
public:
    void Describe(Fields& fields) override;
    void SetData(const GiftPackConf& bundle, Vec2 pos, std::string_view title);

private:
    void Fit();

    std::vector<Ref<BaseItem>> items;
};

namespace UIUtils {

// Points at a world position on the canvas. Without a bundle nothing shows.
void ShowItemTip(const GiftPackConf* bundle, Vec2 pos, std::string_view title = {});
void HideItemTip();

}  // namespace UIUtils
}  // namespace bellhop
