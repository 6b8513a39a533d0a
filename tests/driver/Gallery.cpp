#include "driver/Gallery.h"

#include <filesystem>

#include <unistd.h>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/base/Time.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WinName.h"

namespace bellhop {
namespace {

constexpr const char* kStartScreen = "LoginActiveWin";

}  // namespace

void Gallery::AfterFrame(Driver& driver) {
    const std::vector<std::string> windows = Sight::Windows();
    // The start-up screen is part of the start scene rather than a window that opens.
    std::string top = windows.empty() ? "" : windows.back();
    if (top.empty() && Sight::Find(kStartScreen)) top = kStartScreen;
    if (std::exchange(shown, top) != top) framesAtRest = 0;
    const Object* window = top.empty() ? nullptr : Sight::Find(top);
    if (!window || (framesAtRest == 0 && !Sight::IsAtRest(*window))) return;
    ++framesAtRest;

    const bool inHotel = top == WinName::Main || top == WinName::Fight;
    const std::string file = inHotel ? Format("{}/{}-{}.png", folder, top, LevelCompontents::Instance().curChapter)
                                     : Format("{}/{}.png", folder, top);
    // A window that stays is taken again when its effects have played, and a level when it has filled.
    const int settled = (top == WinName::Fight ? 55 : 1) * Time::kFrameRate;
    if ((framesAtRest == 1 && !std::filesystem::exists(file)) ||
        (framesAtRest == settled && retaken.insert(file).second))
        Save(driver, file);
}

void Gallery::BeforeTap(Driver& driver) {
    // A tap that comes sooner is random play's, on a window that may still be filling.
    if (framesAtRest < Time::kFrameRate / 2 || shown == WinName::Main || shown == WinName::Fight) return;
    const Object* window = Sight::Find(shown);
    if (!window || !Sight::IsAtRest(*window)) return;
    const std::string file = Format("{}/{}.png", folder, shown);
    if (!tapped.insert(file).second) return;
    retaken.insert(file);
    Save(driver, file);
}

void Gallery::Save(Driver& driver, const std::string& file) {
    const std::string part = Format("{}.{}.part", file, getpid());
    driver.Shot(part);
    std::filesystem::rename(part, file);
}

}  // namespace bellhop
