#pragma once

#include <string>

#include "core/Singleton.h"

namespace bellhop {

// The milestones that advertising platforms count as conversions.
enum class GuiYinAction { Active, Register, Purchase, SecondStay, WatchAd };

// Ad attribution. The game reports its milestones to CollectData, which sends nothing: a build that has the two
// services' addresses and click ids would call the two reporters from there.
class GuiYinMgr final : public SingletonMono<GuiYinMgr> {
public:
    // `param` is a purchase's price in yuan.
    static void CollectData(GuiYinAction /*action*/, int /*param*/ = 0) {}

    void GDTGuiYin(GuiYinAction action, int param);
    void WxTTGuiYin(GuiYinAction action, int param);

    std::string gdtUrl;  // the first service; the second's address is the setting ttUrl
    std::string gdtClickId;
    std::string ttClickId;
};

}  // namespace bellhop
