/*
 * Puts the game on storage that refuses writes and checks what the player is told and what
 * survives. One test fills the disk in a logged-in game: FullDisk blocks writes while a save and a
 * purchase are tried, then lifts the block so the held-back value can reach the file. The other,
 * run once per Trouble, lets Game::Open fail on an unusable folder and then starts the game to see
 * it name that folder and quit.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/Game.h"
#include "core/save/DataUtils.h"
#include "engine/base/Files.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "host/sdk/SDKMgr.h"
#include "progression/items/ItemComponent.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/UIUtils.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kDiamondRow = 2;

// Every write of this process fails as on a full disk, also as root, until the object goes.
class FullDisk {
public:
    // The old limit must be read first because the destructor restores it.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The default action of SIGXFSZ ends the process; with the signal ignored, the write
        // merely returns an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to zero. The hard limit stays, since a process without
        // privileges could not raise it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // A copy would lift the limit as soon as it was destroyed, while the original still counts on
    // it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

bool Shows(std::string_view window) {
    return WindowMgr::Instance().HasShow(window);
}

// Runs three frames so that a message just requested can appear. Without a label the result is
// empty, so an expectation fails instead of a null pointer being followed.
std::string Toast() {
    RunFrames(3);
    const Object* label = Scene::FindByName("txtAlertDes");
    return label ? label->GetComponent<Text>()->GetText() : "";
}

struct FullDiskTest : GameTest {};

TEST_F(FullDiskTest, PlayGoesOnUnsavedAndEverythingIsSavedOnceThereIsRoom) {
    StartLoggedIn();
    const int diamonds = ItemComponent::Instance().Got;
    UIUtils::ShowSurePop("先回答这个问题");
    // The optional lets the test free the disk halfway through with reset().
    std::optional<FullDisk> full(std::in_place);
    DataUtils::SaveData(PlayerPrefsKey::GOLD, 4321);
    RunSeconds(1);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_THAT(TextsInWindow(WinName::SurePop), Contains("先回答这个问题")) << "a question is never replaced";
    TapInWindow(WinName::SurePop, "content/btnCancel");
    RunFrames(2);
    // The notice about the disk comes up only after the open question has been answered.
    ASSERT_TRUE(Shows(WinName::SurePop));
    EXPECT_THAT(TextsInWindow(WinName::SurePop), Contains(HasSubstr(dataDir.Path())));
    TapInWindow(WinName::SurePop, "content/btnSure");

    // Goods bought now would be gone at the next start, and the money with them.
    SDKMgr::Instance().Pay(kDiamondRow);
    EXPECT_EQ(ItemComponent::Instance().Got, diamonds);
    EXPECT_THAT(TakeHostCalls("pay"), IsEmpty());
    EXPECT_THAT(Toast(), HasSubstr("不能购买"));
    RunSeconds(10);
    EXPECT_EQ(TakeErrors(), 0) << "a disk that stays full is told once";
    EXPECT_FALSE(Shows(WinName::SurePop)) << "nor is the player asked again";

    full.reset();
    RunSeconds(2);
    EXPECT_EQ(Toast(), "游戏进度已保存");
    // Reopening makes the value come from the file and not from memory.
    Prefs::Close();
    Prefs::Open(dataDir.Path());
    EXPECT_EQ(Prefs::GetInt("gold"), 4321);
}

enum class Trouble { ReadOnly, UnderAFile, FullWhenFresh, FullWithASave };

struct UnwritableFolderTest : GameTest, testing::WithParamInterface<Trouble> {};

TEST_P(UnwritableFolderTest, StopsTheStartNamingTheFolderAndKeepsTheSave) {
    Files::Write(dataDir / "file", "");
    // Nothing can be created below a regular file, so "file/data" fails whatever the permissions
    // are.
    const std::string folder = dataDir / (GetParam() == Trouble::UnderAFile ? "file/data" : "other");
    if (GetParam() == Trouble::ReadOnly) {
        if (geteuid() == 0) GTEST_SKIP() << "a mode does not stop root";
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    if (GetParam() == Trouble::FullWithASave) {
        // Commits first so that the copied folder holds a save on disk.
        Prefs::Commit();
        fs::copy(dataDir.Path(), folder);
    }
    bool opened = true;
    {
        // The block ends with this scope, so the start further down runs with writes allowed
        // again.
        std::optional<FullDisk> full;
        if (GetParam() != Trouble::UnderAFile) full.emplace();
        opened = Game::Open(folder);
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(TakeErrors(), 1);
    if (GetParam() == Trouble::FullWithASave) {
        EXPECT_TRUE(fs::exists(folder + "/save.db"));
        EXPECT_FALSE(fs::exists(folder + "/save.db.damaged-1")) << "a full disk is no damage";
    }

    Start();
    RunSeconds(1);
    EXPECT_EQ(Scene::FindByName("txtInit")->GetComponent<Text>()->GetText(), "无法保存游戏进度");
    EXPECT_THAT(TextsInWindow(WinName::SurePop), Contains(HasSubstr(folder)));
    EXPECT_THAT(TakeHostCalls("init"), IsEmpty());
    // Either answer ends the game, which has nothing to go on with.
    TapInWindow(WinName::SurePop, GetParam() == Trouble::UnderAFile ? "content/btnCancel" : "content/btnSure");
    EXPECT_TRUE(Engine::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Each, UnwritableFolderTest,
                         testing::Values(Trouble::ReadOnly, Trouble::UnderAFile, Trouble::FullWhenFresh,
                                         Trouble::FullWithASave));

}  // namespace
}  // namespace bellhop
