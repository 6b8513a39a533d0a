#pragma once

#include "liveevents/EventViews.h"

namespace bellhop {

struct SignConf;

// One day of the cycle.
class SignCellScript final : public EventView {
public:
    void SetData(const SignConf& row);
};

// The week of sign-in rewards. Its one button takes today's, and is also the only way out.
class SignWin final : public PassingWin {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickSign();
};

}  // namespace bellhop
