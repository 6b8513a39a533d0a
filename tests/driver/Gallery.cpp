#include "driver/Gallery.h"

#include <filesystem>

#include "driver/Driver.h"
#include "driver/Sight.h"
#include "engine/base/Time.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WinName.h"

namespace bellhop {

void Gallery::AfterFrame(Driver& driver) {
    const std::vector<std::string> windows = Sight::Windows();
    const std::string top = windows.empty() ? "" : windows.back();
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
        driver.Shot(file);
}

}  // namespace bellhop
